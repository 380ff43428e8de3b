// startup_compare: the game's start-up against the raw-toolkit floor and a
// minimal Xlib program, in interleaved rounds under one X server.
//
// For each program and round: the time from spawning it to its window being
// mapped, and to its first full frame (the last drawing before the window
// falls quiet, seen through the X server's DAMAGE extension); its resident
// memory once idle; the CPU ticks and repaints it spends idle after that; and
// how long its first click takes to show, a right click on the top-left tile
// (the game's flag) until the window falls quiet again. Prints medians, and
// ratios to the floor, as a Markdown table. With --phases it runs as many
// rounds again with the startup_phases library preloaded and prints the time
// each program spends in each call the library traces, as measured, counting
// the calls begun before the first full frame. With --xtrace it starts each
// program once more through xtrace, listening as the display FAKE, and counts
// the X requests and replies before the window's map and in its first frame.
//
// Usage: startup_compare [--rounds N] [--phases LIBRARY] [--xtrace XTRACE FAKE]
//                        GAME FLOOR XLIB [PLAIN_GAME]
// PLAIN_GAME, if given, is the game started the toolkit's default way. Needs
// DISPLAY, on an X server where no other client maps windows meanwhile.
//
// Sections: measuring one run; counting requests; tables; main.
#include "child_process.h"
#include "startup_runs.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace startup_runs;
using namespace std::chrono_literals;

constexpr auto map_timeout = 10s;
constexpr auto quiet_after_frame = 200ms;  // no drawing this long: the frame is complete
constexpr auto frame_timeout = 5s;
constexpr auto idle_period = 500ms;

struct Sample {
    double mapped_ms, frame_ms;
    long resident_kb;
    long idle_ticks;
    int idle_repaints;
    double click_ms;  // -1 when the click drew nothing
    std::vector<Call> calls;  // begun before the first full frame; only with the phases library
};

double ms_since(Clock::time_point start, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - start).count();
}

// ---- Measuring one run ----

// The VmRSS line of /proc/<pid>/status, in kB.
long resident_kb(pid_t pid)
{
    std::ifstream status{"/proc/" + std::to_string(pid) + "/status"};
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    throw std::runtime_error("no VmRSS for process " + std::to_string(pid));
}

// User plus system CPU time of pid, in clock ticks (fields 14 and 15 of its stat).
long cpu_ticks(pid_t pid)
{
    std::ifstream stat{"/proc/" + std::to_string(pid) + "/stat"};
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields{text.substr(text.rfind(')') + 2)};  // after the command name
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

// The X connection that watches every new top-level window: its creation, its
// map and every drawing into it. Not copyable.
class Watcher {
public:
    Watcher();
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;
    ~Watcher() { XCloseDisplay(display); }

    // One run of p, with the phases library at path `preload` preloaded unless that is empty.
    Sample run(const Program& p, const std::string& preload);
    // Starts p through the proxy command `through` (p's path is appended) and
    // returns once p's first full frame is on the screen, killing both.
    void run_until_first_frame(const Program& p, const std::vector<std::string>& through);

private:
    Display* display;
    int damage_event = 0;
    Window target = 0;  // the run's mapped window
    Clock::time_point mapped_at, last_drawn;
    int repaints = 0;

    // Handles the events that arrive before deadline; false at the deadline.
    bool next_event(Clock::time_point deadline);
    void handle(const XEvent& e);
    Sample watch(pid_t pid, Clock::time_point start);
    void wait_for_map(Clock::time_point start);
    void wait_until_quiet(Clock::time_point start);
    double first_click_ms();
};

Watcher::Watcher() : display(XOpenDisplay(nullptr))
{
    if (!display) throw std::runtime_error("cannot open the display");
    int error_base = 0, unused = 0;
    if (!XDamageQueryExtension(display, &damage_event, &error_base))
        throw std::runtime_error("the X server has no DAMAGE extension");
    if (!XTestQueryExtension(display, &unused, &unused, &unused, &unused))
        throw std::runtime_error("the X server has no XTEST extension");
    XSetErrorHandler(ignore_x_error);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
}

bool Watcher::next_event(Clock::time_point deadline)
{
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) return false;
        pollfd wake{ConnectionNumber(display), POLLIN, 0};
        poll(&wake, 1, static_cast<int>(std::min<long>(left.count() + 1, 50)));
    }
    XEvent e;
    XNextEvent(display, &e);
    handle(e);
    return true;
}

