// Toolkit_compat: the FLTK 1.3 and 1.4 answers to reading the drawing state, contrast and scaling.
#include "Toolkit_compat.h"

#include <FL/Fl.H>

namespace Graph_lib::Toolkit {

namespace {

// FLTK 1.3's display driver exists from its static initialisation, with a
// colour that nothing sets until something draws. Giving it the default
// once, here, defines what fl_color() answers. Without a window's graphics
// context FLTK 1.3 only records the colour: no display is opened.
bool has_drawing_state()
{
#if FL_API_VERSION < 10400
    static bool colour_defined = false;
    if (!colour_defined && fl_graphics_driver) {
        fl_color(FL_FOREGROUND_COLOR);
        colour_defined = true;
    }
#endif
    // FLTK 1.4 makes this driver when something first draws.
    return fl_graphics_driver != nullptr;
}

// Defined before main runs, so that a colour the program sets later wins.
[[maybe_unused]] const bool drawing_state_at_start = has_drawing_state();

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

void keep_label_colours()
{
#if FL_API_VERSION >= 10400
    fl_contrast_mode(FL_CONTRAST_LEGACY);
#endif
}

bool scale_screen(int n, float factor)
{
#if FL_API_VERSION >= 10400
    Fl::screen_scale(n, factor);
    return true;
#else
    (void)n;
    (void)factor;
    return false;
#endif
}

}  // namespace Graph_lib::Toolkit
