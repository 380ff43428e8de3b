// Toolkit_compat: the FLTK 1.4 answers, then the FLTK 1.3 ones, then what both
// share; then the backend, with Wayland or X11 only.
#include "Toolkit_compat.h"

#include "Named_bytes.h"

#include <FL/Fl.H>
#include <FL/Fl_GIF_Image.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/x.H>  // the display and, in FLTK 1.3, the off-screen images
#if FL_API_VERSION >= 10400
#include <FL/Fl_Graphics_Driver.H>  // the drawing's scale
#endif

#if FL_API_VERSION >= 10400 && defined(FLTK_USE_WAYLAND)
#include "Platform.h"

#include <FL/platform.H>
#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#endif

namespace Graph_lib::Toolkit {

#if FL_API_VERSION >= 10400
// ---- FLTK 1.4 ----

void keep_legacy_label_contrast()
{
    fl_contrast_mode(FL_CONTRAST_LEGACY);
}

Fl_Image* jpeg_from_memory(const unsigned char* data, std::size_t size)
{
    return new Fl_JPEG_Image(nullptr, data, static_cast<int>(size));
}

Fl_Image* gif_from_memory(const char* name, const unsigned char* data, std::size_t size)
{
    return new Fl_GIF_Image(name, data, size);
}

float drawing_scale()
{
    return fl_graphics_driver ? fl_graphics_driver->scale() : 1;
}

// The toolkit sets the locale, the input method's modifiers and its X error
// handlers itself, and takes the display it is given (fl_x11_use_display, on
// X11) in place of opening its own.
bool sets_up_a_given_display()
{
    return true;
}

void use_display(void* display)
{
    fl_display = static_cast<decltype(fl_display)>(display);
    fl_open_display();
}

#else
// ---- FLTK 1.3 ----

namespace {

// The display driver exists from the toolkit's static initialisation, with a
// colour that nothing sets until something draws. Giving it the default
// defines what fl_color() answers; without a window's graphics context the
// toolkit only records the colour, and opens no display. Done before main
// runs, so that a colour the program sets later wins.
bool define_the_colour()
{
    if (fl_graphics_driver) fl_color(FL_FOREGROUND_COLOR);
    return true;
}

[[maybe_unused]] const bool colour_defined = define_the_colour();

// The reader takes only a file name, which is gone once it has read.
template <class Reader>
Fl_Image* read_by_name(const unsigned char* data, std::size_t size)
{
    const Named_bytes file({data, size});
    return new Reader(file.name().c_str());
}

}  // namespace

// The only contrast rule this toolkit has.
void keep_legacy_label_contrast() {}

Fl_Image* jpeg_from_memory(const unsigned char* data, std::size_t size)
{
    return read_by_name<Fl_JPEG_Image>(data, size);
}

Fl_Image* gif_from_memory(const char*, const unsigned char* data, std::size_t size)
{
    return read_by_name<Fl_GIF_Image>(data, size);
}

float drawing_scale()
{
    return 1;
}

// fl_open_display(Display*) leaves the locale, the input method's modifiers
// and the X error handlers to the program.
bool sets_up_a_given_display()
{
    return false;
}

void use_display(void* display)
{
    fl_open_display(static_cast<decltype(fl_display)>(display));
}

#endif
// ---- Both ----

namespace {

// FLTK 1.4 makes its graphics driver when something first draws; FLTK 1.3
// has it from the start.
bool has_drawing_state()
{
    return fl_graphics_driver != nullptr;
}

}  // namespace

Fl_Color current_color()
{
    return has_drawing_state() ? fl_color() : FL_FOREGROUND_COLOR;
}

Fl_Font current_font()
{
    return has_drawing_state() ? fl_font() : FL_HELVETICA;
}

Fl_Fontsize current_font_size()
{
    return has_drawing_state() ? fl_size() : 0;
}

std::uintptr_t box_image(Fl_Boxtype box, int w, int h, Fl_Color c)
{
    const Fl_Offscreen image = fl_create_offscreen(w, h);
    fl_begin_offscreen(image);
    fl_draw_box(box, 0, 0, w, h, c);
    fl_end_offscreen();
    return static_cast<std::uintptr_t>(image);
}

void copy_image(std::uintptr_t image, int x, int y, int w, int h)
{
    fl_copy_offscreen(x, y, w, h, static_cast<Fl_Offscreen>(image), 0, 0);
}

void delete_image(std::uintptr_t image)
{
    fl_delete_offscreen(static_cast<Fl_Offscreen>(image));
}

#if FL_API_VERSION >= 10400 && defined(FLTK_USE_WAYLAND)
// ---- The backend: FLTK 1.4 built for Wayland as well as X11 ----

namespace {

void count_a_seat(void* seats, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, wl_seat_interface.name) == 0) ++*static_cast<int*>(seats);
}

