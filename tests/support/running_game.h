// Running_game: a program started as a child process with its window on the X display, as a user meets it.
#pragma once

#include "child_process.h"
#include "x_session.h"

#include <chrono>
#include <string>
#include <vector>

// Connects to the display, starts argv as Child_process does and waits up to
// `timeout` for its window. `window` is 0 when there is none by then; why is
// in problem(). Not copyable.
struct Running_game {
    explicit Running_game(const std::vector<std::string>& argv,
                          const std::vector<std::string>& environment = current_environment(),
                          std::chrono::milliseconds timeout = std::chrono::seconds(10))
        : process(argv, environment), window(x.connected() ? x.wait_for_window(process.pid(), timeout) : 0)
    {
    }
    Running_game(const Running_game&) = delete;
    Running_game& operator=(const Running_game&) = delete;

    // Why there is no window, for a failed assertion; empty when there is one.
    std::string problem() const
    {
        if (!x.connected()) return "no X display";
        return window ? "" : "the program mapped no window; it said: " + process.error_output();
    }

    X_session x;
    Child_process process;
    const unsigned long window;
};
