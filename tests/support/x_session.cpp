// X_session: finding a process's window through the X server, and driving and reading it.
#include "x_session.h"
#include "polling.h"
#include "real_input.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Other tests' windows come and go on the same display: one may vanish between
// listing it and reading its properties. Such errors are expected, not fatal.
int ignore_x_error(Display*, XErrorEvent*)
{
    return 0;
}

Display* as_display(void* d)
{
    return static_cast<Display*>(d);
}

// The _NET_WM_PID the toolkit puts on its windows, or -1.
long window_pid(Display* d, Window w)
{
    Atom pid_atom = XInternAtom(d, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &left, &data) == Success && data) {
        if (format == 32 && count == 1) pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

bool viewable(Display* d, Window w)
{
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

Window find_window(Display* d, pid_t pid)
{
    Window root = 0, parent = 0, found = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return 0;
    for (unsigned int i = 0; i < n && !found; ++i)
        if (window_pid(d, children[i]) == pid && viewable(d, children[i])) found = children[i];
    if (children) XFree(children);
    return found;
}

bool shows_colour(Display* d, Window w, int x, int y, int width, int height, unsigned long rgb)
{
    XImage* image = XGetImage(d, w, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) return false;
    bool found = false;
    for (int i = 0; i < width && !found; ++i)
        for (int j = 0; j < height && !found; ++j)
            found = (XGetPixel(image, i, j) & 0xffffff) == rgb;
    XDestroyImage(image);
    return found;
}

}  // namespace

// An X server resets when its last client leaves, and a connection asked for
// meanwhile is refused ("connection reset"): a test that was the only client
// a moment ago would see no display. So the opening is tried again for a while.
X_session::X_session() : display(nullptr)
{
    using namespace std::chrono_literals;
    poll_until(5s, [&] { return (display = XOpenDisplay(nullptr)) != nullptr; });
    XSetErrorHandler(ignore_x_error);
}

X_session::~X_session()
{
    if (display) XCloseDisplay(as_display(display));
}

unsigned long X_session::wait_for_window(pid_t pid, std::chrono::milliseconds timeout)
{
    Window found = 0;
    poll_until(timeout, [&] { return (found = find_window(as_display(display), pid)) != 0; });
    return found;
}

void X_session::click(unsigned long w, int x, int y, int mouse)
{
    Display* d = as_display(display);
    // Raised first, so that no other test's window on this display takes the click.
    XRaiseWindow(d, w);
    Window child = 0;
    int sx = 0, sy = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &sx, &sy, &child);
    XSync(d, False);
    real_input::click_on_screen(sx, sy, mouse);
}

void X_session::click_every_tile(unsigned long w, int columns, int rows, int tile, int mouse)
{
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            click(w, column * tile + tile / 2, row * tile + tile / 2, mouse);
}

void X_session::close(unsigned long w)
{
    Display* d = as_display(display);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
}

bool X_session::wait_for_colour(unsigned long w, int x, int y, int width, int height,
                                unsigned long rgb, bool shown, std::chrono::milliseconds timeout)
{
    return poll_until(timeout, [&] {
        return shows_colour(as_display(display), w, x, y, width, height, rgb) == shown;
    });
}

std::vector<unsigned long> X_session::pixels(unsigned long w)
{
    Display* d = as_display(display);
    XRaiseWindow(d, w);
    XSync(d, False);
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a)) return {};
    XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<unsigned long> result;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) result.push_back(XGetPixel(image, x, y) & 0xffffff);
    XDestroyImage(image);
    return result;
}

std::string X_session::title(unsigned long w)
{
    char* name = nullptr;
    std::string result;
    if (XFetchName(as_display(display), w, &name) && name) {
        result = name;
        XFree(name);
    }
    return result;
}

X_session::Frame X_session::frame(unsigned long w)
{
    Display* d = as_display(display);
    XWindowAttributes a{};
    XGetWindowAttributes(d, w, &a);
    Frame f{0, 0, a.width, a.height};
    Window child = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &f.x, &f.y, &child);
    return f;
}

std::optional<window_system::Size_limits> X_session::size_limits(unsigned long w)
{
    return window_system::size_limits(display, w);
}
