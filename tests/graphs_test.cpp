// Tests of Axis and Function: their points, drawing calls, refusals and colours.
#include <gtest/gtest.h>

#include "Graphs.h"
#include "error_of.h"
#include "printers.h"
#include "recording_driver.h"

#include <FL/fl_draw.H>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace Graph_lib;

constexpr int int_max = std::numeric_limits<int>::max();
constexpr int int_min = std::numeric_limits<int>::min();

// Neither type may be copied; making one copyable stops the build here.
static_assert(!std::is_copy_constructible_v<Axis>);
static_assert(!std::is_copy_constructible_v<Function>);

// The lines and texts an axis draws.
Calls geometry(const Axis& a)
{
    // Must exist before draw() to catch its calls. Colour, line style and font calls are filtered
    // out, so these tests look at positions alone.
    Recording_driver rec;
    a.draw();
    return rec.calls_of({"line", "text"});
}

// ---- Axis ----

TEST(Axis, NotchesAndLabelSitWhereTheLengthSays)
{
    struct Case {
        const char* name;
        Axis::Orientation d;
        Point origin;
        int length;
        int notches;
        Calls calls;  // the axis line, the notches, then the label
    };
    // Notches are length / count pixels apart in whole numbers and 5 long: 100 / 3 gives 33, so
    // the last of three stands at 99. A y axis runs upwards, from 400 to 100. The x label is
    // placed at length / 3, whatever the origin's x, and 20 below the line; the y label is 10 left
    // of and 10 above the far end. Fewer than two notches draw none.
    const Case cases[] = {
        {"x axis, 10 notches", Axis::x, {50, 200}, 300, 10,
         {"line 50 200 350 200", "line 80 200 80 195", "line 110 200 110 195",
          "line 140 200 140 195", "line 170 200 170 195", "line 200 200 200 195",
          "line 230 200 230 195", "line 260 200 260 195", "line 290 200 290 195",
          "line 320 200 320 195", "line 350 200 350 195", "text \"t\" 100 220"}},
        {"y axis, 10 notches", Axis::y, {50, 400}, 300, 10,
         {"line 50 400 50 100", "line 50 370 55 370", "line 50 340 55 340", "line 50 310 55 310",
          "line 50 280 55 280", "line 50 250 55 250", "line 50 220 55 220", "line 50 190 55 190",
          "line 50 160 55 160", "line 50 130 55 130", "line 50 100 55 100",
          "text \"t\" 40 90"}},
        {"3 notches fall a pixel short", Axis::x, {0, 50}, 100, 3,
         {"line 0 50 100 50", "line 33 50 33 45", "line 66 50 66 45", "line 99 50 99 45",
          "text \"t\" 33 70"}},
        {"1 notch is none", Axis::x, {10, 50}, 100, 1, {"line 10 50 110 50", "text \"t\" 33 70"}},
        {"0 notches", Axis::y, {10, 150}, 100, 0, {"line 10 150 10 50", "text \"t\" 0 40"}},
        {"negative notches", Axis::x, {10, 50}, 100, -4, {"line 10 50 110 50", "text \"t\" 33 70"}},
        {"length 0 stacks notches at the origin", Axis::x, {10, 50}, 0, 2,
         {"line 10 50 10 50", "line 10 50 10 45", "line 10 50 10 45", "text \"t\" 0 70"}},
        {"far end at the largest int", Axis::x, {int_max - 100, 50}, 100, 2,
         {"line 2147483547 50 2147483647 50", "line 2147483597 50 2147483597 45",
          "line 2147483647 50 2147483647 45", "text \"t\" 33 70"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Axis a(k.d, k.origin, k.length, k.notches, "t");
        // The axis's own points are its two ends; the notches are held in a shape of their own.
        EXPECT_EQ(a.number_of_points(), 2);
        EXPECT_EQ(geometry(a), k.calls);
    }
}

TEST(Axis, RefusesBadLengthsAndDirectionsInOrder)
{
    struct Case {
        const char* name;
        Axis::Orientation d;
        Point origin;
        int length;
        const char* message;
    };
    // Length is checked first, then direction, then range. The range check covers all that would
    // be drawn, not just the line: at y = int_max - 10 the label, 20 lower, would not fit, and at
    // y = int_min + 2 the notch tips, 5 higher, would not. A direction outside the enumeration
    // gets the same message as z.
    const Case cases[] = {
        {"negative length", Axis::x, {0, 0}, -1, "bad axis length"},
        {"negative length beats z", Axis::z, {0, 0}, -1, "bad axis length"},
        {"z", Axis::z, {0, 0}, 0, "z axis not implemented"},
        {"no such direction", static_cast<Axis::Orientation>(7), {0, 0}, 10,
         "z axis not implemented"},
        {"x end past the largest int", Axis::x, {int_max - 10, 0}, 100, "axis out of range"},
        {"y end past the smallest int", Axis::y, {0, int_min + 10}, 100, "axis out of range"},
        {"x label below the largest int", Axis::x, {0, int_max - 10}, 100, "axis out of range"},
        {"x notch tips above the smallest int", Axis::x, {0, int_min + 2}, 100,
         "axis out of range"},
        {"y label left of the smallest int", Axis::y, {int_min + 5, 200}, 100, "axis out of range"},
        {"y notch tips right of the largest int", Axis::y, {int_max - 2, 200}, 100,
         "axis out of range"},
        {"valid", Axis::y, {0, 200}, 100, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(error_of([&] { Axis(k.d, k.origin, k.length, 10, "label"); }), k.message);
    }
}

// The line in the axis's own attributes, then the notches and the label each
// through their own full draw; the toolkit's colour comes back at the end.
TEST(Axis, DrawsLineThenNotchesThenLabel)
{
    Recording_driver rec;
    // Black, index 56, differs from the axis's 216, so the last restoring call can be told from
    // the others.
    fl_color(FL_BLACK);
    fl_font(FL_HELVETICA, 14);
    Axis a(Axis::x, {10, 20}, 20, 2, "t");
    a.set_color(Color::blue);
    rec.clear();
    a.draw();
    // Line by line: the axis's set-up and line, the notches' set-up and lines, their restoring
    // calls, the label from set-up to restoring, and the axis's own restoring calls. The parts put
    // back 216 because the axis has already made that colour current; the outer draw alone returns
    // to 56.
    const Calls expected = {
        "color 216", "line_style 0 0", "line 10 20 30 20",
        "color 216", "line_style 0 0", "line 20 20 20 15", "line 30 20 30 15",
        "color 216", "line_style 0 0",
        "color 216", "line_style 0 0", "font 0 14", "text \"t\" 6 40", "font 0 14",
        "color 216", "line_style 0 0",
        "color 56", "line_style 0 0",
    };
    EXPECT_EQ(rec.calls(), expected);
}

TEST(Axis, ColouredAsAnAxisOrThroughShape)
{
    struct Case {
        const char* name;
        bool through_shape;
        Color c;
        Calls calls;
    };
    const Color hidden(Color::red, Color::invisible);
    // Set through Shape&, red reaches the line only: the notches and label keep 216, and 88
    // between them is the axis's colour being put back. An invisible colour removes the line and
    // notches but not the label, as a text is drawn whatever its visibility.
    const Case cases[] = {
        {"as an axis: line, notches and label", false, Color::red,
         {"color 88", "line 10 20 30 20", "color 88", "line 20 20 20 15", "line 30 20 30 15",
          "color 88", "color 88", "text \"t\" 6 40", "color 88", "color 56"}},
        {"through Shape&: the line only", true, Color::red,
         {"color 88", "line 10 20 30 20", "color 216", "line 20 20 20 15", "line 30 20 30 15",
          "color 88", "color 216", "text \"t\" 6 40", "color 88", "color 56"}},
        {"invisible: the label still shows", false, hidden,
         {"color 88", "color 88", "color 88", "color 88", "text \"t\" 6 40", "color 88",
          "color 56"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Recording_driver rec;
        fl_color(FL_BLACK);
        Axis a(Axis::x, {10, 20}, 20, 2, "t");
        // Everything starts out blue, so a part that the second colouring misses shows up as 216.
        a.set_color(Color::blue);
        // The cast selects Shape's set_color instead of the axis's own, which also colours the
        // notches and label.
        if (k.through_shape)
            static_cast<Shape&>(a).set_color(k.c);
        else
            a.set_color(k.c);
        rec.clear();
        a.draw();
        EXPECT_EQ(rec.calls_of({"color", "line", "text"}), k.calls);
        EXPECT_EQ(a.color(), k.c);
    }
}

TEST(Axis, MovesLineNotchesAndLabelAlike)
{
    Axis a(Axis::y, {50, 400}, 300, 2, "t");
    a.move(5, -3);
    // Notches start 150 apart, at y 250 and 100, and the label at (40, 90); all of them shift by
    // (5, -3).
    const Calls expected = {"line 55 397 55 97", "line 55 247 60 247", "line 55 97 60 97",
                            "text \"t\" 45 87"};
    EXPECT_EQ(geometry(a), expected);
    EXPECT_EQ(a.label().point(0), Point(45, 87));
    // Two notches of two points each: moving adds or drops none.
    EXPECT_EQ(a.notches().number_of_points(), 4);
}

TEST(Axis, MovesStopAtTheIntLimits)
{
    Axis a(Axis::x, {0, 100}, 100, 2, "t");
    a.move(INT_MAX, INT_MIN);
    // Each point is limited by itself: x values 0, 50 and 100 all end at INT_MAX, so the line
    // shrinks to a point. The y values fit and keep their distances, with the notch tips still 5
    // above the line.
    const Calls expected = {"line 2147483647 -2147483548 2147483647 -2147483548",
                            "line 2147483647 -2147483548 2147483647 -2147483553",
                            "line 2147483647 -2147483548 2147483647 -2147483553",
                            "text \"t\" 2147483647 -2147483528"};
    EXPECT_EQ(geometry(a), expected);
}

// ---- Function ----

double identity(double x)
{
    return x;
}

// Records every argument it is called with.
std::vector<double> arguments;
// The list is shared by the whole file and keeps growing, so a test must clear it first. The value
// 0 keeps every point's y in range.
double recorded(double x)
{
    arguments.push_back(x);
    return 0;
}

double almost_one(double)
{
    return 0.99;
}
// Tells truncation from rounding down: -0.99 must become 0, not -1.
double almost_minus_one(double)
{
    return -0.99;
}
double infinite(double)
{
    return std::numeric_limits<double>::infinity();
}
double not_a_number(double)
{
    return std::nan("");
}
// Finite, unlike the two above, but far too large for an int.
double huge(double)
{
    return 1e300;
}
// y grows downwards on the screen, so a negative value moves a point down, here past the largest
// int.
double minus_one(double)
{
    return -1;
}

// Collects the points in drawing order, so that a comparison also covers their number and order.
std::vector<Point> points_of(const Shape& s)
{
    std::vector<Point> ps;
    for (int i = 0; i < s.number_of_points(); ++i) ps.push_back(s.point(i));
    return ps;
}

TEST(Function, SamplesOnceAtAddedUpArgumentsAndTruncates)
{
    struct Case {
        const char* name;
        double (*f)(double);
        double r1, r2;
        Point origin;
        int count;
        double sx, sy;
        std::vector<Point> points;
    };
    // The step is (r2 - r1) / count, and a point is the origin plus the truncated x * sx, minus
    // the truncated f(x) * sy. From 0 to 10 with 4 points the step is 2.5, so the second point is
    // (100 + 50, 300 - 50) = (150, 250). An argument of -0.99 truncates to 0 and stays on the
    // origin. In the last case the ninth argument times 10 is just under 8 and gives 7.
    const Case cases[] = {
        {"identity, 4 points", identity, 0, 10, {100, 300}, 4, 20, 20,
         {{100, 300}, {150, 250}, {200, 200}, {250, 150}}},
        {"0.99 truncates to 0", almost_one, 0, 1, {10, 20}, 1, 1, 1, {{10, 20}}},
        {"-0.99 truncates to 0", almost_minus_one, 0, 1, {10, 20}, 1, 1, 1, {{10, 20}}},
        {"arguments left of 0 lie left of the origin", identity, -0.99, 2, {10, 20}, 2, 1, 1,
         {{10, 20}, {10, 20}}},
        {"one point", identity, -2, 2, {10, 20}, 1, 10, 1, {{-10, 22}}},
        // The ninth argument, 0.1 added up eight times, lies just below 0.8;
        // 0 + 8 * 0.1 would be 0.8 itself.
        {"the step is added up, not multiplied", identity, 0, 1, {0, 0}, 10, 10, 0,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {7, 0}, {9, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Function f(k.f, k.r1, k.r2, k.origin, k.count, k.sx, k.sy);
        EXPECT_EQ(points_of(f), k.points);
    }
}

TEST(Function, CallsItsFunctionOncePerPointAndNeverAtTheEnd)
{
    // Drops what earlier calls recorded; the comparison below is with the whole list.
    arguments.clear();
    // Four steps of 2.5 begin at 0, so the sampling ends at 7.5 and the range's end, 10, is left
    // out. These values are exact in binary, so comparing them with == is sound.
    Function f(recorded, 0, 10, {0, 0}, 4, 1, 1);
    EXPECT_EQ(arguments, (std::vector<double>{0, 2.5, 5, 7.5}));
}

TEST(Function, RefusesBadRangesCountsAndUnrepresentablePoints)
{
    struct Case {
        const char* name;
        double (*f)(double);
        double r1, r2;
        Point origin;
        int count;
        double sx, sy;
        const char* message;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The range is checked before the count, and both before any point is computed. A NaN start is
    // not reported as a bad range but fails later, as an argument. A fitting offset is not enough,
    // the sum with the origin must fit too: int_min - 2 and int_max + 1 are refused.
    const Case cases[] = {
        {"equal ends", identity, 1, 1, {0, 0}, 5, 1, 1, "bad graphing range"},
        {"range beats count", identity, 1, 0, {0, 0}, 0, 1, 1, "bad graphing range"},
        {"count 0", identity, 0, 1, {0, 0}, 0, 1, 1, "non-positive graphing count"},
        {"negative count", identity, 0, 1, {0, 0}, -3, 1, 1, "non-positive graphing count"},
        {"infinite value", infinite, 0, 1, {0, 0}, 2, 1, 1, "function value out of range"},
        {"NaN value", not_a_number, 0, 1, {0, 0}, 2, 1, 1, "function value out of range"},
        {"value beyond int", huge, 0, 1, {0, 0}, 2, 1, 1, "function value out of range"},
        {"value pushes y past the largest int", minus_one, 0, 1, {0, int_max}, 1, 1, 1,
         "function value out of range"},
        {"huge x scale", identity, 1, 2, {0, 0}, 2, 1e12, 1, "function argument out of range"},
        {"x past the smallest int", identity, -2, 2, {int_min, 0}, 2, 1, 1,
         "function argument out of range"},
        {"infinite range", identity, -inf, inf, {0, 0}, 2, 1, 1,
         "function argument out of range"},
        {"NaN start", identity, std::nan(""), 1, {0, 0}, 2, 1, 1,
         "function argument out of range"},
        {"valid", identity, 0, 1, {0, 0}, 2, 1, 1, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(error_of([&] { Function(k.f, k.r1, k.r2, k.origin, k.count, k.sx, k.sy); }),
                  k.message);
    }
}

// Drawn as Shape's open polyline: segments between consecutive points only.
TEST(Function, DrawsTheOpenPolylineThroughItsPoints)
{
    struct Case {
        const char* name;
        int count;
        Calls calls;
    };
    // Three points over 0 to 3 have arguments 0, 1 and 2, so the line ends at (20, 80), short of
    // the range's end, and no segment leads back to the start. A single point has no neighbour to
    // join.
    const Case cases[] = {
        {"one point draws nothing", 1, {}},
        {"three points, two segments", 3, {"line 0 100 10 90", "line 10 90 20 80"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Function f(identity, 0, 3, {0, 100}, k.count, 10, 10);
        // Created after the function, so only what draw() does is recorded.
        Recording_driver rec;
        f.draw();
        EXPECT_EQ(rec.calls_of({"line"}), k.calls);
    }
}

}  // namespace
