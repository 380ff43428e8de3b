// Platform: the Windows answers, then the POSIX and X11 ones.
#include "Platform.h"

#include <FL/platform.H>

#include <algorithm>

#ifdef _WIN32
// ---- Windows ----

#include <FL/fl_utf8.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <stdlib.h>
#include <windows.h>

namespace Graph_lib::Platform {

namespace {

HANDLE as_handle(std::intptr_t h)
{
    return reinterpret_cast<HANDLE>(h);
}

// The name as Windows takes it, read as the toolkit reads file names: UTF-8,
// a byte that is not taken as Windows-1252, up to the first null byte (as
// POSIX's open takes it).
std::wstring wide(const std::string& name)
{
    const auto size = static_cast<unsigned>(std::strlen(name.c_str()));
    const unsigned n = fl_utf8toUtf16(name.c_str(), size, nullptr, 0);
    std::wstring w(n, L'\0');
    fl_utf8toUtf16(name.c_str(), size, reinterpret_cast<unsigned short*>(w.data()), n + 1);
    return w;
}

}  // namespace

// A directory does not open without FILE_FLAG_BACKUP_SEMANTICS; pipes,
// consoles and devices open, and their type is asked of the handle. Sharing
// everything leaves the file free for other programs, as on POSIX.
Regular_file::Regular_file(const std::string& name)
{
    const std::wstring w = wide(name);
    if (w.empty()) return;
    const HANDLE h = CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return;
    }
    handle = reinterpret_cast<std::intptr_t>(h);
}

Regular_file::~Regular_file()
{
    if (is_open()) CloseHandle(as_handle(handle));
}

std::optional<std::size_t> Regular_file::read(std::span<unsigned char> into)
{
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(into.size(), 1u << 30));
    DWORD got = 0;
    if (!ReadFile(as_handle(handle), into.data(), wanted, &got, nullptr)) return std::nullopt;
    return got;
}

void set_environment(const char* name, const char* value)
{
    // An empty value removes the variable.
    _putenv_s(name, value ? value : "");
}

// To a console the C library writes an unbuffered stream byte by byte, and
// the console decodes each write on its own, so a letter of two UTF-8 bytes
// would show as two wrong signs: buffered, each flushed message reaches it in
// one write.
void keep_standard_output_bytes()
{
    _setmode(_fileno(stdout), _O_BINARY);
    DWORD mode = 0;
    if (!GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) return;
    SetConsoleOutputCP(CP_UTF8);
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 12);
}

bool asks_for_painting(const void* system_event)
{
    return system_event && static_cast<const MSG*>(system_event)->message == WM_PAINT;
}

void finish_drawing()
{
    GdiFlush();
}

void open_display_at_once()
{
    fl_open_display();
}

}  // namespace Graph_lib::Platform

#else
// ---- POSIX and X11 ----

#include "Toolkit_compat.h"

#include <FL/Fl.H>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Graph_lib::Platform {

namespace {

// The toolkit's own handlers, which a program that opens the display for
// FLTK 1.3 installs itself: an X error is a warning, a lost connection fatal.
int warn_of_x_error(Display* d, XErrorEvent* e)
{
    char request[128], name[128], text[128];
    std::snprintf(request, sizeof request, "XRequest.%d", e->request_code);
    XGetErrorDatabaseText(d, "", request, request, name, sizeof name);
    XGetErrorText(d, e->error_code, text, sizeof text);
    Fl::warning("%s: %s 0x%lx", name, text, e->resourceid);
    return 0;
}

int end_on_lost_connection(Display*)
{
    Fl::fatal("X I/O error");
    return 0;
}

// Every atom either toolkit version interns as it opens the display and
// shows its first window (Xlib names the window's locale), asked for in one
// request and one wait for all the replies.
void intern_toolkit_atoms(Display* d)
{
    static const char* const names[] = {
        "WM_DELETE_WINDOW", "WM_PROTOCOLS", "_MOTIF_WM_HINTS", "TARGETS", "CLIPBOARD", "TIMESTAMP",
        "PRIMARY_TIMESTAMP", "CLIPBOARD_TIMESTAMP", "XdndAware", "XdndSelection", "XdndEnter",
        "XdndTypeList", "XdndPosition", "XdndLeave", "XdndDrop", "XdndStatus", "XdndActionCopy",
        "XdndFinished", "text/uri-list", "text/plain;charset=UTF-8", "text/plain;charset=utf-8",
        "text/plain", "TEXT", "COMPOUND_TEXT", "UTF8_STRING", "image/bmp", "image/png", "INCR",
        "_NET_WM_PID", "_NET_WM_NAME", "_NET_WM_ICON_NAME", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_STATE",
        "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
        "_NET_WM_FULLSCREEN_MONITORS", "_NET_WORKAREA", "_NET_WM_ICON", "_NET_ACTIVE_WINDOW",
        "WM_LOCALE_NAME",
    };
    Atom atoms[std::size(names)];
    XInternAtoms(d, const_cast<char**>(names), static_cast<int>(std::size(names)), False, atoms);
}

}  // namespace

// Without O_NONBLOCK, opening a FIFO waits for a writer; O_NOCTTY keeps a
// terminal from becoming the program's.
Regular_file::Regular_file(const std::string& name)
{
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (fd < 0) return;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return;
    }
    handle = fd;
}

Regular_file::~Regular_file()
{
    if (is_open()) close(static_cast<int>(handle));
}

std::optional<std::size_t> Regular_file::read(std::span<unsigned char> into)
{
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(handle), into.data(), into.size());
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) return std::nullopt;
    }
}

void set_environment(const char* name, const char* value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

void keep_standard_output_bytes() {}

bool asks_for_painting(const void* system_event)
{
    return system_event && static_cast<const XEvent*>(system_event)->type == Expose;
}

void finish_drawing()
{
    XSync(fl_display, False);
}

// As fl_open_display() does, failing with the toolkit's message. A toolkit
// that has taken a Wayland compositor opens no X display.
void open_display_at_once()
{
    if (fl_display) return;
    if (Toolkit::backend() == Toolkit::Backend::wayland) return open_display();
    if (!Toolkit::sets_up_a_given_display()) {
        std::setlocale(LC_CTYPE, "");
        XSetLocaleModifiers("");
        XSetIOErrorHandler(end_on_lost_connection);
        XSetErrorHandler(warn_of_x_error);
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) Fl::fatal("Can't open display: %s", XDisplayName(nullptr));
    intern_toolkit_atoms(d);
    Toolkit::use_display(d);
}

}  // namespace Graph_lib::Platform

#endif
// ---- Both ----

#include <cstdlib>

namespace Graph_lib::Platform {

Environment_override::Environment_override(const char* name, const char* value) : name(name)
{
    if (const char* old = std::getenv(name)) saved = old;
    set_environment(name, value);
}

Environment_override::~Environment_override()
{
    set_environment(name, saved ? saved->c_str() : nullptr);
}

void open_display()
{
    fl_open_display();
}

}  // namespace Graph_lib::Platform