void Watcher::handle(const XEvent& e)
{
    const Window root = DefaultRootWindow(display);
    if (e.type == CreateNotify && e.xcreatewindow.parent == root && !e.xcreatewindow.override_redirect) {
        // Watched from its creation, so no drawing after its map is missed.
        XDamageCreate(display, e.xcreatewindow.window, XDamageReportRawRectangles);
    } else if (e.type == MapNotify && !target && !e.xmap.override_redirect) {
        target = e.xmap.window;
        mapped_at = last_drawn = Clock::now();
    } else if (e.type == damage_event + XDamageNotify) {
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
        if (target && d.drawable == target) {
            last_drawn = Clock::now();
            ++repaints;
        }
    }
}

void Watcher::wait_for_map(Clock::time_point start)
{
    target = 0;
    while (!target)
        if (!next_event(start + map_timeout)) throw std::runtime_error("no window was mapped within 10 s");
}

void Watcher::wait_until_quiet(Clock::time_point start)
{
    while (Clock::now() < start + frame_timeout)
        if (!next_event(last_drawn + quiet_after_frame)) return;
    throw std::runtime_error("the window was still drawing after 5 s");
}

// A right click at (15, 15) in the window, as the X server's test extension
// makes it, then the time until the window's last drawing in answer to it.
double Watcher::first_click_ms()
{
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, target, DefaultRootWindow(display), 15, 15, &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    const Clock::time_point clicked = Clock::now();
    XTestFakeButtonEvent(display, 3, True, CurrentTime);
    XTestFakeButtonEvent(display, 3, False, CurrentTime);
    XFlush(display);
    repaints = 0;
    last_drawn = clicked;
    wait_until_quiet(clicked);
    return repaints ? ms_since(clicked, last_drawn) : -1;
}

// From the program's spawn at start to its first click shown, all but the calls.
Sample Watcher::watch(pid_t pid, Clock::time_point start)
{
    Sample s{};
    wait_for_map(start);
    wait_until_quiet(start);
    s.mapped_ms = ms_since(start, mapped_at);
    s.frame_ms = ms_since(start, last_drawn);
    s.resident_kb = resident_kb(pid);
    const long ticks = cpu_ticks(pid);
    repaints = 0;
    const Clock::time_point idle_end = Clock::now() + idle_period;
    while (next_event(idle_end)) {
    }
    s.idle_ticks = cpu_ticks(pid) - ticks;
    s.idle_repaints = repaints;
    s.click_ms = first_click_ms();
    return s;
}

// The phases library logs to a file it is told of, and takes the moment of
// the spawn from its environment, so that it can time the start before main.
Sample Watcher::run(const Program& p, const std::string& preload)
{
    const std::string log = "/tmp/startup_phases." + std::to_string(getpid()) + ".log";
    std::remove(log.c_str());
    std::vector<std::string> env = current_environment();
    if (!preload.empty()) env.insert(env.end(), {"LD_PRELOAD=" + preload, "STARTUP_PHASES_LOG=" + log});
    const Clock::time_point start = Clock::now();
    if (!preload.empty()) env.push_back("STARTUP_PHASES_SPAWNED=" + std::to_string(ns_of(start)));
    Sample s;
    {
        Child_process program({p.path}, env);
        try {
            s = watch(program.pid(), start);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(p.label + ": " + e.what() + "; its errors: " + program.error_output());
        }
    }  // killed here: its window goes
    XSync(display, False);
    while (XPending(display) > 0) next_event(Clock::now());
    s.calls = calls_begun_before(log, ns_of(start) + static_cast<long long>(s.frame_ms * 1e6));
    std::remove(log.c_str());
    return s;
}

void Watcher::run_until_first_frame(const Program& p, const std::vector<std::string>& through)
{
    std::vector<std::string> argv = through;
    argv.push_back(p.path);
    const Clock::time_point start = Clock::now();
    {
        Child_process program(argv);
        try {
            wait_for_map(start);
            wait_until_quiet(start);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(p.label + ": " + e.what() + "; its errors: " + program.error_output());
        }
    }
    XSync(display, False);
    while (XPending(display) > 0) next_event(Clock::now());
}

// ---- Counting requests ----

// What a program sent the X server and what came back, in xtrace's log: up
// to its window's map (the map included), and from there to its last
// drawing request, which ends the first frame (nothing draws while idle).
// (How often the program waited for a reply is not in the log, which has
// the proxy's order: --phases counts the waits.)
struct Traffic {
    int requests_before_map = 0, replies_before_map = 0;
    int requests_in_frame = 0, replies_in_frame = 0;
};

