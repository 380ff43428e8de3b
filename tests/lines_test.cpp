// Tests of the straight-edged shapes: their drawing calls, Polygon's refusals
// and the two intersection helpers.
#include <gtest/gtest.h>

#include "Lines.h"
#include "drawing_colors.h"
#include "error_of.h"
#include "printers.h"
#include "recording_driver.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace Graph_lib;

using namespace drawing_colors;

// A shape's points and colours, and the calls its draw_lines must make.
struct Case {
    const char* name;
    std::vector<Point> points;
    Color line;
    Color fill;
    // In order, colour changes included; an empty list means the toolkit must not be called at
    // all.
    Calls calls;
};

// What draw_lines of an S, made from args and then given the case's points
// (unchecked) and colours, asks of the toolkit.
template <class S, class... Args>
Calls drawing(const Case& k, Args... args)
{
    // With no args this still defines a value-initialized S: an empty pack does not turn it into a
    // function declaration.
    S s(args...);
    // The cast reaches the one-point add of Shape, which Lines hides with its two-point add and
    // Polygon with its checking one.
    for (Point p : k.points) static_cast<Shape&>(s).add(p);
    s.set_color(k.line);
    s.set_fill_color(k.fill);
    // Made after the shape is set up, so that the record holds only what draw_lines asks for.
    Recording_driver rec;
    s.draw_lines();
    return rec.calls();
}

const std::vector<Point> triangle{{0, 0}, {100, 0}, {100, 100}};
// Each corner is given once, with no vertex to return to the first: six calls in all, starting
// with the fill colour.
const Calls triangle_fill{"color 216",     "begin_complex_polygon", "vertex 0 0",
                          "vertex 100 0",  "vertex 100 100",        "end_complex_polygon"};

