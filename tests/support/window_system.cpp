// window_system: the Windows answers, then the X11 ones.
#include "window_system.h"

#include <FL/platform.H>

#ifdef _WIN32
// ---- Windows ----

#include <FL/Fl.H>
#include <windows.h>

namespace window_system {

// fl_display is the program's instance from the start. Opening the display
// installs the toolkit's handler of the screen-scaling keys, the first
// event handler of a program that installs none.
bool display_is_open()
{
    return Fl::last_handler() != nullptr;
}

std::optional<Size_limits> size_limits(Fl_Window& win)
{
    const HWND w = fl_xid(&win);
    // Outer is in screen coordinates and client starts at (0, 0), so only their widths and heights
    // can be compared, not their edges.
    RECT outer, client;
    if (!w || !GetWindowRect(w, &outer) || !GetClientRect(w, &client)) return std::nullopt;
    const int frame_width = (outer.right - outer.left) - (client.right - client.left);
    const int frame_height = (outer.bottom - outer.top) - (client.bottom - client.top);
    MINMAXINFO info{};
    SendMessageW(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // Track sizes count the whole window, frame included. With an outer width of 656 and a client
    // width of 640 the frame takes 16, so a minimum track width of 336 gives 320.
    return Size_limits{info.ptMinTrackSize.x - frame_width, info.ptMinTrackSize.y - frame_height,
                       info.ptMaxTrackSize.x - frame_width, info.ptMaxTrackSize.y - frame_height};
}

int glyph_slack()
{
    return 6;
}

Pixel_size pixel_size(Fl_Window& win)
{
    RECT client{};
    GetClientRect(fl_xid(&win), &client);
    return {client.right - client.left, client.bottom - client.top};
}

std::optional<bool> frame_offers_resizing(Fl_Window& win)
{
    // Either style bit alone is enough for true.
    return (GetWindowLongPtrW(fl_xid(&win), GWL_STYLE) & (WS_THICKFRAME | WS_MAXIMIZEBOX)) != 0;
}

}  // namespace window_system

#else
// ---- X11 ----

#include <X11/Xutil.h>

namespace window_system {

bool display_is_open()
{
    return fl_display != nullptr;
}

std::optional<Size_limits> size_limits(void* display, unsigned long w)
{
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(static_cast<Display*>(display), w, &hints, &supplied)) return std::nullopt;
    // A window may set hints with only one of the limits. The flags tell which fields were filled
    // in, so a missing limit gives no answer rather than a size of 0.
    if (!(hints.flags & PMinSize) || !(hints.flags & PMaxSize)) return std::nullopt;
    return Size_limits{hints.min_width, hints.min_height, hints.max_width, hints.max_height};
}

std::optional<Size_limits> size_limits(Fl_Window& win)
{
    // The Display* converts to void*, which picks the overload above, so both read the same
    // property.
    return size_limits(fl_display, fl_xid(&win));
}

int glyph_slack()
{
    return 4;
}

Pixel_size pixel_size(Fl_Window& win)
{
    XWindowAttributes a{};
    XGetWindowAttributes(fl_display, fl_xid(&win), &a);
    return {a.width, a.height};
}

std::optional<bool> frame_offers_resizing(Fl_Window&)
{
    // An empty optional means no answer, which callers must keep apart from false.
    return std::nullopt;
}

}  // namespace window_system

#endif
