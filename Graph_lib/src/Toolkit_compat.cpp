// Toolkit_compat: the FLTK 1.4 answers, then the FLTK 1.3 ones, then what both
// share; then the backend, with Wayland or X11 only.
#include "Toolkit_compat.h"

#include "Platform.h"

#include <FL/Fl.H>
#include <FL/Fl_GIF_Image.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/platform.H>  // the display
#if FL_API_VERSION >= 10400
#include <FL/Fl_Graphics_Driver.H>  // the drawing's scale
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

// The reader takes only a file name, which is gone once it has read. A
// reader that throws leaves the file it opened open.
template <class Reader>
Fl_Image* read_by_name(const unsigned char* data, std::size_t size)
{
    const Platform::Memory_file file("graph_lib-image", {data, size});
    try {
        return new Reader(file.name().c_str());
    } catch (...) {
        file.close_readers();
        throw;
    }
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

#if FL_API_VERSION >= 10400 && defined(FLTK_USE_WAYLAND)
// ---- The backend: FLTK 1.4 built for Wayland as well as X11 ----

bool has_wayland_backend()
{
    return true;
}

Backend backend()
{
    Fl::screen_driver();
    return fl_wl_display() ? Backend::wayland : Backend::x11;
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

#endif

}  // namespace Graph_lib::Toolkit