void ignore_a_removal(void*, wl_registry*, uint32_t) {}

// The compositor announces its globals, seats among them, on a first roundtrip.
bool offers_a_seat(wl_display* compositor)
{
    int seats = 0;
    const wl_registry_listener listener{count_a_seat, ignore_a_removal};
    wl_registry* registry = wl_display_get_registry(compositor);
    wl_registry_add_listener(registry, &listener, &seats);
    wl_display_roundtrip(compositor);
    wl_registry_destroy(registry);
    return seats > 0;
}

bool is_set(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

bool has_wayland_backend()
{
    return true;
}

Backend backend()
{
    Fl::screen_driver();
    return fl_wl_display() ? Backend::wayland : Backend::x11;
}

// The toolkit tries Wayland when FLTK_BACKEND says "wayland", or says nothing
// and XDG_RUNTIME_DIR is set, connecting as wl_display_connect(nullptr) does.
bool avoid_a_seatless_compositor()
{
    const char* chosen = std::getenv("FLTK_BACKEND");
    if (chosen ? std::strcmp(chosen, "wayland") != 0 : !std::getenv("XDG_RUNTIME_DIR")) return true;
    wl_display* compositor = wl_display_connect(nullptr);
    if (!compositor) return true;  // the toolkit goes on to X11 itself
    const bool seat = offers_a_seat(compositor);
    wl_display_disconnect(compositor);
    if (seat) return true;
    if (chosen || !is_set("DISPLAY")) return false;
    Platform::set_environment("FLTK_BACKEND", "x11");
    return true;
}

namespace {

// A compose table with no sequences, named by XCOMPOSEFILE while this object
// lives (as the keyboard library reads it): one comment line, since the
// library maps the file, which an empty one cannot be, in a memory file, so
// that nothing is written anywhere. Not copyable.
class No_compose_sequences {
public:
    No_compose_sequences() : file(memfd_create("graph_lib-compose", MFD_CLOEXEC))
    {
        static constexpr char text[] = "# No sequences: the program takes no text.\n";
        if (file >= 0 && write(file, text, sizeof text - 1) == static_cast<ssize_t>(sizeof text - 1))
            named.emplace("XCOMPOSEFILE", ("/proc/self/fd/" + std::to_string(file)).c_str());
    }
    No_compose_sequences(const No_compose_sequences&) = delete;
    No_compose_sequences& operator=(const No_compose_sequences&) = delete;
    ~No_compose_sequences()
    {
        named.reset();
        if (file >= 0) close(file);
    }

private:
    int file;
    std::optional<Platform::Environment_override> named;
};

}  // namespace

void open_display_without_compose_sequences(void (*open_display)())
{
    if (backend() != Backend::wayland) return open_display();
    const No_compose_sequences none;
    open_display();
}

#else
// ---- The backend: X11 only ----

bool has_wayland_backend()
{
    return false;
}

Backend backend()
{
    return Backend::x11;
}

bool avoid_a_seatless_compositor()
{
    return true;
}

void open_display_without_compose_sequences(void (*open_display)())
{
    open_display();
}

#endif

}  // namespace Graph_lib::Toolkit
