// Point: a position in window pixels, y growing downwards from the top-left corner.
#pragma once

namespace Graph_lib {

// A plain value: x then y. The default is the origin (0, 0), so a Point can
// be declared before it is filled in (line_segment_intersect's result).
struct Point {
    int x = 0;
    int y = 0;

    Point() = default;
    constexpr Point(int xx, int yy) : x(xx), y(yy) {}
};

// Equal exactly when both coordinates are; points have no ordering.
inline bool operator==(Point a, Point b)
{
    return a.x == b.x && a.y == b.y;
}

}  // namespace Graph_lib
