// Weston: starting the compositor on the host X display, finding its output window, reading and clicking it.
#include "weston.h"
#include "polling.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The output in the compositor's own pixels: room for the board and its title
// bar wherever the shell places them, and at a scale of 2 still within the
// host's 1280 x 1024 screen, leaving the screen's bottom rows free.
constexpr int output_width = 640;
constexpr int output_height = 480;

// The background of weston.ini's shell, which the output shows once it has
// drawn its first frame.
constexpr unsigned long background = 0x203040;

int ignore_x_error(Display*, XErrorEvent*)
{
    return 0;
}

bool is_weston_output(Display* d, Window w)
{
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint)) return false;
    const bool weston = hint.res_class && std::string(hint.res_class) == "Weston Compositor";
    XFree(hint.res_name);
    XFree(hint.res_class);
    XWindowAttributes a{};
    return weston && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

std::vector<Window> weston_outputs(Display* d)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    std::vector<Window> found;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return found;
    for (unsigned int i = 0; i < n; ++i)
        if (is_weston_output(d, children[i])) found.push_back(children[i]);
    if (children) XFree(children);
    return found;
}

// weston 10's X11 backend loses its pointer for good when the X pointer is
// already inside an output as it maps: the enter event comes before the
// output's first repaint, when the output's transformation is still all
// zeros, so the pointer lands at (0, 0), and all later motion is sent as steps
// from there. So the pointer waits in the screen's far corner, outside every
// output, until the new output has drawn its first frame.
bool park_pointer_outside_outputs(Display* d, int scale)
{
    const int right = DisplayWidth(d, DefaultScreen(d)) - 1, bottom = DisplayHeight(d, DefaultScreen(d)) - 1;
    XTestFakeMotionEvent(d, DefaultScreen(d), right, bottom, CurrentTime);
    XSync(d, False);
    return right >= output_width * scale || bottom >= output_height * scale;
}

bool shows_its_first_frame(Display* d, Window output)
{
    XImage* image = XGetImage(d, output, 0, 0, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const bool drawn = (XGetPixel(image, 0, 0) & 0xffffff) == background;
    XDestroyImage(image);
    return drawn;
}

std::vector<std::string> environment_for_weston(const std::string& host)
{
    std::vector<std::string> env;
    for (const std::string& e : current_environment())
        if (e.rfind("DISPLAY=", 0) != 0 && e.rfind("WAYLAND_DISPLAY=", 0) != 0) env.push_back(e);
    env.push_back("DISPLAY=" + host);
    return env;
}

}  // namespace

struct Weston::Host {
    Display* display;
};

Weston::Weston(int scale)
{
    const char* host_name = std::getenv("BLASTFIELD_COMPOSITOR_HOST");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!host_name || !runtime) {
        trouble = "BLASTFIELD_COMPOSITOR_HOST and XDG_RUNTIME_DIR must name the X display for the compositor's "
                  "output and its runtime folder (scripts/test --wayland sets both)";
        return;
    }
    Display* d = XOpenDisplay(host_name);
    if (!d) {
        trouble = std::string("cannot open the compositor's host display ") + host_name;
        return;
    }
    XSetErrorHandler(ignore_x_error);
    host = std::make_unique<Host>(Host{d});
    if (!park_pointer_outside_outputs(d, scale)) {
        trouble = "the host display " + std::string(host_name) + " is too small to keep the pointer off an output";
        return;
    }
    const std::vector<Window> earlier = weston_outputs(d);
    name = "blastfield-test-" + std::to_string(getpid());
    compositor = std::make_unique<Child_process>(
        std::vector<std::string>{WESTON, "--backend=x11-backend.so", "--use-pixman", "--socket=" + name,
                                 "--width=" + std::to_string(output_width),
                                 "--height=" + std::to_string(output_height), "--scale=" + std::to_string(scale),
                                 "--idle-time=0", "--config=" WESTON_INI},
        environment_for_weston(host_name));
    const std::filesystem::path socket_file = std::filesystem::path(runtime) / name;
    const bool up = poll_until(10s, [&] {
        for (Window w : weston_outputs(d))
            if (std::find(earlier.begin(), earlier.end(), w) == earlier.end()) output = w;
        return output && std::filesystem::exists(socket_file) && shows_its_first_frame(d, output);
    });
    if (!up) trouble = "weston showed no output window with its first frame in 10 s; it said: " +
                       compositor->error_output();
}

Weston::~Weston()
{
    // Asked to stop, weston removes its socket and lock file; killed, it would leave them.
    if (compositor) {
        kill(compositor->pid(), SIGTERM);
        compositor->wait_for_exit(5s);
    }
    if (host) XCloseDisplay(host->display);
}

std::vector<std::string> Weston::client_environment() const
{
    std::vector<std::string> env;
    for (const std::string& e : current_environment())
        if (e.rfind("WAYLAND_DISPLAY=", 0) != 0) env.push_back(e);
    env.push_back("WAYLAND_DISPLAY=" + name);
    return env;
}

// Raised first, so that no other window on the host display (another
// compositor's output, a program shown on X) takes the click or hides the output.
void Weston::pointer_to(int x, int y)
{
    Display* d = host->display;
    XRaiseWindow(d, output);
    Window child = 0;
    int rx = 0, ry = 0;
    XTranslateCoordinates(d, output, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, CurrentTime);
    XSync(d, False);
}

void Weston::click(int x, int y, int button)
{
    Display* d = host->display;
    pointer_to(x, y);
    XTestFakeButtonEvent(d, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(d, static_cast<unsigned>(button), False, CurrentTime);
    XSync(d, False);
}

// The compositor repaints on its own time: a picture counts once two in a row agree.
Weston::Picture Weston::picture()
{
    Display* d = host->display;
    XWindowAttributes a{};
    XGetWindowAttributes(d, output, &a);
    pointer_to(a.width - 1, a.height - 1);
    const auto take = [&] {
        Picture p{a.width, a.height, {}};
        XImage* image = XGetImage(d, output, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        if (!image) return p;
        p.rgb.reserve(static_cast<std::size_t>(a.width) * a.height);
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) p.rgb.push_back(XGetPixel(image, x, y) & 0xffffff);
        XDestroyImage(image);
        return p;
    };
    std::this_thread::sleep_for(50ms);  // three of its frames: time to draw the pointer away
    Picture last = take();
    poll_until(5s, [&] {
        Picture now = take();
        const bool settled = now.rgb == last.rgb;
        last = std::move(now);
        return settled;
    });
    return last;
}
