// Pixel checks: a window with shapes is painted off-screen and a few pixels
// are read back. A red sentinel under a shape must not show where it covers.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "Graph.h"
#include "Window.h"
#include "pixels.h"

#include <FL/fl_draw.H>

namespace {

// Declarations, not a directive, so that these hide X11's global Window.
using Graph_lib::Circle;
using Graph_lib::Color;
using Graph_lib::Lines;
using Graph_lib::Marked_polyline;
using Graph_lib::Point;
using Graph_lib::Rectangle;
using Graph_lib::Shape;
using Graph_lib::Text;
using Graph_lib::Window;

const Rgb red{255, 0, 0};
const Rgb blue{0, 0, 255};
const Rgb white{255, 255, 255};

bool is_red(Rgb c)
{
    return c.r > 160 && c.g < 100 && c.b < 100;
}

bool is_ink(Rgb c)
{
    return c.r + c.g + c.b < 384;
}

void paint(Shape& s, Color line, Color fill)
{
    s.set_color(line);
    s.set_fill_color(fill);
}

struct Pixel_checks : ::testing::Test {
    Window win{Point{0, 0}, 200, 150, "pixels"};
    Rectangle sentinel{Point{85, 55}, 30, 30};

    Pixel_checks()
    {
        win.color(FL_WHITE);
        paint(sentinel, Color::red, Color::red);
    }
};

TEST_F(Pixel_checks, FilledRectangleIsRedInsideAndNotOutside)
{
    Rectangle r{Point{20, 20}, 40, 30};
    paint(r, Color::red, Color::red);
    win.attach(r);
    const Pixels picture(win);
    struct Case {
        const char* name;
        int x, y;
        Rgb colour;
    };
    const Case cases[] = {
        {"inside", 40, 35, red},          {"top-left corner", 20, 20, red},
        {"bottom-right corner", 59, 49, red}, {"left of it", 19, 35, white},
        {"right of it", 60, 35, white},   {"below it", 40, 50, white},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(picture.at(k.x, k.y), k.colour);
    }
}

TEST_F(Pixel_checks, FilledCircleCoversTheSentinel)
{
    Circle c{Point{70, 40}, 30};  // centre (100, 70)
    paint(c, Color::blue, Color::blue);
    win.attach(sentinel);
    win.attach(c);
    const Pixels picture(win);
    EXPECT_EQ(picture.count(0, 0, 200, 150, is_red), 0);
    EXPECT_EQ(picture.at(100, 70), blue);
    EXPECT_EQ(picture.at(86, 56), blue);
    EXPECT_EQ(picture.at(73, 43), white);  // inside the bounding square, outside the circle
}

TEST_F(Pixel_checks, BlueLineCrossesTheSentinel)
{
    Lines line;
    line.add({10, 70}, {190, 70});
    paint(line, Color::blue, Color::invisible);
    win.attach(sentinel);
    win.attach(line);
    const Pixels picture(win);
    EXPECT_EQ(picture.count(10, 70, 180, 1, [](Rgb c) { return c == blue; }), 180);
    EXPECT_EQ(picture.count(85, 70, 30, 1, is_red), 0);
    EXPECT_EQ(picture.at(100, 68), red);  // the sentinel beside the line
}

TEST_F(Pixel_checks, TextInksOnlyWhereItIsDrawn)
{
    fl_font(FL_HELVETICA_BOLD, 24);
    Text t{Point{20, 130}, "Ink"};
    paint(t, Color::black, Color::invisible);
    win.attach(t);
    const Pixels picture(win);
    EXPECT_GT(picture.count(20, 108, 50, 24, is_ink), 30);
    EXPECT_EQ(picture.count(80, 100, 120, 50, is_ink), 0);
    EXPECT_EQ(picture.count(0, 0, 200, 100, is_ink), 0);
}

// The toolkit reports size 0 until some text sets a font; a text that put
// that back made every later mark invisible.
TEST_F(Pixel_checks, MarksAfterATextAreInked)
{
    Text t{Point{20, 30}, "Ink"};
    Marked_polyline marks{"x"};
    for (Point p : {Point{40, 100}, Point{100, 100}, Point{160, 100}}) marks.add(p);
    paint(t, Color::black, Color::invisible);
    // Marks are drawn in an invisible line colour too, without the segments.
    paint(marks, Color(Color::black, Color::invisible), Color::invisible);
    win.attach(t);
    win.attach(marks);
    for (int painting = 1; painting <= 2; ++painting) {
        SCOPED_TRACE(painting);
        const Pixels picture(win);
        for (int x : {40, 100, 160}) {
            SCOPED_TRACE(x);
            EXPECT_GT(picture.count(x - 8, 92, 16, 16, is_ink), 8);
        }
    }
}

// The toolkit cannot load a font of size 100 000 and ends the program; the
// text keeps to the largest size it draws.
TEST_F(Pixel_checks, HugeTextIsDrawnAtTheLargestSize)
{
    Text t{Point{0, 140}, "I"};
    t.set_font_size(100'000);
    paint(t, Color::black, Color::invisible);
    win.attach(t);
    const Pixels picture(win);
    EXPECT_EQ(t.font_size(), Text::max_font_size);
    EXPECT_GT(picture.count(0, 0, 200, 150, is_ink), 1000);
}

TEST_F(Pixel_checks, PutOnTopBringsTheSentinelBackOver)
{
    Rectangle cover{Point{80, 50}, 40, 40};
    paint(cover, Color::blue, Color::blue);
    win.attach(sentinel);
    win.attach(cover);
    EXPECT_EQ(Pixels(win).at(100, 70), blue);
    win.put_on_top(sentinel);
    EXPECT_EQ(Pixels(win).at(100, 70), red);
}

}  // namespace
