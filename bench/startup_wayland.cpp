// startup_wayland: the game's start-up under a Wayland compositor, against the raw-toolkit floor,
// in interleaved rounds.
//
// The compositor is weston with its X11 backend: what it shows is a window on an X server, so a
// client's frame is on the screen when weston repaints that window, seen through the X server's
// DAMAGE extension. For each program and round: the time from spawning it to the output's first
// repaint, and to its first full frame (the last repaint before the output falls quiet); with
// --phases, when each call the phases libraries trace began and how long it took, over the calls
// begun before that frame. Prints medians as Markdown tables.
//
// Usage: startup_wayland [--rounds N] [--phases LIBRARIES] GAME FLOOR [PLAIN_GAME]
// LIBRARIES is an LD_PRELOAD list. Needs WAYLAND_DISPLAY, and BLASTFIELD_COMPOSITOR_HOST naming the
// X display that shows the compositor's output, with no other client drawing meanwhile.
#include "child_process.h"
#include "startup_runs.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using startup_runs::Clock;
using startup_runs::Program;
using namespace std::chrono_literals;

constexpr auto quiet_after_frame = 200ms;  // no repaint this long: the frame is complete
constexpr auto frame_timeout = 10s;

// A call the phases libraries logged, in ms from the spawn.
struct Call {
    std::string name;
    double begin, end;
};

struct Sample {
    double first_ms;  // the output's first repaint after the spawn
    double frame_ms;
    std::vector<Call> calls;
};

// The log's calls begun before the frame, in ms from the spawn at `spawned` ns.
std::vector<Call> calls_before(const std::string& log, long long spawned, double frame_ms)
{
    std::vector<Call> calls;
    const long long frame_ns = spawned + static_cast<long long>(frame_ms * 1e6);
    for (const startup_runs::Call& c : startup_runs::calls_begun_before(log, frame_ns))
        calls.push_back({c.name, (c.begin - spawned) / 1e6, (c.end - spawned) / 1e6});
    return calls;
}

// The compositor's output window on the host display, watched for repaints. Not copyable.
class Output_watcher {
public:
    Output_watcher();
    Output_watcher(const Output_watcher&) = delete;
    Output_watcher& operator=(const Output_watcher&) = delete;
    ~Output_watcher() { XCloseDisplay(display); }

    Sample run(const Program& p, const std::string& preload);

private:
    Display* display;
    int damage_event = 0;
    Clock::time_point first_drawn, last_drawn;

    // Takes the repaints until the output has been quiet for quiet_after_frame.
    void wait_until_quiet(Clock::time_point start);
};

Window weston_output(Display* d)
{
    Window root = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return 0;
    for (unsigned int i = 0; i < n && !found; ++i) {
        XClassHint hint{};
        if (XGetClassHint(d, children[i], &hint)) {
            if (hint.res_class && std::string(hint.res_class) == "Weston Compositor") found = children[i];
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
    }
    if (children) XFree(children);
    return found;
}

Output_watcher::Output_watcher()
{
    const char* host = std::getenv("BLASTFIELD_COMPOSITOR_HOST");
    if (!host || !std::getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error("WAYLAND_DISPLAY and BLASTFIELD_COMPOSITOR_HOST must name the compositor");
    display = XOpenDisplay(host);
    if (!display) throw std::runtime_error(std::string("cannot open the compositor's host display ") + host);
    int error_base = 0;
    if (!XDamageQueryExtension(display, &damage_event, &error_base))
        throw std::runtime_error("the host X server has no DAMAGE extension");
    XSetErrorHandler(startup_runs::ignore_x_error);
    const Window output = weston_output(display);
    if (!output) throw std::runtime_error("no weston output window on the host display");
    XDamageCreate(display, output, XDamageReportRawRectangles);
    XSync(display, False);
    wait_until_quiet(Clock::now());
}

void Output_watcher::wait_until_quiet(Clock::time_point start)
{
    first_drawn = last_drawn = start;
    while (Clock::now() < start + frame_timeout) {
        while (XPending(display) > 0) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type != damage_event + XDamageNotify) continue;
            last_drawn = Clock::now();
            if (first_drawn == start) first_drawn = last_drawn;
        }
        const auto left = last_drawn + quiet_after_frame - Clock::now();
        if (left <= 0ms) return;
        pollfd wake{ConnectionNumber(display), POLLIN, 0};
        poll(&wake, 1, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1));
    }
    throw std::runtime_error("the compositor was still repainting after 10 s");
}