bool is_drawing(const std::string& request)
{
    static const char* const drawing[] = {
        "PolyPoint", "PolyLine", "PolySegment", "PolyRectangle", "PolyArc", "FillPoly", "PolyFillRectangle",
        "PolyFillArc", "PutImage", "CopyArea", "CopyPlane", "PolyText8", "PolyText16", "ImageText8",
        "ImageText16", "ClearArea", "Composite", "FillRectangles", "CompositeGlyphs8", "CompositeGlyphs16",
        "CompositeGlyphs32", "Trapezoids", "Triangles"};
    const std::string name = request.substr(0, request.find(' '));
    return std::find(std::begin(drawing), std::end(drawing), name) != std::end(drawing);
}

// xtrace writes a request as "000:<:0053:  8: Request(8): MapWindow window=...",
// an extension's as "...: RENDER-Request(139,4): Composite ...", and a reply
// as "000:>:0053:32: Reply to ...". The lines can be long (a whole icon), so
// only their heads are read. Empty unless the line is a request.
std::string request_in(const std::string& line)
{
    if (line.compare(3, 3, ":<:") != 0) return "";
    const std::size_t kind = line.find("Request(");
    const std::size_t name = line.find("): ", kind);
    if (kind > 40 || name == std::string::npos) return "";
    return line.substr(name + 3, 64);
}

bool is_reply(const std::string& line)
{
    return line.compare(3, 3, ":>:") == 0 && line.find(": Reply to ") < 24;
}

Traffic traffic_in(const std::string& log)
{
    bool mapped = false;
    Traffic t, pending;  // pending: the frame's traffic since its last drawing so far
    std::ifstream in{log};
    for (std::string line; std::getline(in, line);) {
        const std::string request = request_in(line);
        const bool reply = is_reply(line);
        if (!mapped) {
            t.requests_before_map += !request.empty();
            t.replies_before_map += reply;
            mapped = request.rfind("MapWindow ", 0) == 0;
            continue;
        }
        pending.requests_in_frame += !request.empty();
        pending.replies_in_frame += reply;
        if (is_drawing(request)) {
            t.requests_in_frame += pending.requests_in_frame;
            t.replies_in_frame += pending.replies_in_frame;
            pending = Traffic{};
        }
    }
    return t;
}

std::vector<Traffic> count_traffic(const std::vector<Program>& programs, const std::string& xtrace,
                                   const std::string& fake_display)
{
    const char* real_display = std::getenv("DISPLAY");
    const std::string log = "/tmp/startup_xtrace." + std::to_string(getpid()) + ".log";
    Watcher watcher;
    std::vector<Traffic> counts;
    for (const Program& p : programs) {
        std::remove(log.c_str());
        watcher.run_until_first_frame(p, {xtrace, "-n", "-d", real_display ? real_display : "", "-D", fake_display,
                                          "-o", log, "--"});
        counts.push_back(traffic_in(log));
    }
    std::remove(log.c_str());
    return counts;
}

// ---- Tables ----

template <class T>
T median(std::vector<T> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

template <class F>
auto median_of(const std::vector<Sample>& samples, F field)
{
    std::vector<decltype(field(samples.front()))> values;
    for (const Sample& s : samples) values.push_back(field(s));
    return median(values);
}

template <class F>
long total_of(const std::vector<Sample>& samples, F field)
{
    long total = 0;
    for (const Sample& s : samples) total += field(s);
    return total;
}

std::string ms_text(double ms, double floor_ms)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << ms << " ms (" << std::setprecision(2) << ms / floor_ms << "×)";
    return out.str();
}

std::string click_text(double ms)
{
    if (ms < 0) return "nothing drawn";
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << ms << " ms";
    return out.str();
}

using Results = std::vector<std::vector<Sample>>;  // per program, per round

constexpr int floor_index = 1;

