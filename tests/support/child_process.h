// Child_process: a program run as a child process, with its output kept in files.
#pragma once

#include "scratch_folder.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// This process's environment, as "NAME=value" strings.
std::vector<std::string> current_environment();

// Starts argv[0] with argv as its arguments and the given environment, its
// standard output and error written to files in a fresh temporary folder;
// std::runtime_error if it cannot start. The process runs in a process group
// of its own and is killed when the thread that started it ends, however it
// ends. The destructor kills the group if the process still runs, reaps it
// and removes the folder. Needs no X display and no test framework, so the
// tests and the benchmarks share it. Linux only. Not copyable.
class Child_process {
public:
    explicit Child_process(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment = current_environment());
    Child_process(const Child_process&) = delete;
    Child_process& operator=(const Child_process&) = delete;
    ~Child_process();

    // The exit status, or 128 + the signal that ended it; nothing on timeout.
    std::optional<int> wait_for_exit(std::chrono::milliseconds timeout);
    // What the process has written to standard output and error so far.
    std::string output() const;
    std::string error_output() const;
    // Whether standard output has come to hold exactly `expected` in time.
    bool wait_for_output(const std::string& expected, std::chrono::milliseconds timeout) const;

    pid_t pid() const { return child; }

private:
    Scratch_folder files;  // the output files; removed after the process is reaped
    pid_t child = -1;
    bool reaped = false;
};
