// Toolkit_compat: the FLTK 1.4 answers, then the FLTK 1.3 ones, then what both share.
#include "Toolkit_compat.h"

#include "Named_bytes.h"

#include <FL/Fl.H>
#include <FL/Fl_GIF_Image.H>
#include <FL/Fl_JPEG_Image.H>

namespace Graph_lib::Toolkit {

#if FL_API_VERSION >= 10400
// ---- FLTK 1.4 ----

namespace {

// The toolkit makes its graphics driver when something first draws.
bool has_drawing_state()
{
    return fl_graphics_driver != nullptr;
}

}  // namespace

void keep_legacy_label_contrast()
{
    fl_contrast_mode(FL_CONTRAST_LEGACY);
}

void scale_screen(int n, float factor)
{
    Fl::screen_scale(n, factor);
}

int pixel_width(const Fl_Image& img)
{
    return img.data_w();
}

int pixel_height(const Fl_Image& img)
{
    return img.data_h();
}

Fl_Image* jpeg_from_memory(const unsigned char* data, std::size_t size)
{
    return new Fl_JPEG_Image(nullptr, data, static_cast<int>(size));
}

Fl_Image* gif_from_memory(const char* name, const unsigned char* data, std::size_t size)
{
    return new Fl_GIF_Image(name, data, size);
}

#else
// ---- FLTK 1.3 ----

namespace {

// The display driver exists from the toolkit's static initialisation, with a
// colour that nothing sets until something draws. Giving it the default once
// defines what fl_color() answers. Without a window's graphics context the
// toolkit only records the colour: no display is opened.
bool has_drawing_state()
{
    static bool colour_defined = false;
    if (!colour_defined && fl_graphics_driver) {
        fl_color(FL_FOREGROUND_COLOR);
        colour_defined = true;
    }
    return fl_graphics_driver != nullptr;
}

// Before main runs, so that a colour the program sets later wins.
[[maybe_unused]] const bool drawing_state_at_start = has_drawing_state();

}  // namespace

// The only contrast rule this toolkit has.
void keep_legacy_label_contrast() {}

// Screens are not scaled.
void scale_screen(int, float) {}

int pixel_width(const Fl_Image& img)
{
    return img.w();
}

int pixel_height(const Fl_Image& img)
{
    return img.h();
}

namespace {

// The reader takes only a file name, which is gone once it has read.
template <class Reader>
Fl_Image* read_by_name(const unsigned char* data, std::size_t size)
{
    const Named_bytes file({data, size});
    return new Reader(file.name().c_str());
}

}  // namespace

Fl_Image* jpeg_from_memory(const unsigned char* data, std::size_t size)
{
    return read_by_name<Fl_JPEG_Image>(data, size);
}

Fl_Image* gif_from_memory(const char*, const unsigned char* data, std::size_t size)
{
    return read_by_name<Fl_GIF_Image>(data, size);
}

#endif
// ---- Both ----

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
