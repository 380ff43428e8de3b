// Straight-edged shapes and the intersection helpers.
#include "Lines.h"

#include <FL/fl_draw.H>

#include <cmath>

namespace Graph_lib {

namespace {

bool visible(Color c)
{
    return c.visibility() != 0;
}

}  // namespace

// ---- Lines ----

void Lines::add(Point p1, Point p2)
{
    Shape::add(p1);
    Shape::add(p2);
}

void Lines::draw_lines() const
{
    if (!visible(color())) return;
    for (int i = 1; i < number_of_points(); i += 2)
        fl_line(point(i - 1).x, point(i - 1).y, point(i).x, point(i).y);
}

// ---- Polylines: Open_polyline, Closed_polyline, Polygon ----

void Open_polyline::draw_lines() const
{
    if (visible(fill_color())) {
        fl_color(fill_color().as_int());
        fl_begin_complex_polygon();
        for (int i = 0; i < number_of_points(); ++i)
            fl_vertex(static_cast<double>(point(i).x), static_cast<double>(point(i).y));
        fl_end_complex_polygon();
        fl_color(color().as_int());
    }
    if (visible(color())) Shape::draw_lines();
}

void Closed_polyline::draw_lines() const
{
    Open_polyline::draw_lines();
    // Without points there is no last point to close from.
    int n = number_of_points();
    if (visible(color()) && n > 0)
        fl_line(point(n - 1).x, point(n - 1).y, point(0).x, point(0).y);
}

void Polygon::add(Point p)
{
    int n = number_of_points();
    if (n >= 2) {
        Point last = point(n - 1);
        if (p == last) error("polygon point equal to previous point");
        bool parallel = false;
        line_intersect(last, p, point(n - 2), last, parallel);
        if (parallel) error("two polygon points lie in a straight line");
    }
    Point ignored;
    for (int i = 1; i < n - 1; ++i)
        if (line_segment_intersect(point(n - 1), p, point(i - 1), point(i), ignored))
            error("intersect in polygon");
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

Rectangle::Rectangle(Point a, Point b) : box_height(b.y - a.y), box_width(b.x - a.x)
{
    add(a);
}

void Rectangle::draw_lines() const
{
    Point xy = point(0);
    if (visible(fill_color())) {
        fl_color(fill_color().as_int());
        fl_rectf(xy.x, xy.y, box_width, box_height);
        fl_color(color().as_int());
    }
    if (visible(color())) {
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
    fl_draw(text, xy.x - 4, xy.y + 4);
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
