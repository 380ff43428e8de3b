// Platform: what the layer needs from the operating system and the display, one source file per system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Every system call, system header and X11 or Windows type of the layer is in
// this folder: Platform_posix.cpp and Platform_x11.cpp on Linux,
// Platform_windows.cpp on Windows, chosen by CMake. Nothing here includes
// <windows.h>, whose Rectangle and Polygon would clash with the layer's shapes.
namespace Graph_lib::Platform {

// A file opened for reading, without blocking, only when it is a regular
// file: a name that does not open, a directory, FIFO or pipe, device,
// console or socket is not open. On Windows the name is read as the toolkit
// reads one, as UTF-8 with any byte that is not UTF-8 taken as Windows-1252,
// and one of 260 characters or more opens too (in its \\?\ form).
// Whatever is checked is checked on the open handle, so the file cannot be
// swapped between the check and the reads. Owns the handle; not copyable.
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

// Bytes held in an anonymous memory file, sealed against change, for a
// reader that takes only a file name (POSIX only): the name opens a
// descriptor of this process (/proc/self/fd/<n>). Nothing is written to a
// file system, and nothing stays behind when the process dies. Throws
// std::system_error when the file cannot be made or its name cannot be
// opened: no descriptor to spare, a file size limit below the bytes (which
// would end the program with SIGXFSZ), no /proc. The bytes are copied.
// Not copyable.
class Memory_file {
public:
    // `label` names the file in the process's descriptor list.
    Memory_file(const char* label, std::span<const unsigned char> bytes);
    Memory_file(const Memory_file&) = delete;
    Memory_file& operator=(const Memory_file&) = delete;
    ~Memory_file();

    // What the reader opens.
    const std::string& name() const { return path; }
    // Closes every descriptor a reader opened on the file and left open, as
    // one that throws does. Scans the process's descriptors: call it only then.
    void close_readers() const;

private:
    int fd = -1;
    std::string path;
};

// Opens the toolkit's connection to the display now, as the toolkit would,
// failing through Fl::fatal with the toolkit's message. On X11 the atoms the
// toolkit then asks for one by one are asked for in one request first, so
// that it finds them in Xlib's cache; elsewhere, and when a toolkit built for
// Wayland has taken a compositor, it only opens the display. Does nothing
// once a display is open.
void open_display_with_atoms_in_one_request();

// The toolkit's names of the atoms it asks for as it opens an X display and
// shows its first window, with the locale's, in the order it asks (X11 only;
// empty elsewhere). For the test that keeps the list in step with the toolkit.
std::span<const char* const> toolkit_atoms();

}  // namespace Graph_lib::Platform
