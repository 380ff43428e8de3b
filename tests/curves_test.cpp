// Tests of the curved shapes and of Text: their drawing calls, and the font
// and size a text takes from the toolkit and leaves behind.
#include <gtest/gtest.h>

#include "Curves.h"
#include "drawing_colors.h"
#include "error_of.h"
#include "printers.h"
#include "recording_driver.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using namespace Graph_lib;

using namespace drawing_colors;

// Colours and the calls draw_lines must make with them.
struct Case {
    // Names the case in failure messages; drawing() does not read it.
    const char* name;
    Color line;
    Color fill;
    Calls calls;
};

// Sets both colours before recording starts and calls draw_lines() rather than draw(), so the list
// holds just what the shape's own drawing does, without the colour and line style set-up around
// it.
template <class S>
Calls drawing(S& s, const Case& k)
{
    s.set_color(k.line);
    s.set_fill_color(k.fill);
    Recording_driver rec;
    s.draw_lines();
    return rec.calls();
}

TEST(Circle, FillsOnePixelInsideItsOutline)
{
    struct Circle_case {
        int radius;
        Case k;
    };
    // The given point is the top left corner of the circle's box, not its centre. Radius 50 gives
    // an outline box of 100 and a filled one of 2 * 50 - 1 = 99. After filling, the line colour is
    // put back (88, or 60 when hidden), and a visible outline then selects it again. Radius 0
    // still makes its calls, with a filled box of -1.
    const Circle_case cases[] = {
        {50,
         {"filled and outlined", ink, paint,
          {"color 216", "pie 100 100 99 99 0 360", "color 88", "color 88",
           "arc 100 100 100 100 0 360"}}},
        {50, {"outline only", ink, no_paint, {"color 88", "arc 100 100 100 100 0 360"}}},
        {50,
         {"fill only", hidden_ink, paint, {"color 216", "pie 100 100 99 99 0 360", "color 60"}}},
        {50, {"neither", hidden_ink, no_paint, {}}},
        {0,
         {"radius 0", ink, paint,
          {"color 216", "pie 100 100 -1 -1 0 360", "color 88", "color 88",
           "arc 100 100 0 0 0 360"}}},
    };
    for (const Circle_case& c : cases) {
        SCOPED_TRACE(c.k.name);
        Circle circle({100, 100}, c.radius);
        EXPECT_EQ(drawing(circle, c.k), c.k.calls);
    }
    EXPECT_EQ(Circle({100, 100}, 50).center(), Point(150, 150));
}

