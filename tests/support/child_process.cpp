// Child_process: starting a program tied to this process, waiting for it, killing it and reading its output.
#include "child_process.h"
#include "polling.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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

// In the forked child: only calls that are safe between fork and exec in a
// process with threads. The child dies with the thread that started it, so a
// test that crashes, times out or is killed leaves no compositor or game
// running (one that outlived the X server would spin a processor for good);
// in a process group of its own, whatever it starts in turn is killed with
// it. Reports a failed exec through `failed`, which the exec closes.
[[noreturn]] void become(char* const* argv, char* const* env, const char* out, const char* err, pid_t parent,
                         int failed)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);  // the parent was gone before the line above
    setpgid(0, 0);
    const int o = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open(err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (o >= 0 && e >= 0 && dup2(o, 1) == 1 && dup2(e, 2) == 2) execve(argv[0], argv, env);
    const int why = errno;
    [[maybe_unused]] const ssize_t told = write(failed, &why, sizeof why);
    _exit(127);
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
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("cannot start " + argv[0] + ": no pipe");
    const pid_t parent = getpid();
    child = fork();
    if (child == 0) become(args.data(), env.data(), out.c_str(), err.c_str(), parent, report[1]);
    close(report[1]);
    int why = 0;
    const bool exec_failed = child > 0 && read(report[0], &why, sizeof why) == sizeof why;
    close(report[0]);
    if (child > 0 && !exec_failed) return;
    if (child > 0) waitpid(child, nullptr, 0);
    reaped = true;
    throw std::runtime_error("cannot start " + argv[0]);
}

// The whole group: the program and whatever it started and left in it.
Child_process::~Child_process()
{
    if (!reaped) {
        kill(-child, SIGKILL);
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
