// Toolkit_compat: the display's atoms, the FLTK 1.4 answers, then the FLTK 1.3 ones, then what both share.
#include "Toolkit_compat.h"

#include "Named_bytes.h"

#include <FL/Fl.H>
#include <FL/Fl_GIF_Image.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/x.H>
#if FL_API_VERSION >= 10400
#include <FL/Fl_Graphics_Driver.H>  // the drawing's scale
#endif

#include <clocale>
#include <cstdio>
#include <iterator>

namespace Graph_lib::Toolkit {

namespace {

// Opens the display named by DISPLAY, failing as the toolkit does.
Display* open_x_display()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d) Fl::fatal("Can't open display: %s", XDisplayName(nullptr));
    return d;
}

// Every atom either toolkit interns as it opens the display and shows its
// first window (Xlib names the window's locale), in one request with one
// wait for all the replies; the toolkit's own XInternAtom calls then find
// them in Xlib's cache instead of waiting for the server once each.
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

// The toolkit sets the locale, the input method's modifiers and its error
// handlers itself, and takes a display it is told of in place of its own.
void open_display_with_atoms_interned()
{
    if (fl_display) return;
    Display* d = open_x_display();
    intern_toolkit_atoms(d);
    fl_x11_use_display(d);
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

namespace {

// The toolkit's own handlers, which fl_open_display(Display*) does not
// install: an X error is a warning, a lost connection is fatal.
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

}  // namespace

float drawing_scale()
{
    return 1;
}

// What fl_open_display() does before it opens the display itself.
void open_display_with_atoms_interned()
{
    if (fl_display) return;
    std::setlocale(LC_CTYPE, "");
    XSetLocaleModifiers("");
    XSetIOErrorHandler(end_on_lost_connection);
    XSetErrorHandler(warn_of_x_error);
    Display* d = open_x_display();
    intern_toolkit_atoms(d);
    fl_open_display(d);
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

}  // namespace Graph_lib::Toolkit
