// startup: programs' start-up, each started in turn in interleaved rounds, on X11 or under a Wayland compositor.
//
// A program's frame is on the screen when the X server has drawn it, seen
// through the server's DAMAGE extension: on X11 the program's own top-level
// window, from its map on; under Wayland (--wayland) the output window of a
// weston that shows on an X server, from the spawn on. For each program and
// round: the time from the spawn to the window's map (X11) or the output's
// first repaint (Wayland), to the first full frame (the last drawing before
// the window falls quiet), and on X11 to the end of the drawing that a first
// right click at (15, 15) brings; and the resident memory once idle.
// Prints medians as a Markdown table, with each program's ratio to the
// second, the floor.
//
// Usage: startup [--rounds N] [--wayland] LABEL=PROGRAM LABEL=PROGRAM...
// Needs DISPLAY (X11), or WAYLAND_DISPLAY and BLASTFIELD_COMPOSITOR_HOST naming
// the X display that shows the compositor (--wayland); no other client may
// draw there meanwhile.
#include "child_process.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto quiet_after_frame = 200ms;  // no drawing this long: the frame is complete
constexpr auto timeout = 10s;

struct Program {
    std::string label, path;
};

struct Sample {
    double shown_ms, frame_ms, click_ms;  // click_ms: -1 when not measured or nothing was drawn
    long resident_kb;
};

double ms_between(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

long resident_kb(pid_t pid)
{
    std::ifstream status{"/proc/" + std::to_string(pid) + "/status"};
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Windows come and go between the watcher's requests; such errors are expected.
int ignore_x_error(Display*, XErrorEvent*)
{
    return 0;
}

Window weston_output(Display* d)
{
    Window root = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n);
    for (unsigned int i = 0; i < n && !found; ++i) {
        XClassHint hint{};
        if (!XGetClassHint(d, children[i], &hint)) continue;
        if (hint.res_class && std::string(hint.res_class) == "Weston Compositor") found = children[i];
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    if (children) XFree(children);
    return found;
}

// The X connection that watches the drawing: into every new top-level window
// (X11), or into the compositor's output (Wayland). Not copyable.
class Watcher {
public:
    explicit Watcher(bool wayland);
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;
    ~Watcher() { XCloseDisplay(display); }

    Sample run(const Program& p);

private:
    Display* display;
    int damage_event = 0;
    Window output = 0;  // under Wayland; else the run's mapped window
    bool wayland;
    bool drawn = false;
    Clock::time_point first_drawn, last_drawn;

    bool next_event(Clock::time_point deadline);
    void take(const XEvent& e);
    Clock::time_point quiet_after(Clock::time_point start, std::chrono::milliseconds first_within = timeout);
    double click_ms();
};

Watcher::Watcher(bool wayland) : wayland(wayland)
{
    const char* host = wayland ? std::getenv("BLASTFIELD_COMPOSITOR_HOST") : nullptr;
    display = XOpenDisplay(host);
    if (!display) throw std::runtime_error("cannot open the X display");
    int unused = 0;
    if (!XDamageQueryExtension(display, &damage_event, &unused)) throw std::runtime_error("no DAMAGE extension");
    XSetErrorHandler(ignore_x_error);
    if (wayland && !(output = weston_output(display))) throw std::runtime_error("no weston output on the display");
    if (wayland)
        XDamageCreate(display, output, XDamageReportRawRectangles);
    else
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    quiet_after(Clock::now());
}

bool Watcher::next_event(Clock::time_point deadline)
{
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) return false;
        pollfd wake{ConnectionNumber(display), POLLIN, 0};
        poll(&wake, 1, static_cast<int>(left.count()) + 1);
    }
    XEvent e;
    XNextEvent(display, &e);
    take(e);
    return true;
}

// A new top-level window is watched from its creation, so no drawing after
// its map is missed; its map counts as its first drawing.
void Watcher::take(const XEvent& e)
{
    const bool ours = !e.xany.send_event;
    if (e.type == CreateNotify && ours && !e.xcreatewindow.override_redirect)
        XDamageCreate(display, e.xcreatewindow.window, XDamageReportRawRectangles);
    const bool mapped = e.type == MapNotify && !output && !e.xmap.override_redirect;
    const bool damaged = e.type == damage_event + XDamageNotify && output &&
                         reinterpret_cast<const XDamageNotifyEvent&>(e).drawable == output;
    if (mapped) output = e.xmap.window;
    if (!mapped && !damaged) return;
    last_drawn = Clock::now();
    if (!drawn) first_drawn = last_drawn;
    drawn = true;
}

