// Graph shapes: the axis with its notches and label, and the sampled function graph.
#include "Graphs.h"

#include "Coordinates.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Graph_lib {

namespace {

// p shifted by (dx, dy), or "axis out of range" when that leaves int. Every
// int sum fits a long long, so the sums themselves cannot overflow.
Point axis_offset(Point p, long long dx, long long dy)
{
    const char* const message = "axis out of range";
    return Point(checked(p.x + dx, message), checked(p.y + dy, message));
}

}  // namespace

// ---- Axis ----

Axis::Axis(Orientation d, Point origin, int length, int n, std::string label)
    : axis_label(Point(0, 0), std::move(label))
{
    if (length < 0) error("bad axis length");
    if (d != x && d != y) error("z axis not implemented");
    // One pixel along the axis (a y axis runs up the screen), and a notch.
    const Point unit = d == x ? Point(1, 0) : Point(0, -1);
    const Point notch = d == x ? Point(0, -5) : Point(5, 0);
    // Everything is checked before anything is added. Notches lie between
    // the origin and the far end, and their tips share the far tip's
    // shifted coordinate, so these checks cover every point.
    const Point far = axis_offset(origin, 1LL * unit.x * length, 1LL * unit.y * length);
    axis_offset(far, notch.x, notch.y);
    const Point label_at = d == x ? Point(length / 3, axis_offset(origin, 0, 20).y)
                                  : axis_offset(far, -10, -10);
    add(origin);
    add(far);
    if (n >= 2) {
        const int spacing = length / n;
        Point at = origin;
        for (int i = 0; i < n; ++i) {
            at = Point(at.x + unit.x * spacing, at.y + unit.y * spacing);
            notch_lines.add(at, Point(at.x + notch.x, at.y + notch.y));
        }
    }
    axis_label.move(label_at.x, label_at.y);
}

void Axis::draw_lines() const
{
    Shape::draw_lines();
    notch_lines.draw();
    axis_label.draw();
}

void Axis::move(int dx, int dy)
{
    Shape::move(dx, dy);
    notch_lines.move(dx, dy);
    axis_label.move(dx, dy);
}

void Axis::set_color(Color c)
{
    Shape::set_color(c);
    notch_lines.set_color(c);
    axis_label.set_color(c);
}

// ---- Function ----

namespace {

// base + sign * int(scaled), truncated toward zero, or error(message) when
// scaled is not finite or the result does not fit in an int.
int scaled_coordinate(int base, double scaled, int sign, const char* message)
{
    const double whole = std::trunc(scaled);
    // Checked as a double first: converting a value beyond int is undefined.
    // NaN fails both comparisons.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        error(message);
    return checked(base + sign * static_cast<long long>(whole), message);
}

}  // namespace

Function::Function(double (*f)(double), double r1, double r2, Point origin, int count,
                   double xscale, double yscale)
{
    if (r2 - r1 <= 0) error("bad graphing range");
    if (count <= 0) error("non-positive graphing count");
    const double step = (r2 - r1) / count;
    double r = r1;
    for (int i = 0; i < count; ++i) {
        const double v = f(r);
        // Two statements: the argument is checked first, whatever the compiler.
        const int px = scaled_coordinate(origin.x, r * xscale, 1, "function argument out of range");
        add(Point(px, scaled_coordinate(origin.y, v * yscale, -1, "function value out of range")));
        r += step;
    }
}

Function::~Function() = default;

}  // namespace Graph_lib
