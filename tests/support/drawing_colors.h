// The colours the drawing tests paint with.
#pragma once

#include "Color.h"

namespace drawing_colors {

inline const Graph_lib::Color ink = Graph_lib::Color::red;    // index 88
inline const Graph_lib::Color paint = Graph_lib::Color::blue;  // index 216
inline const Graph_lib::Color hidden_ink{Graph_lib::Color::dark_green,
                                         Graph_lib::Color::invisible};  // index 60
inline const Graph_lib::Color no_paint = Graph_lib::Color::invisible;

}  // namespace drawing_colors
