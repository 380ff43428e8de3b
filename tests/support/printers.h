// Printers that make GoogleTest show Points and Colors as values.
#pragma once

#include "Color.h"
#include "Point.h"

#include <ostream>

namespace Graph_lib {

inline void PrintTo(Point p, std::ostream* os)
{
    *os << '(' << p.x << ", " << p.y << ')';
}

inline void PrintTo(const Color& c, std::ostream* os)
{
    *os << "Color(" << c.as_int() << (c.visibility() ? ", visible)" : ", invisible)");
}

}  // namespace Graph_lib
