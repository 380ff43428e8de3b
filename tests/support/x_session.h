// X_session: finding another process's window, and clicking, closing and reading it.
#pragma once

#include "window_system.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

// A connection to the X display named by DISPLAY, for driving a process's
// window from outside, as a user would; opening it is retried for a few
// seconds, since a server that lost its last client refuses connections while
// it resets. The other operations need connected(). Not copyable.
class X_session {
public:
    X_session();
    X_session(const X_session&) = delete;
    X_session& operator=(const X_session&) = delete;
    ~X_session();

    bool connected() const { return display != nullptr; }
    // The mapped top-level window of process pid, or 0 when none shows up in time.
    unsigned long wait_for_window(pid_t pid, std::chrono::milliseconds timeout);
    // Presses and releases mouse button `mouse` at (x, y) inside window w.
    void click(unsigned long w, int x, int y, int mouse);
    // Clicks mouse button `mouse` at the centre of every tile of a board of
    // columns x rows square tiles, `tile` pixels a side, at w's top-left
    // corner: row by row from the top, each row from the left.
    void click_every_tile(unsigned long w, int columns, int rows, int tile, int mouse);
    // Asks w to close, as the window manager's close button does.
    void close(unsigned long w);

    // w's title (WM_NAME), "" when it has none.
    std::string title(unsigned long w);
    // w's top-left corner on the screen, and its size.
    struct Frame {
        int x, y, width, height;
    };
    Frame frame(unsigned long w);
    // The smallest and largest size w asks the window manager for
    // (WM_NORMAL_HINTS); nothing unless it gives both.
    std::optional<window_system::Size_limits> size_limits(unsigned long w);
    // Waits until the w x h area at (x, y) of window w does (or no longer does)
    // show the colour 0xRRGGBB somewhere; whether it got there in time.
    bool wait_for_colour(unsigned long w, int x, int y, int width, int height, unsigned long rgb,
                         bool shown, std::chrono::milliseconds timeout);
    // Raises w and reads what it shows: each pixel as 0xRRGGBB, row by row;
    // empty when w cannot be read.
    std::vector<unsigned long> pixels(unsigned long w);

private:
    void* display;  // the Xlib Display, kept opaque so callers need no X headers
};