// As startup_compare's phases library, the libraries log to a file they are
// told of and take the moment of the spawn from the environment.
Sample Output_watcher::run(const Program& p, const std::string& preload)
{
    const std::string log = "/tmp/startup_wayland." + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    std::vector<std::string> env = current_environment();
    const Clock::time_point start = Clock::now();
    if (!preload.empty())
        env.insert(env.end(), {"LD_PRELOAD=" + preload, "STARTUP_PHASES_LOG=" + log,
                               "STARTUP_PHASES_SPAWNED=" + std::to_string(startup_runs::ns_of(start))});
    Sample s{};
    {
        Child_process program({p.path}, env);
        wait_until_quiet(start);
        if (last_drawn == start)
            throw std::runtime_error(p.label + " showed nothing; its errors: " + program.error_output());
        s.first_ms = std::chrono::duration<double, std::milli>(first_drawn - start).count();
        s.frame_ms = std::chrono::duration<double, std::milli>(last_drawn - start).count();
    }  // killed here: its window goes
    wait_until_quiet(Clock::now());
    s.calls = calls_before(log, startup_runs::ns_of(start), s.frame_ms);
    std::remove(log.c_str());
    return s;
}

// ---- Tables ----

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

template <class F>
double median_of(const std::vector<Sample>& samples, F field)
{
    std::vector<double> values;
    for (const Sample& s : samples) values.push_back(field(s));
    return median(values);
}

using Results = std::vector<std::vector<Sample>>;  // per program, per round

// Every program once per round, each round starting one program later.
Results measure(const std::vector<Program>& programs, int rounds, const std::string& preload)
{
    Output_watcher watcher;
    Results results(programs.size());
    for (int r = 0; r < rounds; ++r)
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t i = (r + k) % programs.size();
            results[i].push_back(watcher.run(programs[i], preload));
        }
    return results;
}

void print_frames(const std::vector<Program>& programs, const Results& results, int rounds)
{
    std::cout << "Start-up under Wayland, medians of " << rounds << " interleaved rounds:\n\n"
              << "| program | first repaint | first full frame |\n|---|---:|---:|\n"
              << std::fixed << std::setprecision(1);
    for (std::size_t i = 0; i < programs.size(); ++i)
        std::cout << "| " << programs[i].label << " | "
                  << median_of(results[i], [](const Sample& s) { return s.first_ms; }) << " ms | "
                  << median_of(results[i], [](const Sample& s) { return s.frame_ms; }) << " ms |\n";
}

// The first call named name, or nothing.
const Call* first_call(const Sample& s, const std::string& name)
{
    for (const Call& c : s.calls)
        if (c.name == name) return &c;
    return nullptr;
}

// Each call whole: a call that nests another counts its time too.
double time_in(const Sample& s, const std::string& name)
{
    double total = 0;
    for (const Call& c : s.calls)
        if (c.name == name) total += c.end - c.begin;
    return total;
}

void print_calls(const std::vector<Program>& programs, const Results& results)
{
    std::vector<std::string> names;
    for (const std::vector<Sample>& samples : results)
        for (const Sample& s : samples)
            for (const Call& c : s.calls)
                if (std::find(names.begin(), names.end(), c.name) == names.end()) names.push_back(c.name);
    std::cout << "\nEach traced call begun before the first full frame: when the first began, in ms from the"
              << " spawn, / the time in all of them (medians; the phases libraries preloaded):\n\n| call |";
    for (const Program& p : programs) std::cout << ' ' << p.label << " |";
    std::cout << "\n|---|";
    for (std::size_t i = 0; i < programs.size(); ++i) std::cout << "---:|";
    std::cout << '\n';
    for (const std::string& name : names) {
        std::cout << "| `" << name << "` |";
        for (const std::vector<Sample>& r : results) {
            const double begun = median_of(r, [&](const Sample& s) {
                const Call* c = first_call(s, name);
                return c ? c->begin : -1;
            });
            if (begun < 0)
                std::cout << " |";
            else
                std::cout << ' ' << begun << " / " << median_of(r, [&](const Sample& s) { return time_in(s, name); })
                          << " |";
        }
        std::cout << '\n';
    }
    std::cout << "| first full frame |";
    for (const std::vector<Sample>& r : results)
        std::cout << ' ' << median_of(r, [](const Sample& s) { return s.frame_ms; }) << " |";
    std::cout << '\n';
}

int usage()
{
    std::cerr << "usage: startup_wayland [--rounds N] [--phases LIBRARIES] GAME FLOOR [PLAIN_GAME]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 15;
    std::string phases;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (arg == "--phases" && i + 1 < argc)
            phases = argv[++i];
        else
            paths.push_back(arg);
    }
    if (rounds < 1 || paths.size() < 2 || paths.size() > 3) return usage();
    std::vector<Program> programs{{"blastfield", paths[0]}, {"raw FLTK floor", paths[1]}};
    if (paths.size() == 3) programs.push_back({"blastfield, toolkit's default start", paths[2]});
    try {
        print_frames(programs, measure(programs, rounds, ""), rounds);
        if (!phases.empty()) print_calls(programs, measure(programs, rounds, phases));
    } catch (const std::exception& e) {
        std::cerr << "startup_wayland: " << e.what() << '\n';
        return 1;
    }
}
