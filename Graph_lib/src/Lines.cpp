// Straight-edged shapes and the intersection helpers.
#include "Lines.h"

#include "Coordinates.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

namespace Graph_lib {


// ---- Lines ----

void Lines::add(Point p1, Point p2)
{
    Shape::add(p1);
    Shape::add(p2);
}

void Lines::draw_lines() const
{
    if (!color().visibility()) return;
    for (int i = 1; i < number_of_points(); i += 2)
        fl_line(point(i - 1).x, point(i - 1).y, point(i).x, point(i).y);
}

// ---- Polylines: Open_polyline, Closed_polyline, Polygon ----

void Open_polyline::draw_lines() const
{
    if (fill_color().visibility()) {
        fl_color(fill_color().as_int());
        fl_begin_complex_polygon();
        for (int i = 0; i < number_of_points(); ++i)
            fl_vertex(static_cast<double>(point(i).x), static_cast<double>(point(i).y));
        fl_end_complex_polygon();
        fl_color(color().as_int());
    }
    if (color().visibility()) Shape::draw_lines();
}

void Closed_polyline::draw_lines() const
{
    Open_polyline::draw_lines();
    // Without points there is no last point to close from.
    int n = number_of_points();
    if (color().visibility() && n > 0)
        fl_line(point(n - 1).x, point(n - 1).y, point(0).x, point(0).y);
}

namespace {

// Exact orientation arithmetic for Polygon::add. Differences of ints fit in 33
// bits and their products in 66, so 128 bits hold every cross product exactly,
// where a double would round above 2^53.
__extension__ typedef __int128 Wide;  // a GNU type: no ISO C++ name for it

// The cross product of b - a and c - a: positive when a, b, c turn
// counter-clockwise in mathematical axes, 0 when they lie on one line.
Wide cross(Point a, Point b, Point c)
{
    return (Wide(b.x) - a.x) * (Wide(c.y) - a.y) - (Wide(b.y) - a.y) * (Wide(c.x) - a.x);
}

int sign(Wide v)
{
    return (v > 0) - (v < 0);
}

// The smallest axis-parallel box around a segment.
struct Box {
    int left, right, top, bottom;

    Box(Point a, Point b)
        : left(std::min(a.x, b.x)), right(std::max(a.x, b.x)), top(std::min(a.y, b.y)),
          bottom(std::max(a.y, b.y))
    {
    }

    bool contains(Point c) const
    {
        return left <= c.x && c.x <= right && top <= c.y && c.y <= bottom;
    }

    // Whether the segment a-b lies wholly on one side outside the box.
    bool apart_from(Point a, Point b) const
    {
        return (a.x < left && b.x < left) || (a.x > right && b.x > right) ||
               (a.y < top && b.y < top) || (a.y > bottom && b.y > bottom);
    }
};

// Whether the closed segments a-b and c-d share a point. This is
// line_segment_intersect's answer made exact, and it also counts segments on
// one line that overlap or touch, which that helper calls parallel.
bool segments_meet(Point a, Point b, Point c, Point d)
{
    const int c_side = sign(cross(a, b, c)), d_side = sign(cross(a, b, d));
    const int a_side = sign(cross(c, d, a)), b_side = sign(cross(c, d, b));
    if (c_side * d_side < 0 && a_side * b_side < 0) return true;
    // An end on the other segment's line meets it when it lies within it.
    const Box ab(a, b), cd(c, d);
    return (c_side == 0 && ab.contains(c)) || (d_side == 0 && ab.contains(d)) ||
           (a_side == 0 && cd.contains(a)) || (b_side == 0 && cd.contains(b));
}

}  // namespace

void Polygon::add(Point p)
{
    const int n = number_of_points();
    if (n >= 2) {
        const Point last = point(n - 1);
        if (p == last) error("polygon point equal to previous point");
        if (cross(point(n - 2), last, p) == 0) error("two polygon points lie in a straight line");
        // Edges whose boxes are apart cannot meet; for most edges that
        // comparison is all the work, the products are left for the rest.
        const Box edge(last, p);
        Point from = point(0);
        for (int i = 1; i < n - 1; ++i) {
            const Point to = point(i);
            if (!edge.apart_from(from, to) && segments_meet(last, p, from, to))
                error("intersect in polygon");
            from = to;
        }
    }
    Open_polyline::add(p);
}

void Polygon::draw_lines() const
{
    if (number_of_points() <= 2) error("less than 3 points in a Polygon");
    Closed_polyline::draw_lines();
}

// ---- Rectangle ----

Rectangle::Rectangle(Point xy, int width, int height) : box_height(height), box_width(width)
{
    add(xy);
}

namespace {

// b - a as a size, or "rectangle size out of range" when it does not fit an int.
int extent(int a, int b)
{
    return checked(static_cast<long long>(b) - a, "rectangle size out of range");
}

}  // namespace

Rectangle::Rectangle(Point a, Point b) : box_height(extent(a.y, b.y)), box_width(extent(a.x, b.x))
{
    add(a);
}

void Rectangle::draw_lines() const
{
    Point xy = point(0);
    if (fill_color().visibility()) {
        fl_color(fill_color().as_int());
        fl_rectf(xy.x, xy.y, box_width, box_height);
        fl_color(color().as_int());
    }
    if (color().visibility()) {
        fl_color(color().as_int());
        fl_rect(xy.x, xy.y, box_width, box_height);
    }
}

// ---- Marked_polyline ----

Marked_polyline::Marked_polyline(const std::string& m) : marks(m.empty() ? "*" : m) {}

void Marked_polyline::draw_lines() const
{
    Open_polyline::draw_lines();
    for (int i = 0; i < number_of_points(); ++i)
        draw_mark(point(i), marks[static_cast<size_t>(i) % marks.size()]);
}

void draw_mark(Point xy, char c)
{
    const char text[2] = {c, '\0'};
    const Point at = shifted(xy, -4, 4);
    fl_draw(text, at.x, at.y);
}

// ---- Intersections ----

std::pair<double, double> line_intersect(Point p1, Point p2, Point p3, Point p4, bool& parallel)
{
    double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
    double x3 = p3.x, y3 = p3.y, x4 = p4.x, y4 = p4.y;
    double denominator = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
    if (denominator == 0) {
        parallel = true;
        return {0, 0};
    }
    parallel = false;
    return {((x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3)) / denominator,
            ((x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3)) / denominator};
}

bool line_segment_intersect(Point p1, Point p2, Point p3, Point p4, Point& intersection)
{
    bool parallel = false;
    auto [u, v] = line_intersect(p1, p2, p3, p4, parallel);
    if (v > 1 || v < 0 || u > 1 || parallel || u < 0) return false;
    // The differences are whole numbers; taken wider than int so that extreme
    // coordinates cannot overflow. The point lies on p1-p2, so it fits an int.
    long long dx = static_cast<long long>(p2.x) - p1.x;
    long long dy = static_cast<long long>(p2.y) - p1.y;
    intersection.x = static_cast<int>(std::trunc(p1.x + static_cast<double>(dx) * u));
    intersection.y = static_cast<int>(std::trunc(p1.y + static_cast<double>(dy) * u));
    return true;
}

}  // namespace Graph_lib
