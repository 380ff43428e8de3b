// Platform: the Windows answers, then the POSIX and X11 ones, then the Wayland compositor's seat.
#include "Platform.h"

#include <FL/Fl_Window.H>
#include <FL/platform.H>

#include <cstdlib>

#ifdef _WIN32
// ---- Windows ----

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace Platform {

void set_environment(const char* name, const char* value)
{
    // An empty value removes the variable.
    _putenv_s(name, value ? value : "");
}

namespace {

UINT console_code_page = 0;

// The console is the user's, and outlives the game (cmd's, say): it gets its
// code page back once the last message has reached it.
void give_back_console_code_page()
{
    std::fflush(stdout);
    SetConsoleOutputCP(console_code_page);
}

// The client area of the window w, in screen coordinates.
RECT client_on_screen(HWND w)
{
    RECT r{};
    GetClientRect(w, &r);
    MapWindowPoints(w, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace

// To a console the C library writes an unbuffered stream byte by byte, and
// the console decodes each write on its own, so a letter of two UTF-8 bytes
// would show as two wrong signs: buffered, each flushed message reaches it in
// one write.
void keep_standard_output_bytes()
{
    _setmode(_fileno(stdout), _O_BINARY);
    DWORD mode = 0;
    if (!GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) return;
    console_code_page = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
    std::atexit(give_back_console_code_page);
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 12);
}

bool asks_for_painting(const void* system_event)
{
    return system_event && static_cast<const MSG*>(system_event)->message == WM_PAINT;
}

// FLTK picks the frame from the size range only as it makes the system's
// window, and Graph_lib::Window shows itself before its owner fixes the size.
// A fixed frame is thinner: rather than work out its width at the window's
// DPI, the window is asked how far its client area moved as the frame
// changed, and its outer edges are moved back by as much.
void fit_frame_to_fixed_size(Fl_Window& win)
{
    const HWND w = win.shown() ? fl_xid(&win) : nullptr;
    if (!w) return;
    const LONG_PTR style = GetWindowLongPtrW(w, GWL_STYLE);
    if (!(style & (WS_THICKFRAME | WS_MAXIMIZEBOX))) return;
    const RECT wanted = client_on_screen(w);
    SetWindowLongPtrW(w, GWL_STYLE, style & ~(WS_THICKFRAME | WS_MAXIMIZEBOX));
    constexpr UINT keep = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    SetWindowPos(w, nullptr, 0, 0, 0, 0, keep | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
    const RECT now = client_on_screen(w);
    RECT outer{};
    GetWindowRect(w, &outer);
    const int left = outer.left + wanted.left - now.left, top = outer.top + wanted.top - now.top;
    const int right = outer.right + wanted.right - now.right, bottom = outer.bottom + wanted.bottom - now.bottom;
    SetWindowPos(w, nullptr, left, top, right - left, bottom - top, keep);
}

void finish_drawing()
{
    GdiFlush();
}

}  // namespace Platform

#else
// ---- POSIX and X11 ----

namespace Platform {

void set_environment(const char* name, const char* value)
{
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

void keep_standard_output_bytes() {}

void fit_frame_to_fixed_size(Fl_Window&) {}

bool asks_for_painting(const void* system_event)
{
    return system_event && static_cast<const XEvent*>(system_event)->type == Expose;
}

void finish_drawing()
{
    XSync(fl_display, False);
}

}  // namespace Platform

#endif

#if FL_API_VERSION >= 10400 && defined(FLTK_USE_WAYLAND)
// ---- A toolkit built for Wayland as well: the compositor's seat ----

#include <wayland-client.h>

#include <cstring>

namespace {

void count_a_seat(void* seats, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, wl_seat_interface.name) == 0) ++*static_cast<int*>(seats);
}

void ignore_a_removal(void*, wl_registry*, uint32_t) {}

// The toolkit tries Wayland when FLTK_BACKEND says "wayland", or says nothing
// and XDG_RUNTIME_DIR is set, connecting as wl_display_connect(nullptr) does;
// the compositor announces its globals, seats among them, on a first roundtrip.
bool seatless_compositor_chosen()
{
    const char* chosen = std::getenv("FLTK_BACKEND");
    if (chosen ? std::strcmp(chosen, "wayland") != 0 : !std::getenv("XDG_RUNTIME_DIR")) return false;
    wl_display* compositor = wl_display_connect(nullptr);
    if (!compositor) return false;
    int seats = 0;
    const wl_registry_listener listener{count_a_seat, ignore_a_removal};
    wl_registry* registry = wl_display_get_registry(compositor);
    wl_registry_add_listener(registry, &listener, &seats);
    wl_display_roundtrip(compositor);
    wl_registry_destroy(registry);
    wl_display_disconnect(compositor);
    return seats == 0;
}

}  // namespace

#else

namespace {

bool seatless_compositor_chosen()
{
    return false;
}

}  // namespace

#endif
// ---- Every system ----

namespace Platform {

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

bool compositor_without_a_seat()
{
    return seatless_compositor_chosen();
}

}  // namespace Platform
