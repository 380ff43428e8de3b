// startup: programs' start-up, each started in turn in interleaved rounds, on X11 or under a Wayland compositor.
//
// Drawing is seen through the X server's DAMAGE extension: into the program's
// top-level window on X11, into the output of a weston shown on an X server
// under Wayland (--wayland). For each program and round: the time from the
// spawn to the window's map (X11) or the output's first repaint (Wayland), to
// the first full frame (the last drawing before the window falls quiet), and
// on X11 to the end of the drawing a right click at (15, 15) brings. Prints
// medians in Markdown, with ratios to the second program, the floor.
// Usage: startup [--rounds N] [--wayland] LABEL=PROGRAM LABEL=PROGRAM...
// Needs DISPLAY, or (--wayland) WAYLAND_DISPLAY and BLASTFIELD_COMPOSITOR_HOST,
// the compositor's X display, with no other client drawing there meanwhile.
#include "child_process.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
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
    double shown_ms, frame_ms, click_ms;  // click_ms: -1 when nothing was drawn
};

double ms_between(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Windows come and go between the watcher's requests; such errors are expected.
int ignore_x_error(Display*, XErrorEvent*)
{
    return 0;
}

Window weston_output(Display* d)
{
    Window root = 0, parent = 0, found = 0, *children = nullptr;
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

// The X connection that watches the drawing into every new top-level window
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
    bool wayland;
    Window watched = 0;  // the output, or the run's mapped window
    bool drawn = false;
    Clock::time_point first_drawn, last_drawn;

    void take(const XEvent& e);
    Clock::time_point quiet_after(Clock::time_point start, std::chrono::milliseconds first_within);
    double click_ms();
};

Watcher::Watcher(bool wayland) : wayland(wayland)
{
    display = XOpenDisplay(wayland ? std::getenv("BLASTFIELD_COMPOSITOR_HOST") : nullptr);
    int unused = 0;
    if (!display || !XDamageQueryExtension(display, &damage_event, &unused))
        throw std::runtime_error("no X display with the DAMAGE extension");
    XSetErrorHandler(ignore_x_error);
    if (wayland && !(watched = weston_output(display))) throw std::runtime_error("no weston output on the display");
    if (wayland)
        XDamageCreate(display, watched, XDamageReportRawRectangles);
    else
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    quiet_after(Clock::now(), 0ms);
}

// A new top-level window is watched from its creation, so that no drawing
// after its map is missed; its map counts as its first drawing.
void Watcher::take(const XEvent& e)
{
    if (e.type == CreateNotify && !e.xcreatewindow.override_redirect)
        XDamageCreate(display, e.xcreatewindow.window, XDamageReportRawRectangles);
    const bool mapped = e.type == MapNotify && !watched && !e.xmap.override_redirect;
    const bool damaged = e.type == damage_event + XDamageNotify && watched &&
                         reinterpret_cast<const XDamageNotifyEvent&>(e).drawable == watched;
    if (mapped) watched = e.xmap.window;
    if (!mapped && !damaged) return;
    last_drawn = Clock::now();
    if (!drawn) first_drawn = last_drawn;
    drawn = true;
}

// Takes the events until the watched window, once it has drawn (within
// first_within of start, else never), has been quiet a while; when it last drew.
Clock::time_point Watcher::quiet_after(Clock::time_point start, std::chrono::milliseconds first_within)
{
    drawn = false;
    last_drawn = start;
    while (Clock::now() < start + timeout) {
        const auto deadline = (drawn ? last_drawn : start + first_within) + quiet_after_frame;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd wake{ConnectionNumber(display), POLLIN, 0};
        if (XPending(display) == 0 && (left <= 0ms || poll(&wake, 1, static_cast<int>(left.count()) + 1) == 0))
            return last_drawn;
        while (XPending(display) > 0) {
            XEvent e;
            XNextEvent(display, &e);
            take(e);
        }
    }
    throw std::runtime_error("the window still drew after 10 s");
}

double Watcher::click_ms()
{
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, watched, DefaultRootWindow(display), 15, 15, &x, &y, &child);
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
    if (!wayland) watched = 0;
    Sample s{};
    {
        const Clock::time_point start = Clock::now();
        Child_process program({p.path});
        try {
            const Clock::time_point frame = quiet_after(start, timeout);
            if (!drawn) throw std::runtime_error("nothing was drawn");
            s = {ms_between(start, first_drawn), ms_between(start, frame), -1};
            if (!wayland) s.click_ms = click_ms();
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(p.label + ": " + e.what() + "; its errors: " + program.error_output());
        }
    }
    quiet_after(Clock::now(), 0ms);
    return s;
}

double median(const std::vector<Sample>& samples, double Sample::*field)
{
    std::vector<double> values;
    for (const Sample& s : samples) values.push_back(s.*field);
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void print(const std::vector<Program>& programs, const std::vector<std::vector<Sample>>& results, bool wayland)
{
    std::printf("| program | %s | first full frame |%s\n|---|---:|---:|%s\n", wayland ? "first repaint" : "window mapped",
                wayland ? "" : " first click shown |", wayland ? "" : "---:|");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const std::vector<Sample>& r = results[i];
        std::printf("| %s", programs[i].label.c_str());
        for (double Sample::*field : {&Sample::shown_ms, &Sample::frame_ms})
            std::printf(" | %.1f ms (%.2f×)", median(r, field), median(r, field) / median(results[1], field));
        const double click = median(r, &Sample::click_ms);
        if (!wayland && click < 0) std::printf(" | nothing drawn");
        if (!wayland && click >= 0) std::printf(" | %.1f ms", click);
        std::printf(" |\n");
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
        std::printf("Medians of %d interleaved rounds, ratios to the %s:\n\n", rounds, programs[1].label.c_str());
        print(programs, results, wayland);
    } catch (const std::exception& e) {
        std::cerr << "startup: " << e.what() << '\n';
        return 1;
    }
}
