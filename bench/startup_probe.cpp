// startup_probe: times a program from its start to its first window being mapped,
// and reads the program's resident memory once it sits idle.
// Usage: startup_probe RUNS PROGRAM [ARGUMENTS...]; needs DISPLAY, with no other
// client mapping windows meanwhile (a private X server).
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Run {
    double mapped_ms;
    long resident_kb;
};

// True once a window that is a direct child of the root (a top-level window)
// is mapped; false when the deadline passes first.
bool wait_for_top_level_map(Display* display, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) return true;
        }
        pollfd wake{ConnectionNumber(display), POLLIN, 0};
        poll(&wake, 1, 10);
    }
    return false;
}

// The VmRSS line of /proc/<pid>/status, in kB.
long resident_kb(pid_t pid)
{
    std::ifstream status{"/proc/" + std::to_string(pid) + "/status"};
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    throw std::runtime_error("no VmRSS for process " + std::to_string(pid));
}

Run measure_once(Display* display, char** program)
{
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, program[0], nullptr, nullptr, program, environ) != 0)
        throw std::runtime_error(std::string("cannot start ") + program[0]);
    const bool mapped = wait_for_top_level_map(display, start + 10s);
    const double mapped_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(500ms);  // let it paint and settle in its event loop
    const long rss = resident_kb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!mapped) throw std::runtime_error("no window was mapped within 10 s");
    return {mapped_ms, rss};
}

template <class T>
T median(std::vector<T> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 2 ? std::atoi(argv[1]) : 0;
    if (runs < 1) {
        std::cerr << "usage: startup_probe RUNS PROGRAM [ARGUMENTS...]\n";
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::cerr << "startup_probe: cannot open the display\n";
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    std::vector<double> mapped_ms;
    std::vector<long> resident;
    try {
        for (int i = 0; i < runs; ++i) {
            const Run run = measure_once(display, argv + 2);
            mapped_ms.push_back(run.mapped_ms);
            resident.push_back(run.resident_kb);
        }
    } catch (const std::exception& e) {
        std::cerr << "startup_probe: " << e.what() << '\n';
        return 1;
    }
    const auto [fastest, slowest] = std::minmax_element(mapped_ms.begin(), mapped_ms.end());
    std::cout << std::fixed << std::setprecision(1) << "start-up to window mapped: median " << median(mapped_ms) << " ms over " << runs
              << " runs (min " << *fastest << ", max " << *slowest << ")\n"
              << "idle resident memory (VmRSS): median " << median(resident) << " kB\n";
    XCloseDisplay(display);
}
