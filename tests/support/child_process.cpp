// Child_process: spawning a program, waiting for it, killing it and reading its output.
#include "child_process.h"
#include "polling.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// Starts a program with posix_spawn, its standard output and error sent to two files in a scratch
// folder. The output readers load those files afresh on each call, so they work while the child
// runs and after it ends. The flag reaped links wait_for_exit to the destructor: once the exit
// status is collected, the process id is no longer used to kill.
extern char** environ;

namespace {

std::string file_text(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    // An empty or unopened file inserts nothing, and the result is "".
    text << in.rdbuf();
    return text.str();
}

// The strings' characters as the null-terminated array that exec takes.
std::vector<char*> c_strings(const std::vector<std::string>& strings)
{
    // The pointers borrow the strings' characters, so the strings must outlive the array and stay
    // unchanged.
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
    : files("blastfield")
{
    std::vector<char*> args = c_strings(argv);
    std::vector<char*> env = c_strings(environment);
    const std::string out = files / "stdout", err = files / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // No PATH search: args[0] must be a path. The result is an error number, 0 on success.
    int failed = posix_spawn(&child, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + argv[0]);
}

Child_process::~Child_process()
{
    // After reaping, the system may give the id to another process, which kill would then hit.
    if (!reaped) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

std::optional<int> Child_process::wait_for_exit(std::chrono::milliseconds timeout)
{
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child runs.
    bool ended = poll_until(timeout, [&] { return waitpid(child, &status, WNOHANG) == child; });
    if (!ended) return std::nullopt;
    reaped = true;
    // A child ended by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Child_process::output() const
{
    return file_text(files / "stdout");
}

std::string Child_process::error_output() const
{
    return file_text(files / "stderr");
}

bool Child_process::wait_for_output(const std::string& expected, std::chrono::milliseconds timeout) const
{
    return poll_until(timeout, [&] { return output() == expected; });
}
