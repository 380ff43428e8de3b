// Painting helpers for the benchmarks: forcing a full painting and waiting for the server.
#include "paint.h"

#include <FL/Fl.H>
#include <FL/x.H>

void wait_until_shown(Fl_Window& win)
{
    win.wait_for_expose();
    Fl::flush();
    XSync(fl_display, False);
}

void paint_now(Fl_Window& win)
{
    win.redraw();
    Fl::flush();
    // Xlib only queues the requests: the round trip makes the server's part count.
    XSync(fl_display, False);
}
