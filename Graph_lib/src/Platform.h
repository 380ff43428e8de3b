// Platform: what the layer and the game need from the operating system, on POSIX with X11 and on Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Everything here has one answer per system, in Platform.cpp; no other source
// names a system call, a system header or an X11 or Windows type. Nothing
// here includes <windows.h>, whose Rectangle and Polygon would clash with the
// layer's shapes.
namespace Graph_lib::Platform {

// A file opened for reading, without blocking, only when it is a regular
// file: a name that does not open, a directory, FIFO or pipe, device,
// console or socket is not open. On Windows the name is read as the toolkit
// reads one, as UTF-8 with any byte that is not UTF-8 taken as Windows-1252. Whatever is
// checked is checked on the open handle, so the file cannot be swapped
// between the check and the reads. Owns the handle; not copyable.
class Regular_file {
public:
    explicit Regular_file(const std::string& name);
    Regular_file(const Regular_file&) = delete;
    Regular_file& operator=(const Regular_file&) = delete;
    ~Regular_file();

    bool is_open() const { return handle != closed; }
    // Reads into `into`, retrying an interrupted read: the bytes read, 0 at
    // the end of the file, nothing on an error. Call only on an open file.
    std::optional<std::size_t> read(std::span<unsigned char> into);

private:
    static constexpr std::intptr_t closed = -1;
    std::intptr_t handle = closed;  // a descriptor, or a Windows HANDLE
};

// Sets the process's environment variable `name` to `value`, or removes it
// when value is null.
void set_environment(const char* name, const char* value);

// An environment variable set (or, for a null value, removed) for this
// object's life; the old value, or its absence, comes back afterwards.
// Not copyable.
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
// CR is added before a line feed, and a console shows the bytes as UTF-8; it
// is then buffered, so what is written reaches it at a flush. Nothing to do
// on POSIX. Call before anything is written.
void keep_standard_output_bytes();

// Opens the toolkit's connection to the display (fl_open_display), declared
// in the toolkit's platform header with the system's own window headers.
void open_display();
// The same, but on X11 the atoms the toolkit then asks for one by one are
// asked for in one request, so that the toolkit finds them in Xlib's cache
// (Graph_lib::open_display). Does nothing once a display is open.
void open_display_at_once();

// Whether the system event a toolkit system handler is given asks for a
// window to be painted (an X Expose, a Windows WM_PAINT). Null is no event.
bool asks_for_painting(const void* system_event);

// Waits until the display has done the drawing asked of it so far (XSync;
// on Windows, the batched GDI calls flushed). Call with the display open.
void finish_drawing();

}  // namespace Graph_lib::Platform
