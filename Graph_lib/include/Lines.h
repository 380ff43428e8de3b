// Straight-edged shapes: Lines, the polylines, Polygon, Rectangle, Marked_polyline,
// and the line and segment intersection helpers.
#pragma once

#include "Shape.h"

#include <string>
#include <utility>

namespace Graph_lib {

// Independent segments, one per pair of points; an odd last point is not
// drawn. Never filled.
class Lines : public Shape {
public:
    Lines() = default;
    // Appends the segment p1-p2.
    void add(Point p1, Point p2);
    void draw_lines() const override;  // the segments, when the line colour is visible
};

// A chain of segments through its points, filled (the toolkit closes the
// outline) when its fill colour is visible. Points are added unchecked.
class Open_polyline : public Shape {
public:
    Open_polyline() = default;
    void add(Point p) { Shape::add(p); }  // appends p, unchecked
    // The fill, then the open chain of segments, each when its colour is visible.
    void draw_lines() const override;
};

// An open polyline with a segment from the last point back to the first.
// With no points it draws nothing.
class Closed_polyline : public Open_polyline {
public:
    Closed_polyline() = default;
    // As an open polyline, then the closing segment when the line colour is visible.
    void draw_lines() const override;
};

// A closed polyline that checks each point it adds. Through error(), add
// refuses a point equal to the last one ("polygon point equal to previous
// point"), one on the line of the previous edge ("two polygon points lie in a
// straight line") and one whose edge shares any point with an earlier edge
// but the previous one ("intersect in polygon"): crossing, touching, or lying
// on the same line and overlapping. A refused point leaves the polygon
// unchanged. The test is add's own, in exact integer arithmetic over the
// whole int range; it does not call line_segment_intersect, which computes in
// double and reports segments on one line as not meeting, so add refuses
// overlaps that the helper passes. The second point and the closing edge are
// never tested, nor are points added through an Open_polyline&. Drawing one
// with fewer than 3 points reports "less than 3 points in a Polygon". Each
// add tests the new edge against all earlier ones: n points cost O(n^2).
class Polygon : public Closed_polyline {
public:
    Polygon() = default;
    // Appends p after the checks above, in their order; the first that fails
    // is reported and the polygon stays as it was. Hides Open_polyline::add.
    void add(Point p);
    // Reports "less than 3 points in a Polygon" below 3 points, whatever the
    // colours; otherwise draws as a closed polyline.
    void draw_lines() const override;
};

// An axis-parallel rectangle: its top-left corner and its size in pixels.
// Filled when the fill colour is visible, outlined when the line colour is,
// both over the same box. Sizes go to the toolkit unchecked; two corners
// whose distance does not fit an int report "rectangle size out of range".
class Rectangle : public Shape {
public:
    // The rectangle with top-left corner xy, width by height pixels.
    Rectangle(Point xy, int width, int height);
    // The rectangle with corners a (top left) and b (bottom right): its size is
    // b - a, negative when b lies left of or above a.
    Rectangle(Point a, Point b);

    int width() const { return box_width; }    // the width in pixels
    int height() const { return box_height; }  // the height in pixels
    // The fill, then the outline, over the same box, each when its colour is visible.
    void draw_lines() const override;

private:
    int box_height;
    int box_width;
};

// An open polyline with a character at each point, taken in turn from the
// marks (point i gets marks[i % size]). An empty string of marks is replaced
// by "*", so there is always a mark to draw. Marks are drawn whatever the line
// colour's visibility, in the toolkit's current font and size.
class Marked_polyline : public Open_polyline {
public:
    // No points yet; marks is copied ("*" when empty).
    explicit Marked_polyline(const std::string& marks);

    // The marks drawn, never empty; valid as long as the shape.
    const std::string& mark_string() const { return marks; }
    // As an open polyline, then the marks, whatever the line colour's visibility.
    void draw_lines() const override;

private:
    std::string marks;
};

// The parameters (u along p1-p2, v along p3-p4) at which the lines through
// p1-p2 and p3-p4 meet; (0, 0) with parallel set when the lines are parallel
// or coincide. Double arithmetic with no tolerance: exact while the products
// of coordinate differences stay below 2^53.
std::pair<double, double> line_intersect(Point p1, Point p2, Point p3, Point p4, bool& parallel);

// Whether the closed segments p1-p2 and p3-p4 meet (touching counts); if so,
// stores the meeting point, truncated toward zero, in intersection. Segments
// on parallel or coincident lines never meet here, even when they overlap.
// Polygon::add does not use it (see Polygon).
bool line_segment_intersect(Point p1, Point p2, Point p3, Point p4, Point& intersection);

// Draws c so that a character about 8 pixels square sits centred on xy, in the
// toolkit's current colour, font and size. Near the int limits the text's
// corner stops at the limit.
void draw_mark(Point xy, char c);

}  // namespace Graph_lib
