// Child_process: spawning a program, waiting for it, killing it and reading its output.
#include "child_process.h"
#include "polling.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

std::string make_temp_folder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "blastfield-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

std::string file_text(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The strings' characters as the null-terminated array that exec takes.
std::vector<char*> c_strings(const std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (const std::string& s : strings) result.push_back(const_cast<char*>(s.c_str()));
    result.push_back(nullptr);
    return result;
}

}  // namespace

std::vector<std::string> current_environment()
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    return env;
}

Child_process::Child_process(const std::vector<std::string>& argv,
                             const std::vector<std::string>& environment)
    : dir(make_temp_folder())
{
    std::vector<char*> args = c_strings(argv);
    std::vector<char*> env = c_strings(environment);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, (dir + "/stdout").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (dir + "/stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int failed = posix_spawn(&child, args[0], &files, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    if (failed) {
        std::filesystem::remove_all(dir);  // no destructor runs to remove it
        throw std::runtime_error("cannot start " + argv[0]);
    }
}

Child_process::~Child_process()
{
    if (!reaped) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::optional<int> Child_process::wait_for_exit(std::chrono::milliseconds timeout)
{
    int status = 0;
    bool ended = poll_until(timeout, [&] { return waitpid(child, &status, WNOHANG) == child; });
    if (!ended) return std::nullopt;
    reaped = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Child_process::output() const
{
    return file_text(dir + "/stdout");
}

std::string Child_process::error_output() const
{
    return file_text(dir + "/stderr");
}

bool Child_process::wait_for_output(const std::string& expected, std::chrono::milliseconds timeout) const
{
    return poll_until(timeout, [&] { return output() == expected; });
}
