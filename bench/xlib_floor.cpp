// xlib_floor: what a plain X11 program needs to show the game's window: the
// same place, size, title and size limits, 100 raised grey tiles drawn with a
// few lines each on every Expose, and closing from the window manager.
// Assumes a TrueColor visual of 24 bits, as the benchmark's X server has.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int side = 300;
constexpr int tile = 30;
constexpr unsigned long grey = 0xc8c8c8, light = 0xf0f0f0, dark = 0x606060;

void draw_tiles(Display* d, Window w, GC gc)
{
    for (int y = 0; y < side; y += tile) {
        for (int x = 0; x < side; x += tile) {
            XSetForeground(d, gc, grey);
            XFillRectangle(d, w, gc, x, y, tile, tile);
            XSetForeground(d, gc, light);
            XDrawLine(d, w, gc, x, y, x + tile - 1, y);
            XDrawLine(d, w, gc, x, y, x, y + tile - 1);
            XSetForeground(d, gc, dark);
            XDrawLine(d, w, gc, x + tile - 1, y, x + tile - 1, y + tile - 1);
            XDrawLine(d, w, gc, x, y + tile - 1, x + tile - 1, y + tile - 1);
        }
    }
}

}  // namespace

int main()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 200, 300, side, side, 0, 0, grey);
    XStoreName(d, w, "Blastfield");
    XSizeHints hints{};
    hints.flags = PPosition | PMinSize | PMaxSize;
    hints.x = 200;
    hints.y = 300;
    hints.min_width = hints.max_width = side;
    hints.min_height = hints.max_height = side;
    XSetWMNormalHints(d, w, &hints);
    Atom close = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, w, &close, 1);
    XSelectInput(d, w, ExposureMask);
    GC gc = XCreateGC(d, w, 0, nullptr);
    XMapWindow(d, w);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == Expose && e.xexpose.count == 0) draw_tiles(d, w, gc);
        if (e.type == ClientMessage && static_cast<Atom>(e.xclient.data.l[0]) == close) break;
    }
    XCloseDisplay(d);
}
