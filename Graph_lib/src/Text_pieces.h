// Text_pieces: the most text the toolkit is handed at once, and a line of any length drawn so.
#pragma once

#include <cstddef>
#include <string_view>

namespace Graph_lib {

// The most bytes of text the layer hands the toolkit in one drawing call, one
// label or one window title.
constexpr std::size_t max_piece_bytes = 1024;

// Whether the toolkit can be handed s whole.
inline bool is_one_piece(std::string_view s)
{
    return s.size() <= max_piece_bytes;
}

// The start of s the toolkit can be handed: all of s when it has at most
// max_piece_bytes bytes, else its first max_piece_bytes bytes less those of a
// UTF-8 character cut there (at most three).
std::string_view first_piece(std::string_view s);

// Draws text, up to its first NUL, in the current font with its baseline's
// left end at (x, y): a text of one piece in one fl_draw(text, x, y), exactly;
// a longer one in pieces placed end to end at their measured widths, as far as
// any window reaches, leaving out those wholly left of x = 0.
void draw_line(const char* text, int x, int y);

}  // namespace Graph_lib
