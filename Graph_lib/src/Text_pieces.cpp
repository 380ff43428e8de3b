// Text_pieces: the cut at a character boundary, and a long line drawn piece by piece.
#include "Text_pieces.h"

#include "Toolkit_compat.h"

#include <FL/fl_draw.H>

#include <cmath>

namespace Graph_lib {

namespace {

// A byte that carries on a UTF-8 character: 10xxxxxx.
bool continues_a_character(char c)
{
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

}  // namespace

// Why no more than 1024 bytes go to the toolkit at once:
// - X11, through Xft (FLTK 1.3, and 1.4's X11 build): a text is drawn by one
//   RENDER CompositeGlyphs request, whose length libXrender writes into the
//   core protocol's 16-bit field without BIG-REQUESTS. Past 65535 four-byte
//   units (254,040 glyphs of 8-bit index, 129,024 of 16-bit, 65,016 of
//   32-bit) it wraps: the server answers BadLength and reads the rest of the
//   request as requests of its own, and Xlib, out of step, aborts. 1024
//   glyphs make at most 4.2 KB, within even the 16 KB every X server takes.
// - Cairo and Pango (1.4's Wayland build, under Wayland and X11): cairo
//   splits its glyph requests itself, but Pango lays a text out in int units
//   of 1/1024 pixel, so a line much wider than 2 million pixels garbles
//   (300,000 W's at size 14 do), and laying out megabytes takes seconds at
//   each painting. 1024 characters at the largest size stay near 1 million.
// - Wayland: a window's title goes to the compositor in one message, which
//   libwayland 1.21 holds to 4096 bytes; a longer one ends the program.
// - Windows: GDI's ExtTextOutW is documented to take at most 8192 characters.
// The toolkit draws a label line by line after expanding it (a tab to up to 8
// spaces, a control character to two), so 1024 bytes of a label still make
// at most 8192 glyphs. The toolkit's own text boxes draw at most 1024 bytes
// of a line in the same way.
std::string_view first_piece(std::string_view s)
{
    if (is_one_piece(s)) return s;
    std::size_t end = max_piece_bytes;
    while (end > max_piece_bytes - 3 && continues_a_character(s[end])) --end;
    return s.substr(0, end);
}

// The pieces stop where the pen passes 32767 device pixels, which no window
// reaches: X coordinates have 16 bits (FLTK 1.4 draws no text that starts
// beyond them, and FLTK 1.3's would wrap into view), cairo's images, which
// the toolkit's Wayland windows are drawn in, are no wider, and no screen is
// that wide for a Windows window. Pieces wholly left of the window are only
// measured: on FLTK 1.3 one starting left of -32768 would wrap into view.
// The width the toolkit measures is where it would have put the next glyph
// (kerning and shaping across a cut aside), and the pen is kept in double so
// that the pieces' rounding does not add up.
void draw_line(const char* text, int x, int y)
{
    std::string_view rest(text);
    if (is_one_piece(rest)) return fl_draw(text, x, y);
    const double right = 32767 / Toolkit::drawing_scale();
    for (double pen = x; !rest.empty() && pen < right;) {
        const std::string_view piece = first_piece(rest);
        const int n = static_cast<int>(piece.size());
        const double width = fl_width(piece.data(), n);
        if (pen + width > 0) fl_draw(piece.data(), n, static_cast<int>(std::lround(pen)), y);
        pen += width;
        rest.remove_prefix(piece.size());
    }
}

}  // namespace Graph_lib
