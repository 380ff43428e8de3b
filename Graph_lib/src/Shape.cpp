// Shape: defaults, the drawing discipline and the default open polyline.
#include "Shape.h"

#include "Coordinates.h"
#include "Toolkit_compat.h"

#include <FL/fl_draw.H>

namespace Graph_lib {

// The header names the toolkit's line styles by number.
static_assert(int{Line_style::solid} == FL_SOLID && int{Line_style::dash} == FL_DASH &&
              int{Line_style::dot} == FL_DOT && int{Line_style::dashdot} == FL_DASHDOT &&
              int{Line_style::dashdotdot} == FL_DASHDOTDOT);

Shape::Shape()
    : line_color(static_cast<int>(Toolkit::current_color())), line_style(0), fill(Color::invisible)
{
}

Shape::~Shape() = default;

void Shape::draw() const
{
    Fl_Color old = fl_color();
    fl_color(line_color.as_int());
    fl_line_style(line_style.style(), line_style.width(), nullptr);
    draw_lines();
    fl_color(old);
    // The previous style is not known to the toolkit's callers, so the
    // neutral one is left behind.
    fl_line_style(0, 0, nullptr);
}

void Shape::draw_lines() const
{
    if (!color().visibility()) return;
    for (int i = 1; i < number_of_points(); ++i)
        fl_line(point(i - 1).x, point(i - 1).y, point(i).x, point(i).y);
}

void Shape::move(int dx, int dy)
{
    for (Point& p : points) p = shifted(p, dx, dy);
}

void Shape::add(Point p)
{
    points.push_back(p);
}

}  // namespace Graph_lib
