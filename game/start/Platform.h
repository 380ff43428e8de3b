// Platform: what only the game needs from the system and the display, per system.
#pragma once

#include <optional>
#include <string>

class Fl_Window;

// Every system call and system header of the game is in Platform.cpp,
// one section per system; the layer's own are in Graph_lib/src/platform.
namespace Platform {

// Sets the environment variable `name` to `value`, or removes it when value is null.
void set_environment(const char* name, const char* value);

// An environment variable set as set_environment does for this object's life,
// then put back as it was. `name` must outlive the object. Not copyable.
class Environment_override {
public:
    Environment_override(const char* name, const char* value);
    Environment_override(const Environment_override&) = delete;
    Environment_override& operator=(const Environment_override&) = delete;
    ~Environment_override();

private:
    const char* name;
    std::optional<std::string> saved;
};

// Makes standard output carry the program's bytes as they are: on Windows no
// CR is added before a line feed, and a console shows them as UTF-8, the
// output buffered to the next flush, until the program exits (by exit or a
// return from main), when the console gets its code page back. Nothing on
// POSIX. Call once, before any output.
void keep_standard_output_bytes();

// Gives the shown window `win`, whose size range its owner has just fixed
// (its smallest and largest sizes equal), the frame of a window of fixed
// size: on Windows, where the toolkit chose the frame as it showed the window,
// no resizing border and no maximize button, the client area kept where it
// is and as large. Nothing on X11 and Wayland, where the toolkit hands the
// new size range to the window manager or compositor, which draws the frame.
void fit_frame_to_fixed_size(Fl_Window& win);

// fl_open_display, declared with the system's own window headers.
void open_display();

// Whether the system event a toolkit system handler is given asks for a
// window to be painted (an X Expose, a Windows WM_PAINT). Null is no event.
bool asks_for_painting(const void* system_event);

// Waits until the display has done the drawing asked of it so far (XSync; on
// Windows, the batched GDI calls flushed). Call with the display open.
void finish_drawing();

// Whether the toolkit would take a Wayland compositor that offers no seat
// (no pointer or keyboard), which FLTK 1.4.4 crashes on as it opens it:
// asked of that compositor before anything makes the toolkit choose its
// backend. False without a Wayland backend, and when the toolkit would not
// try one or would find none.
bool compositor_without_a_seat();

}  // namespace Platform