TEST(Ellipse, BoxIsTwiceTheSemiAxes)
{
    // Semi-axes 40 and 20 give an outline box of 80 by 40 and a filled one a pixel smaller each
    // way, 79 by 39.
    const Case cases[] = {
        {"filled and outlined", ink, paint,
         {"color 216", "pie 0 0 79 39 0 360", "color 88", "color 88", "arc 0 0 80 40 0 360"}},
        {"fill only", hidden_ink, paint, {"color 216", "pie 0 0 79 39 0 360", "color 60"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Ellipse e({0, 0}, 40, 20);
        EXPECT_EQ(drawing(e, k), k.calls);
    }
    EXPECT_EQ(Ellipse({0, 0}, 40, 20).center(), Point(40, 20));
}

// Twice a radius or semi-axis, and twice it less one, must fit an int.
TEST(Circle_and_Ellipse, SizesWhoseBoxesLeaveIntAreRefused)
{
    const char* const circle = "circle radius out of range";
    const char* const ellipse = "ellipse axis out of range";
    struct Case {
        const char* name;
        int size;
        const char* circle_message;
        const char* ellipse_message;
    };
    // The limit is 1073741823, whose double is 2147483646. One more doubles to 2147483648, past
    // the largest int. On the negative side -1073741824 doubles to the smallest int exactly, but
    // taking one off for the filled box would leave the range, so it is refused too.
    const Case cases[] = {
        {"largest", max_semi_axis, "", ""},
        {"most negative", -max_semi_axis, "", ""},
        {"one past the largest", max_semi_axis + 1, circle, ellipse},
        {"one past the most negative", -max_semi_axis - 1, circle, ellipse},
        {"int max", INT_MAX, circle, ellipse},
        {"int min", INT_MIN, circle, ellipse},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(error_of([&] { Circle({0, 0}, k.size); }), k.circle_message);
        // Starts from a valid radius, so the message can come only from set_radius. An empty
        // message means that nothing was thrown.
        EXPECT_EQ(error_of([&] { Circle({0, 0}, 1).set_radius(k.size); }), k.circle_message);
        // The other axis is a valid 1 in both ellipse checks, which shows that each axis is tested
        // by itself.
        EXPECT_EQ(error_of([&] { Ellipse({0, 0}, k.size, 1); }), k.ellipse_message);
        EXPECT_EQ(error_of([&] { Ellipse({0, 0}, 1, k.size); }), k.ellipse_message);
    }
    Circle largest({0, 0}, max_semi_axis);
    // The case's name and calls stay empty because drawing() reads just the two colours.
    EXPECT_EQ(drawing(largest, {"", ink, paint, {}}),
              (Calls{"color 216", "pie 0 0 2147483645 2147483645 0 360", "color 88", "color 88",
                     "arc 0 0 2147483646 2147483646 0 360"}));
    // Twice the most negative axis less one is -2147483647, still one above the smallest int.
    Ellipse most_negative({0, 0}, -max_semi_axis, -max_semi_axis);
    EXPECT_EQ(drawing(most_negative, {"", hidden_ink, paint, {}}),
              (Calls{"color 216", "pie 0 0 -2147483647 -2147483647 0 360", "color 60"}));
}

TEST(Circle_and_Ellipse, CentresStopAtTheIntLimits)
{
    // The two coordinates are limited separately: x would be INT_MAX + 95 and stops at INT_MAX,
    // while INT_MIN + 100 fits and is kept.
    EXPECT_EQ(Circle({INT_MAX - 5, INT_MIN}, 100).center(), Point(INT_MAX, INT_MIN + 100));
    EXPECT_EQ(Circle({INT_MIN, 0}, -max_semi_axis).center(), Point(INT_MIN, -max_semi_axis));
    EXPECT_EQ(Ellipse({0, INT_MAX}, 40, 20).center(), Point(40, INT_MAX));
}

TEST(Arc, DrawsBetweenItsAnglesAndIsNeverFilled)
{
    // Unlike an ellipse's semi-axes, 100 and 50 are the full width and height of the box. With the
    // line colour invisible nothing at all is drawn, not even a colour change.
    const Case cases[] = {
        {"outlined, fill ignored", ink, paint, {"color 88", "arc 0 0 100 50 0 90"}},
        {"invisible line colour", hidden_ink, paint, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Arc arc({0, 0}, 100, 50, 0, 90);
        EXPECT_EQ(drawing(arc, k), k.calls);
    }
}

TEST(Text, TakesTheToolkitFontAndAtLeastSize14)
{
    struct Size_case {
        int current, taken;
    };
    const Size_case cases[] = {{12, 14}, {14, 14}, {15, 15}, {18, 18}};
    Recording_driver rec;
    for (const Size_case& k : cases) {
        SCOPED_TRACE(k.current);
        // The text reads the toolkit's current font when it is constructed, so this call has to
        // come first.
        fl_font(FL_COURIER, k.current);
        Text t({0, 0}, "abc");
        EXPECT_EQ(t.font().as_int(), FL_COURIER);
        EXPECT_EQ(t.font_size(), k.taken);
    }
}

// Drawn in the line colour's index even when that is invisible; the font and
// size that were current come back afterwards.
TEST(Text, DrawsInItsOwnFontAndRestoresTheToolkits)
{
    Recording_driver rec;
    // The text is made under Times at 12, which gives it font 8 and size 14. The toolkit is then
    // switched to another font, size and colour, so that drawing with the current ones instead of
    // the text's own would show.
    fl_font(FL_TIMES, 12);
    Text t({10, 20}, "hello");
    t.set_color(hidden_ink);
    fl_font(FL_HELVETICA, 20);
    fl_color(FL_BLUE);
    rec.clear();

    t.draw();

    // Colour 60 and font 8 at 14 are the text's own; font 0 at 20 and colour 216 are what the
    // toolkit had just before draw().
    EXPECT_EQ(rec.calls(), (Calls{"color 60", "line_style 0 0", "font 8 14", "text \"hello\" 10 20",
                                  "font 0 20", "color 216", "line_style 0 0"}));
    EXPECT_EQ(fl_font(), FL_HELVETICA);
    EXPECT_EQ(fl_size(), 20);
}

// Until some text sets a font the toolkit reports size 0; putting that back
// made the marks and texts drawn afterwards invisible.
TEST(Text, RestoresTheDefaultSizeWhereTheToolkitHadNone)
{
    Recording_driver rec;
    fl_font(FL_TIMES, 18);
    Text t({10, 20}, "hello");
    // Size 0 stands for a toolkit in which no font was set yet; the text must leave 14 behind
    // instead of the 0 it found.
    fl_font(FL_HELVETICA, 0);
    rec.clear();

    t.draw_lines();

    EXPECT_EQ(rec.calls(), (Calls{"font 8 18", "text \"hello\" 10 20", "font 0 14"}));
}

// The toolkit ends the program on sizes from 65536 and draws sizes below 1
// differently from version to version.
TEST(Text, SizesStayWithinOneAndTheMaximum)
{
    struct Case {
        const char* name;
        int asked, kept;
    };
    const Case cases[] = {
        {"huge", 100'000, Text::max_font_size}, {"the maximum", Text::max_font_size, 1024},
        {"int max", INT_MAX, 1024},              {"one", 1, 1},
        {"zero", 0, 1},                           {"negative", -5, 1},
    };
    Recording_driver rec;
    // The size is tried on both ways in: through set_font_size, and from the toolkit when a text
    // is constructed.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Text set({0, 10}, "x");
        set.set_font_size(k.asked);
        EXPECT_EQ(set.font_size(), k.kept);
        fl_font(FL_HELVETICA, k.asked);
        const Text made({0, 10}, "x");
        // A constructed text also has its lower bound of 14: an asked 1, 0 or -5 gives 14 here but
        // 1 through the setter, and 100000 gives 1024 both ways.
        EXPECT_EQ(made.font_size(), std::max(k.kept, 14));
        rec.clear();
        set.draw_lines();
        // The first font call selects the text's own size; a later one puts the toolkit's back.
        EXPECT_EQ(rec.calls_of({"font"}).front(), "font 0 " + std::to_string(k.kept));
    }
}

TEST(Text, LabelIsACopyAndSetLabelShowsAtTheNextDrawing)
{
    Text t({10, 20}, "hello");
    std::string copy = t.label();
    copy += " world";
    EXPECT_EQ(t.label(), "hello");

    t.set_label("bye");
    Recording_driver rec;
    t.draw_lines();
    EXPECT_EQ(rec.calls_of({"text"}), Calls{"text \"bye\" 10 20"});
}

TEST(Text, MoveShiftsOnlyTheAnchor)
{
    Recording_driver rec;
    // A font and size other than Helvetica at 14 are chosen so that a move which reset them would
    // be noticed.
    fl_font(FL_COURIER, 18);
    Text t({10, 20}, "hello");
    t.move(10, 5);
    EXPECT_EQ(t.point(0), Point(20, 25));
    EXPECT_EQ(t.label(), "hello");
    EXPECT_EQ(t.font().as_int(), FL_COURIER);
    EXPECT_EQ(t.font_size(), 18);
}

}  // namespace
