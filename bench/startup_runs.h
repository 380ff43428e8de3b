// startup_runs: what the start-up benchmarks share: the programs they start,
// the clock, and the calls the preloaded phase libraries logged (phases_log.h).
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace startup_runs {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string label;
    std::string path;
};

// One call a phases library logged: its name, and when it began and ended
// in ns of CLOCK_MONOTONIC, the clock that steady_clock reads.
struct Call {
    std::string name;
    long long begin, end;
};

inline long long ns_of(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// The calls in the log that began before `before`, in ns.
inline std::vector<Call> calls_begun_before(const std::string& log, long long before)
{
    std::vector<Call> calls;
    std::ifstream in{log};
    for (Call c; in >> c.name >> c.begin >> c.end;)
        if (c.begin < before) calls.push_back(c);
    return calls;
}

// Windows come and go between a watcher's requests (the damage of a
// destroyed window, say); such errors are expected.
inline int ignore_x_error(Display*, XErrorEvent*)
{
    return 0;
}

}  // namespace startup_runs
