// Weston: a compositor of the test's own, shown in an X window, clicked and read through X as a user would.
#pragma once

#include "child_process.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// Starts weston with its X11 backend: its output is a window on the X display
// named by BLASTFIELD_COMPOSITOR_HOST, and real X input to that window reaches
// Wayland clients through the compositor's seat. The socket is made in
// XDG_RUNTIME_DIR. Once constructed without a problem, the output has drawn
// its first frame and takes input. Pixels and coordinates are the output's
// device pixels, `scale` of them to a Wayland client's pixel. The destructor
// stops weston; weston dies with the thread that made it. Not copyable.
class Weston {
public:
    explicit Weston(int scale);
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;
    ~Weston();

    // Empty when the compositor is up; else what went wrong, for an assertion.
    const std::string& problem() const { return trouble; }
    // The name for a client's WAYLAND_DISPLAY.
    const std::string& socket() const { return name; }
    // This process's environment with WAYLAND_DISPLAY naming this compositor.
    std::vector<std::string> client_environment() const;

    // What the output shows, each pixel 0xRRGGBB, row by row, with the
    // pointer moved off to the output's bottom-right corner first. Outside
    // the picture, at() answers off_picture, which is no colour.
    struct Picture {
        static constexpr unsigned long off_picture = ~0UL;
        int width = 0, height = 0;
        std::vector<unsigned long> rgb;
        unsigned long at(int x, int y) const
        {
            const bool inside = x >= 0 && y >= 0 && x < width && y < height;
            return inside ? rgb[static_cast<std::size_t>(y) * width + x] : off_picture;
        }
    };
    Picture picture();
    // Presses and releases mouse button `button` (1 left, 3 right) at (x, y)
    // of the output; returns once the X server has sent the events on.
    void click(int x, int y, int button);
    // Moves the pointer to (x, y) of the output, likewise.
    void hover(int x, int y) { pointer_to(x, y); }

private:
    struct Host;  // the X connection, kept opaque so callers need no X headers
    std::string trouble;
    std::string name;
    std::unique_ptr<Host> host;
    std::unique_ptr<Child_process> compositor;
    unsigned long output = 0;  // weston's X window

    void pointer_to(int x, int y);
};