void print_summary(const std::vector<Program>& programs, const Results& results, int rounds)
{
    const auto mapped = [](const Sample& s) { return s.mapped_ms; };
    const auto frame = [](const Sample& s) { return s.frame_ms; };
    const double floor_mapped = median_of(results[floor_index], mapped);
    const double floor_frame = median_of(results[floor_index], frame);
    std::cout << "Start-up, medians of " << rounds << " interleaved rounds under one X server"
              << " (ratios to the raw-toolkit floor):\n\n"
              << "| program | window mapped | first full frame | resident memory | idle CPU ticks | idle repaints"
              << " | first click shown |\n"
              << "|---|---:|---:|---:|---:|---:|---:|\n";
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const std::vector<Sample>& r = results[i];
        std::cout << "| " << programs[i].label << " | " << ms_text(median_of(r, mapped), floor_mapped) << " | "
                  << ms_text(median_of(r, frame), floor_frame) << " | " << std::fixed << std::setprecision(1)
                  << median_of(r, [](const Sample& s) { return s.resident_kb; }) / 1024.0 << " MB | "
                  << total_of(r, [](const Sample& s) { return s.idle_ticks; }) << " | "
                  << total_of(r, [](const Sample& s) { return s.idle_repaints; }) << " | "
                  << click_text(median_of(r, [](const Sample& s) { return s.click_ms; })) << " |\n";
    }
    std::cout << "\nIdle CPU ticks and repaints are totals over every round, in the "
              << std::chrono::duration<double>(idle_period).count() << " s after the first frame.\n";
}

// The names the calls were logged under, each once, in the order they first appear.
std::vector<std::string> call_names(const Results& results)
{
    std::vector<std::string> names;
    for (const std::vector<Sample>& samples : results)
        for (const Sample& s : samples)
            for (const Call& c : s.calls)
                if (std::find(names.begin(), names.end(), c.name) == names.end()) names.push_back(c.name);
    return names;
}

// The time in the calls named name, in ms, each call whole: no call's time is
// taken out of another's, so calls that nest count twice.
double time_in(const Sample& s, const std::string& name)
{
    long long total = 0;
    for (const Call& c : s.calls)
        if (c.name == name) total += c.end - c.begin;
    return total / 1e6;
}

void print_calls(const std::vector<Program>& programs, const Results& results)
{
    std::cout << "\nTime in each traced call begun before the first full frame (ms, medians;"
              << " the phases library preloaded):\n\n| call |";
    for (const Program& p : programs) std::cout << ' ' << p.label << " |";
    std::cout << "\n|---|";
    for (std::size_t i = 0; i < programs.size(); ++i) std::cout << "---:|";
    std::cout << '\n' << std::fixed << std::setprecision(1);
    for (const std::string& name : call_names(results)) {
        std::cout << "| `" << name << "` |";
        for (const std::vector<Sample>& r : results)
            std::cout << ' ' << median_of(r, [&](const Sample& s) { return time_in(s, name); }) << " |";
        std::cout << '\n';
    }
}

void print_traffic(const std::vector<Program>& programs, const std::vector<Traffic>& counts)
{
    std::cout << "\nX requests and replies (one run each, through xtrace):\n\n"
              << "| program | requests before the map | replies before the map | requests in the first frame"
              << " | replies in the first frame |\n|---|---:|---:|---:|---:|\n";
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const Traffic& t = counts[i];
        std::cout << "| " << programs[i].label << " | " << t.requests_before_map << " | " << t.replies_before_map
                  << " | " << t.requests_in_frame << " | " << t.replies_in_frame << " |\n";
    }
}

// Every program once per round, each round starting one program later, so
// that no program always follows the same one.
Results measure(const std::vector<Program>& programs, int rounds, const std::string& preload)
{
    Watcher watcher;
    Results results(programs.size());
    for (int r = 0; r < rounds; ++r) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t i = (r + k) % programs.size();
            results[i].push_back(watcher.run(programs[i], preload));
        }
    }
    return results;
}

int usage()
{
    std::cerr << "usage: startup_compare [--rounds N] [--phases LIBRARY] [--xtrace XTRACE FAKE]"
                 " GAME FLOOR XLIB [PLAIN_GAME]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 15;
    std::string phases_library, xtrace, fake_display;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (arg == "--phases" && i + 1 < argc)
            phases_library = argv[++i];
        else if (arg == "--xtrace" && i + 2 < argc) {
            xtrace = argv[++i];
            fake_display = argv[++i];
        }
        else
            paths.push_back(arg);
    }
    if (rounds < 1 || paths.size() < 3 || paths.size() > 4) return usage();
    std::vector<Program> programs{{"blastfield", paths[0]}, {"raw FLTK floor", paths[1]}, {"minimal Xlib", paths[2]}};
    if (paths.size() == 4) programs.push_back({"blastfield, toolkit's default start", paths[3]});
    try {
        print_summary(programs, measure(programs, rounds, ""), rounds);
        if (!phases_library.empty()) print_calls(programs, measure(programs, rounds, phases_library));
        if (!xtrace.empty()) print_traffic(programs, count_traffic(programs, xtrace, fake_display));
    } catch (const std::exception& e) {
        std::cerr << "startup_compare: " << e.what() << '\n';
        return 1;
    }
}
