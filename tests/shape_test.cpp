// Tests of Shape: its defaults, the drawing discipline of draw(), the default
// open polyline, move and the checked point access.
#include <gtest/gtest.h>

#include "Shape.h"
#include "printers.h"
#include "recording_driver.h"

#include <FL/fl_draw.H>

#include <climits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Graph_lib::Color;
using Graph_lib::Line_style;
using Graph_lib::Point;
using Graph_lib::Shape;

// Checks Shape from outside: at compile time that it cannot be copied, at run time its defaults,
// draw(), move() and point(). The table tests build a fresh Shape for each row, so no row inherits
// points or style from another. Where drawing state matters, a Recording_driver stands in for the
// toolkit's driver, and the expected text is compared with its log.
static_assert(!std::is_copy_constructible_v<Shape>);
static_assert(!std::is_copy_assignable_v<Shape>);

Shape& with_points(Shape& s, const std::vector<Point>& points)
{
    for (Point p : points) s.add(p);
    return s;
}

TEST(Shape, DefaultsTakeTheToolkitColourOfTheMoment)
{
    Recording_driver rec;
    // Two colours, so a default fixed to one value fails in at least one pass.
    for (Color::Color_type current : {Color::dark_green, Color::blue}) {
        SCOPED_TRACE(int(current));
        // Must come before the Shape is built: the colour current at construction is the one
        // expected as its line colour.
        fl_color(current);
        Shape s;
        EXPECT_EQ(s.color(), Color(current));
        EXPECT_EQ(s.style().style(), FL_SOLID);
        EXPECT_EQ(s.style().width(), 0);
        EXPECT_EQ(s.fill_color(), Color(Color::invisible));
        EXPECT_EQ(s.fill_color().as_int(), 0);
        EXPECT_EQ(s.number_of_points(), 0);
    }
}

// The colour is set to the line colour's index even when it is invisible, the
// style is reset rather than restored, and the colour before comes back.
TEST(Shape, DrawInstallsColourAndStyleThenRestoresColourAndResetsStyle)
{
    struct Case {
        const char* name;
        std::vector<Point> points;
        Color line;
        std::vector<std::string> lines;
    };
    // Keeps the index of dark_green although invisible, so draw() must still set that colour while
    // drawing no line.
    const Color hidden(Color::dark_green, Color::invisible);
    const Case cases[] = {
        {"no points", {}, Color::red, {}},
        {"one point", {{5, 5}}, Color::red, {}},
        {"three points: two segments, no closing one",
         {{0, 0}, {10, 10}, {20, 0}},
         Color::red,
         {"line 0 0 10 10", "line 10 10 20 0"}},
        {"invisible line colour", {{0, 0}, {10, 10}, {20, 0}}, hidden, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Shape s;
        with_points(s, k.points);
        s.set_color(k.line);
        s.set_style(Line_style(Line_style::dash, 2));
        Recording_driver rec;
        // A known state to come back to, unlike anything the shape uses. A dotted style of width 3
        // tells a reset, "line_style 0 0", from a restore, which would log "line_style 2 3".
        fl_color(FL_BLUE);
        fl_line_style(FL_DOT, 3);
        // Drops the two set-up calls, so the log holds only what draw() does.
        rec.clear();

        s.draw();

        std::vector<std::string> expected{"color " + std::to_string(k.line.as_int()),
                                          "line_style 1 2"};
        expected.insert(expected.end(), k.lines.begin(), k.lines.end());
        expected.insert(expected.end(), {"color 216", "line_style 0 0"});
        EXPECT_EQ(rec.calls(), expected);
        // Works because the recording driver also stores each colour it logs.
        EXPECT_EQ(fl_color(), FL_BLUE);
    }
}

TEST(Shape, MoveShiftsEveryPoint)
{
    Shape s;
    with_points(s, {{0, 0}, {10, 10}});
    s.move(5, -3);
    EXPECT_EQ(s.point(0), Point(5, -3));
    EXPECT_EQ(s.point(1), Point(15, 7));
}

// Coordinates stop at the limit where a plain int sum would overflow: INT_MAX - 1 moved by 5 stays
// at INT_MAX. A sum that fits is exact, even with extreme terms: INT_MAX + INT_MIN is -1.
TEST(Shape, MoveStopsAtTheIntLimits)
{
    struct Case {
        const char* name;
        Point from;
        int dx, dy;
        Point to;
    };
    const Case cases[] = {
        {"just past the largest and the smallest", {INT_MAX - 1, INT_MIN + 1}, 5, -5,
         {INT_MAX, INT_MIN}},
        {"the whole range at once", {-1, 1}, INT_MIN, INT_MAX, {INT_MIN, INT_MAX}},
        {"from one limit to the other", {INT_MAX, INT_MIN}, INT_MIN, INT_MAX, {-1, -1}},
        {"back from a limit", {INT_MAX, INT_MAX}, -10, -10, {INT_MAX - 10, INT_MAX - 10}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Shape s;
        s.add(k.from);
        s.move(k.dx, k.dy);
        EXPECT_EQ(s.point(0), k.to);
    }
}

TEST(Shape, PointOutsideTheListRaisesRangeError)
{
    Shape s;
    with_points(s, {{1, 2}, {3, 4}});
    // The nearest indexes outside a list of two points, one on each side.
    for (int index : {-1, 2}) {
        SCOPED_TRACE(index);
        try {
            s.point(index);
            ADD_FAILURE() << "no Range_error";
        } catch (const Range_error& e) {
            EXPECT_EQ(e.index, index);
        }
    }
    EXPECT_EQ(s.point(1), Point(3, 4));
}

}  // namespace