// Takes the first list by value, so the shared constants passed to it stay as they are.
Calls joined(Calls a, const Calls& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Lines, PairsOfPointsAreSegmentsAndAreNeverFilled)
{
    // Every case has a fill colour, yet no fill call is expected. An odd last point is left out:
    // of three points, only the first two make a segment.
    const Case cases[] = {
        {"three points: one segment", {{0, 0}, {10, 0}, {20, 5}}, ink, paint, {"line 0 0 10 0"}},
        {"four points: two unconnected segments",
         {{0, 0}, {10, 0}, {20, 5}, {30, 5}},
         ink,
         paint,
         {"line 0 0 10 0", "line 20 5 30 5"}},
        {"one point", {{0, 0}}, ink, paint, {}},
        {"invisible line colour", {{0, 0}, {10, 0}}, hidden_ink, paint, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(drawing<Lines>(k), k.calls);
    }
}

TEST(Lines, AddAppendsBothEnds)
{
    Lines l;
    l.add({1, 2}, {3, 4});
    ASSERT_EQ(l.number_of_points(), 2);
    EXPECT_EQ(l.point(0), Point(1, 2));
    EXPECT_EQ(l.point(1), Point(3, 4));
}

TEST(Open_polyline, FillsTheEnclosedAreaAndKeepsTheOutlineOpen)
{
    const Calls open_lines{"line 0 0 100 0", "line 100 0 100 100"};
    // A fill puts the line colour back before the outline, so the second case expects 6 fill
    // calls, 1 colour call and 2 lines. With an invisible line colour the colour is still put
    // back, as 60, but no line follows.
    const Case cases[] = {
        {"outline only", triangle, ink, no_paint, open_lines},
        {"filled and outlined", triangle, ink, paint,
         joined(joined(triangle_fill, {"color 88"}), open_lines)},
        {"filled, invisible line colour", triangle, hidden_ink, paint,
         joined(triangle_fill, {"color 60"})},
        {"one point", {{5, 5}}, ink, no_paint, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(drawing<Open_polyline>(k), k.calls);
    }
}

TEST(Closed_polyline, ClosesFromTheLastPointToTheFirst)
{
    // The third segment, from (100, 100) to (0, 0), is what sets this shape apart from the open
    // one.
    const Calls closed_lines{"line 0 0 100 0", "line 100 0 100 100", "line 100 100 0 0"};
    const Case cases[] = {
        {"outline", triangle, ink, no_paint, closed_lines},
        {"filled and outlined", triangle, ink, paint,
         joined(joined(triangle_fill, {"color 88"}), closed_lines)},
        {"invisible line colour", triangle, hidden_ink, no_paint, {}},
        {"one point: a segment to itself", {{5, 5}}, ink, no_paint, {"line 5 5 5 5"}},
        // There is no last point to close from: nothing is drawn, nothing raised.
        {"no points", {}, ink, no_paint, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(drawing<Closed_polyline>(k), k.calls);
    }
}

TEST(Polygon, AcceptsSimpleChains)
{
    struct Accepted {
        const char* name;
        std::vector<Point> points;
    };
    // In the second case the closing edge from (200, 50) to (0, 0) would cross the edge at x = 100
    // at y = 25, and the chain is still accepted. In the last, the sides are 4294967295 long: too
    // much for an int, and the product of two of them is too much for a signed 64-bit integer.
    const Accepted cases[] = {
        {"square", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
        {"closing edge is not tested", {{0, 0}, {100, 0}, {100, 100}, {200, 50}}},
        {"second point equal to the first", {{0, 0}, {0, 0}}},
        // Its edges' cross product is -1: rounded to double it looked like 0.
        {"nearly straight at large coordinates",
         {{-1836311903, -1134903170}, {0, 0}, {1134903170, 701408733}}},
        {"corners at the int limits",
         {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}}},
    };
    for (const Accepted& k : cases) {
        SCOPED_TRACE(k.name);
        Polygon poly;
        // An empty string from error_of means that add raised nothing.
        for (Point p : k.points) EXPECT_EQ(error_of([&] { poly.add(p); }), "");
        EXPECT_EQ(poly.number_of_points(), int(k.points.size()));
    }
}

TEST(Polygon, RefusesABadPointAndStaysUnchanged)
{
    const char* const equal = "polygon point equal to previous point";
    const char* const straight = "two polygon points lie in a straight line";
    const char* const crossing = "intersect in polygon";
    // Its last edge runs back along y = 0, towards the first edge.
    const std::vector<Point> hook{{0, 0}, {100, 0}, {100, 100}, {-50, 100}, {-50, 0}};
    // Earlier edges: (0, 0)-(100, 0), the middle (100, 0)-(100, 100), the
    // last earlier (100, 100)-(50, 100); the previous edge ends at (50, 20).
    const std::vector<Point> spiral{{0, 0}, {100, 0}, {100, 100}, {50, 100}, {50, 20}};
    struct Refused {
        const char* name;
        std::vector<Point> before;
        Point refused;
        const char* message;
    };
    // Equality must be tested before straightness: a repeated point makes an edge of length zero,
    // whose cross product with any other edge is 0, so it would otherwise be reported as straight.
    // That zero is also why (5, 7) is refused after a repeated first point. For a plain crossing,
    // the edge from (100, 100) to (50, -50) passes y = 0 at x = 66.7, inside the first edge.
    const Refused cases[] = {
        {"continues the previous edge", {{0, 0}, {100, 0}}, {200, 0}, straight},
        {"turns back over the previous edge", {{0, 0}, {100, 0}}, {50, 0}, straight},
        {"equals the previous point", {{0, 0}, {100, 0}}, {100, 0}, equal},
        {"after a repeated first point", {{0, 0}, {0, 0}}, {5, 7}, straight},
        {"repeats the repeated first point", {{0, 0}, {0, 0}}, {0, 0}, equal},
        {"crosses the first edge", triangle, {50, -50}, crossing},
        {"touches the first edge", triangle, {50, 0}, crossing},
        {"returns to the start", triangle, {0, 0}, crossing},
        {"overlaps the first edge on its line", hook, {50, 0}, crossing},
        {"meets the first edge end to end on its line", hook, {0, 0}, crossing},
        {"crosses a middle edge", spiral, {150, 50}, crossing},
        {"touches a middle edge", spiral, {100, 60}, crossing},
        {"crosses the last earlier edge", spiral, {75, 150}, crossing},
        {"touches the last earlier edge", spiral, {75, 100}, crossing},
        {"straight at the int limits", {{INT_MIN, INT_MIN}, {0, 0}}, {INT_MAX, INT_MAX}, straight},
        {"turns back over the previous edge at the int limits",
         {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}}, {INT_MIN, INT_MAX}, straight},
    };
    for (const Refused& k : cases) {
        SCOPED_TRACE(k.name);
        Polygon poly;
        for (Point p : k.before) poly.add(p);
        EXPECT_EQ(error_of([&] { poly.add(k.refused); }), k.message);
        // Stops the test on a wrong count, since the loop below would index past the end of the
        // case's points if there were more.
        ASSERT_EQ(poly.number_of_points(), int(k.before.size()));
        for (int i = 0; i < poly.number_of_points(); ++i) EXPECT_EQ(poly.point(i), k.before[i]);
    }
}

TEST(Polygon, AddingThroughTheBaseIsUnchecked)
{
    Polygon poly;
    // The static type picks the add, so this reference bypasses Polygon's checks; through poly
    // itself the third point would be refused as lying in a straight line.
    Closed_polyline& base = poly;
    for (Point p : {Point{0, 0}, Point{100, 0}, Point{200, 0}}) base.add(p);
    EXPECT_EQ(poly.number_of_points(), 3);
}

TEST(Polygon, DrawsAsAClosedPolylineFromThreePoints)
{
    // The case's own list of calls stays empty because the two shapes are compared with each other
    // instead.
    const Case k{"triangle", triangle, ink, no_paint, {}};
    EXPECT_EQ(drawing<Polygon>(k), drawing<Closed_polyline>(k));
    // Guards against both shapes agreeing by drawing nothing: a triangle's outline is three lines.
    EXPECT_EQ(drawing<Polygon>(k).size(), 3u);
}

TEST(Polygon, DrawingFewerThanThreePointsFailsWhateverTheColours)
{
    // No points at all, and two, the largest number that is still too few.
    for (int n : {0, 2}) {
        SCOPED_TRACE(n);
        Polygon poly;
        for (int i = 0; i < n; ++i) poly.add({i, 2 * i});
        // With an invisible line there would be nothing to outline, so the error shows that points
        // are counted before colours are looked at.
        poly.set_color(hidden_ink);
        Recording_driver rec;
        EXPECT_EQ(error_of([&] { poly.draw_lines(); }), "less than 3 points in a Polygon");
        EXPECT_EQ(rec.calls(), Calls{});
    }
}

TEST(Rectangle, FillAndOutlineShareTheBox)
{
    // The cases need no points, as the constructor supplies the corner. Colour 88 comes twice when
    // filled and outlined: once to put the line colour back after the fill, once for the outline,
    // which sets its own colour as the second case shows.
    const Case cases[] = {
        {"filled and outlined", {}, ink, paint,
         {"color 216", "rectf 10 20 30 40", "color 88", "color 88", "rect 10 20 30 40"}},
        {"outline only", {}, ink, no_paint, {"color 88", "rect 10 20 30 40"}},
        {"fill only", {}, hidden_ink, paint, {"color 216", "rectf 10 20 30 40", "color 60"}},
        {"neither", {}, hidden_ink, no_paint, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(drawing<Rectangle>(k, Point{10, 20}, 30, 40), k.calls);
    }
}

TEST(Rectangle, TwoCornersGiveTheSize)
{
    // The size is the second corner minus the first: 40 - 10 = 30 wide and 60 - 20 = 40 high; only
    // the first corner is kept as a point.
    Rectangle r({10, 20}, Point{40, 60});
    EXPECT_EQ(r.number_of_points(), 1);
    EXPECT_EQ(r.point(0), Point(10, 20));
    EXPECT_EQ(r.width(), 30);
    EXPECT_EQ(r.height(), 40);
}

TEST(Rectangle, CornersTooFarApartAreRefused)
{
    struct Case {
        const char* name;
        Point a, b;
        const char* message;
    };
    // Each limit is met from both sides. INT_MAX - INT_MIN is 4294967295 and INT_MIN - 1 is one
    // below the smallest int, so both are refused; (INT_MAX - 1) - (-1) is exactly INT_MAX and -1
    // - INT_MAX exactly INT_MIN, so both fit. A negative size is accepted.
    const Case cases[] = {
        {"width beyond int", {INT_MIN, 0}, {INT_MAX, 10}, "rectangle size out of range"},
        {"height beyond int", {0, 1}, {10, INT_MIN}, "rectangle size out of range"},
        {"the widest that fits", {-1, 0}, {INT_MAX - 1, 10}, ""},
        {"the most negative that fits", {INT_MAX, INT_MAX}, {-1, -1}, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(error_of([&] { Rectangle(k.a, k.b); }), k.message);
    }
    const Rectangle widest{Point{-1, 0}, Point{INT_MAX - 1, 10}};
    EXPECT_EQ(widest.width(), INT_MAX);
    EXPECT_EQ(Rectangle(Point{INT_MAX, INT_MAX}, Point{-1, -1}).height(), INT_MIN);
}

TEST(Marked_polyline, MarksCycleAndAreDrawnWhateverTheLineColour)
{
    const std::vector<Point> five{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    struct Marked {
        const char* name;
        std::string marks;
        // Its name stays empty, since the trace uses the outer one.
        Case shape;
    };
    // Each mark is placed 4 left of and 4 below its point, so (10, 20) gives (6, 24). Point i
    // takes mark i modulo the number of marks: five points with "ab" show a, b, a, b, a. At the
    // limits, INT_MIN + 1 - 4 stops at INT_MIN and INT_MAX - 1 + 4 at INT_MAX rather than
    // wrapping.
    const Marked cases[] = {
        {"three marks, two points",
         "xyz",
         {"", {{10, 20}, {30, 25}}, ink, no_paint,
          {"line 10 20 30 25", "text \"x\" 6 24", "text \"y\" 26 29"}}},
        {"two marks, five points",
         "ab",
         {"", five, hidden_ink, no_paint,
          {"text \"a\" -4 4", "text \"b\" 6 4", "text \"a\" 16 4", "text \"b\" 26 4",
           "text \"a\" 36 4"}}},
        {"filled, invisible line colour",
         "o",
         {"", triangle, hidden_ink, paint,
          joined(triangle_fill, {"color 60", "text \"o\" -4 4", "text \"o\" 96 4",
                                 "text \"o\" 96 104"})}},
        {"empty marks become a star", "", {"", {{10, 20}}, ink, no_paint, {"text \"*\" 6 24"}}},
        {"offsets stop at the int limits",
         "m",
         {"", {{INT_MIN + 1, INT_MAX - 1}, {INT_MAX, INT_MIN}}, hidden_ink, no_paint,
          {"text \"m\" -2147483648 2147483647", "text \"m\" 2147483643 -2147483644"}}},
    };
    for (const Marked& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(drawing<Marked_polyline>(k.shape, k.marks), k.shape.calls);
    }
    // The star replaces the empty string in the stored marks, not just while drawing.
    EXPECT_EQ(Marked_polyline("").mark_string(), "*");
}

TEST(Intersections, LineParametersAlongEachLine)
{
    struct Crossing {
        const char* name;
        Point p1, p2, p3, p4;
        bool parallel;
        double u, v;
    };
    // In the second case the lines meet at (2, 0): 2 of 10 along the first gives u = 0.2, and 1 of
    // 4 along the second gives v = 0.25. Parallel lines, coincident ones included, give 0 for
    // both, so the flag must be read before u and v.
    const Crossing cases[] = {
        {"perpendicular", {0, 0}, {10, 0}, {5, -5}, {5, 5}, false, 0.5, 0.5},
        {"u along the first, v along the second", {0, 0}, {10, 0}, {2, -1}, {2, 3}, false, 0.2,
         0.25},
        {"parallel", {0, 0}, {10, 0}, {0, 5}, {10, 5}, true, 0, 0},
        {"coincident", {0, 0}, {10, 0}, {20, 0}, {30, 0}, true, 0, 0},
    };
    for (const Crossing& k : cases) {
        SCOPED_TRACE(k.name);
        // Starts as the opposite of the expected value, so the helper must write the flag in
        // either case.
        bool parallel = !k.parallel;
        auto [u, v] = line_intersect(k.p1, k.p2, k.p3, k.p4, parallel);
        EXPECT_EQ(parallel, k.parallel);
        EXPECT_DOUBLE_EQ(u, k.u);
        EXPECT_DOUBLE_EQ(v, k.v);
    }
}

TEST(Intersections, SegmentsMeetInsideOrAtTheirEnds)
{
    // The result point must keep this value when the segments do not meet.
    const Point untouched{-7, -7};
    struct Meeting {
        const char* name;
        Point p1, p2, p3, p4;
        bool meet;
        Point at;
    };
    // The first pair meets at (1.5, 0.5), which becomes (1, 0). The second meets at (-1.5, -0.5)
    // and gives (-1, 0), where rounding down would give (-2, -1). Ends count as part of a segment,
    // so u = 1 with v = 0 is a meeting, while u = 1.5 or v = -0.25 is not.
    const Meeting cases[] = {
        {"crossing, truncated not rounded", {0, 0}, {3, 1}, {0, 1}, {3, 0}, true, {1, 0}},
        {"truncated toward zero", {0, 0}, {-3, -1}, {0, -1}, {-3, 0}, true, {-1, 0}},
        {"touching ends", {0, 0}, {10, 0}, {10, 0}, {20, 5}, true, {10, 0}},
        {"past the end of the first", {0, 0}, {10, 0}, {15, -5}, {15, 5}, false, untouched},
        {"before the start of the second", {0, 0}, {10, 0}, {5, 1}, {5, 5}, false, untouched},
        {"parallel", {0, 0}, {10, 0}, {0, 5}, {10, 5}, false, untouched},
        // The difference of the ends does not fit an int; the result must still be exact.
        {"extreme coordinates", {-2000000000, 0}, {2000000000, 0}, {0, -5}, {0, 5}, true, {0, 0}},
    };
    for (const Meeting& k : cases) {
        SCOPED_TRACE(k.name);
        Point at = untouched;
        EXPECT_EQ(line_segment_intersect(k.p1, k.p2, k.p3, k.p4, at), k.meet);
        EXPECT_EQ(at, k.at);
    }
}

}  // namespace
