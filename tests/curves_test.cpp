// Tests of the curved shapes and of Text: their drawing calls, and the font
// and size a text takes from the toolkit and leaves behind.
#include <gtest/gtest.h>

#include "Curves.h"
#include "drawing_colors.h"
#include "printers.h"
#include "recording_driver.h"

#include <string>
#include <vector>

namespace {

using namespace Graph_lib;

using namespace drawing_colors;

// Colours and the calls draw_lines must make with them.
struct Case {
    const char* name;
    Color line;
    Color fill;
    Calls calls;
};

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

TEST(Arc, DrawsBetweenItsAnglesAndIsNeverFilled)
{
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
    fl_font(FL_TIMES, 12);
    Text t({10, 20}, "hello");
    t.set_color(hidden_ink);
    fl_font(FL_HELVETICA, 20);
    fl_color(FL_BLUE);
    rec.clear();

    t.draw();

    EXPECT_EQ(rec.calls(), (Calls{"color 60", "line_style 0 0", "font 8 14", "text \"hello\" 10 20",
                                  "font 0 20", "color 216", "line_style 0 0"}));
    EXPECT_EQ(fl_font(), FL_HELVETICA);
    EXPECT_EQ(fl_size(), 20);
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
    fl_font(FL_COURIER, 18);
    Text t({10, 20}, "hello");
    t.move(10, 5);
    EXPECT_EQ(t.point(0), Point(20, 25));
    EXPECT_EQ(t.label(), "hello");
    EXPECT_EQ(t.font().as_int(), FL_COURIER);
    EXPECT_EQ(t.font_size(), 18);
}

}  // namespace