// Takes the events until the watched window, once it has drawn (within
// first_within of start, else not at all), has been quiet a while; when it
// last drew.
Clock::time_point Watcher::quiet_after(Clock::time_point start, std::chrono::milliseconds first_within)
{
    drawn = false;
    last_drawn = start;
    while (Clock::now() < start + timeout)
        if (!next_event((drawn ? last_drawn : start + first_within) + quiet_after_frame)) return last_drawn;
    throw std::runtime_error("the window still drew after 10 s");
}

// A right click in the window's top-left tile; until its drawing ends, or -1.
double Watcher::click_ms()
{
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, output, DefaultRootWindow(display), 15, 15, &x, &y, &child);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XSync(display, False);
    const Clock::time_point clicked = Clock::now();
    XTestFakeButtonEvent(display, 3, True, CurrentTime);
    XTestFakeButtonEvent(display, 3, False, CurrentTime);
    XFlush(display);
    const Clock::time_point end = quiet_after(clicked, 0ms);
    return drawn ? ms_between(clicked, end) : -1;
}

// The program is killed at the end, and what its going away draws is let by.
Sample Watcher::run(const Program& p)
{
    if (!wayland) output = 0;
    Sample s{};
    {
        const Clock::time_point start = Clock::now();
        Child_process program({p.path});
        try {
            const Clock::time_point frame = quiet_after(start);
            if (!drawn) throw std::runtime_error("nothing was drawn");
            s = {ms_between(start, first_drawn), ms_between(start, frame), -1, resident_kb(program.pid())};
            if (!wayland) s.click_ms = click_ms();
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(p.label + ": " + e.what() + "; its errors: " + program.error_output());
        }
    }
    quiet_after(Clock::now(), 0ms);
    return s;
}

template <class F>
double median_of(const std::vector<Sample>& samples, F field)
{
    std::vector<double> values;
    for (const Sample& s : samples) values.push_back(field(s));
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

std::string ms(double value)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << value << " ms";
    return value < 0 ? "nothing drawn" : text.str();
}

std::string ms_and_ratio(double value, double floor)
{
    std::ostringstream text;
    text << ms(value) << " (" << std::fixed << std::setprecision(2) << value / floor << "×)";
    return text.str();
}

void print(const std::vector<Program>& programs, const std::vector<std::vector<Sample>>& results, bool wayland)
{
    const auto shown = [](const Sample& s) { return s.shown_ms; };
    const auto frame = [](const Sample& s) { return s.frame_ms; };
    const auto click = [](const Sample& s) { return s.click_ms; };
    const auto memory = [](const Sample& s) { return s.resident_kb / 1024.0; };
    std::cout << "| program | " << (wayland ? "first repaint" : "window mapped") << " | first full frame | "
              << (wayland ? "" : "first click shown | ") << "resident memory |\n|---|---:|---:|---:|"
              << (wayland ? "\n" : "---:|\n");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const std::vector<Sample>& r = results[i];
        std::cout << "| " << programs[i].label << " | " << ms_and_ratio(median_of(r, shown), median_of(results[1], shown))
                  << " | " << ms_and_ratio(median_of(r, frame), median_of(results[1], frame)) << " | "
                  << (wayland ? "" : ms(median_of(r, click)) + " | ") << std::fixed << std::setprecision(1)
                  << median_of(r, memory) << " MB |\n";
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 15;
    bool wayland = false;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::size_t eq = arg.find('=');
        if (arg == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (arg == "--wayland")
            wayland = true;
        else if (eq != std::string::npos && eq > 0)
            programs.push_back({arg.substr(0, eq), arg.substr(eq + 1)});
        else
            rounds = 0;
    }
    if (rounds < 1 || programs.size() < 2) {
        std::cerr << "usage: startup [--rounds N] [--wayland] LABEL=PROGRAM LABEL=PROGRAM...\n";
        return 2;
    }
    try {
        Watcher watcher(wayland);
        std::vector<std::vector<Sample>> results(programs.size());
        // Each round starts one program later, so that no program always follows the same one.
        for (int r = 0; r < rounds; ++r)
            for (std::size_t k = 0; k < programs.size(); ++k) {
                const std::size_t i = (r + k) % programs.size();
                results[i].push_back(watcher.run(programs[i]));
            }
        std::cout << "Medians of " << rounds << " interleaved rounds, ratios to the " << programs[1].label << ":\n\n";
        print(programs, results, wayland);
    } catch (const std::exception& e) {
        std::cerr << "startup: " << e.what() << '\n';
        return 1;
    }
}
