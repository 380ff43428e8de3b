// window_system: what tests ask the window system itself about the toolkit's windows, on X11 and on Windows.
#pragma once

#include <FL/Fl_Window.H>

#include <optional>

namespace window_system {

// Whether the toolkit has opened its connection to the display.
bool display_is_open();

// The smallest and largest client area size that win, shown, asks the window
// system for (X11's WM_NORMAL_HINTS; on Windows, the window's answer to
// WM_GETMINMAXINFO less its frame); nothing unless it gives both.
struct Size_limits {
    int min_width, min_height, max_width, max_height;
};
std::optional<Size_limits> size_limits(Fl_Window& win);
// The same for the top-level window w on an X display of its own (an Xlib
// Display*), another process's window among them. X11 only.
std::optional<Size_limits> size_limits(void* display, unsigned long w);

// The size of win's client area, shown, in the window system's pixels: at a
// screen scale above 1, more than w() x h(). X11 or Windows only (a test
// that asks it carries the label x11).
struct Pixel_size {
    int width, height;
};
Pixel_size pixel_size(Fl_Window& win);

// How far, in device pixels, a glyph drawn at twice a size may be from twice
// its width or height at that size: each size is hinted anew, on Windows (its
// GDI fonts, or wine's) by more than through Xft.
int glyph_slack();

// Whether the frame of win, shown, offers resizing (on Windows, a resizing
// border or a maximize button); nothing on X11, where the window manager
// draws the frame from the size limits.
std::optional<bool> frame_offers_resizing(Fl_Window& win);

}  // namespace window_system
