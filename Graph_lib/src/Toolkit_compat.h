// Toolkit_compat: everything that differs between FLTK 1.3 and 1.4 that the layer and the game use.
#pragma once

#include <FL/Fl_Image.H>
#include <FL/fl_draw.H>

#include <cstddef>

// What differs, and the answer this layer gives on both toolkits (the tests'
// own differences are in tests/support/test_toolkit.h):
// - The drawing state. FLTK 1.4 makes its graphics driver only when something
//   first draws, so before that there is no current colour or font to read;
//   FLTK 1.3 has its driver from the start, but its colour is never set until
//   something draws, so the layer sets it to FL_FOREGROUND_COLOR once, as the
//   program starts. Where there is no state yet, the readers below answer
//   with defaults both versions share; they never create a display. Once
//   FLTK 1.4 has made its driver, the colour starts as FL_BLACK; FLTK 1.3's
//   starts as FL_FOREGROUND_COLOR (black too, unless Fl::foreground changes).
// - Label contrast. Both draw a label that contrasts too little with its box
//   in black or white instead, but FLTK 1.4 judges contrast by another rule
//   by default, under which red on a pressed grey button turns black.
// - Decoding from memory. FLTK 1.4's JPEG and GIF readers take bytes and
//   their length; FLTK 1.3's GIF reader takes only a file name, and its JPEG
//   reader takes no length (it reads on past the end), so there both readers
//   are given the bytes by name (Platform::Memory_file).
// - Handing over an open display. FLTK 1.3 takes it in fl_open_display(Display*),
//   which sets neither the locale nor the error handlers; FLTK 1.4 is given
//   it in fl_display and then opens the rest itself, as usual.
// - The windowing system. FLTK 1.4 may be built with its Wayland backend as
//   well as X11, and then takes Wayland when it finds a compositor; FLTK 1.3
//   and X11-only builds always use X11.
namespace Graph_lib::Toolkit {

// Where the toolkit shows its windows.
enum class Backend { x11, wayland };

// Whether this build of the toolkit can use a Wayland compositor at all.
bool has_wayland_backend();

// The backend the toolkit uses. Asking makes it choose, as its first drawing
// would, and under Wayland that connects to the compositor.
Backend backend();

// The colour drawing would use now: the toolkit's current colour, or
// FL_FOREGROUND_COLOR while the toolkit has none yet.
Fl_Color current_color();
// The current font and size, or FL_HELVETICA and 0 while there are none yet.
Fl_Font current_font();
Fl_Fontsize current_font_size();

// Labels are judged for contrast by FLTK 1.3's rule on both toolkits, so red
// stays red on a pressed grey button. Call once, before any window draws.
void keep_legacy_label_contrast();

// Pixels per toolkit unit in the drawing now: FLTK 1.4 scales windows by the
// screen's factor, FLTK 1.3 always draws one pixel a unit.
float drawing_scale();

// Whether the toolkit, given a display the program opened, sets up the
// locale, the input method's modifiers and its X error handlers itself, as
// fl_open_display() does; if not, the program does so before opening it.
bool sets_up_a_given_display();
// Has the toolkit take `display`, an X Display* the program opened, and set
// up the rest as fl_open_display() would.
void use_display(void* display);

// A JPEG or GIF picture decoded from size bytes at data, which the caller has
// checked. The JPEG is left unnamed: a named one made from memory joins the
// toolkit's shared images, which would keep it after its owner deleted it.
// Throws what the reader throws (std::bad_alloc), and on FLTK 1.3 what
// Platform::Memory_file throws (std::system_error).
Fl_Image* jpeg_from_memory(const unsigned char* data, std::size_t size);
Fl_Image* gif_from_memory(const char* name, const unsigned char* data, std::size_t size);

}  // namespace Graph_lib::Toolkit
