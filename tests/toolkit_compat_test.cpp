// Shapes made before the toolkit has drawn anything: defaults, no display opened, painting.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "GUI.h"
#include "Graph.h"
#include "Toolkit_compat.h"
#include "Window.h"
#include "pixels.h"
#include "printers.h"
#include "window_system.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Declarations, not a directive, so that these hide X11's global Window.
using Graph_lib::Color;
using Graph_lib::Point;
using Graph_lib::Shape;

double wave(double x)
{
    return std::sin(x);
}

// One kind of shape, made by make, whose painting inks the w x h box at (x, y).
struct Kind {
    const char* name;
    std::function<std::unique_ptr<Shape>()> make;
    int x, y, w, h;
};

template <class S, class... Args>
std::unique_ptr<Shape> made(Args&&... args)
{
    return std::make_unique<S>(std::forward<Args>(args)...);
}

// A shape of kind S through the points, added one by one.
template <class S, class... Args>
std::unique_ptr<Shape> through(const std::vector<Point>& points, Args&&... args)
{
    auto s = std::make_unique<S>(std::forward<Args>(args)...);
    for (Point p : points) s->add(p);
    return s;
}

std::unique_ptr<Shape> one_line()
{
    auto s = std::make_unique<Graph_lib::Lines>();
    s->add({10, 10}, {60, 10});
    return s;
}

std::vector<Kind> every_kind()
{
    using namespace Graph_lib;
    const std::vector<Point> hook{{80, 10}, {130, 10}, {130, 40}};
    return {
        {"Lines", one_line, 10, 9, 51, 3},
        {"Open_polyline", [=] { return through<Open_polyline>(hook); }, 80, 9, 51, 33},
        {"Closed_polyline", [=] { return through<Closed_polyline>(hook); }, 80, 9, 51, 33},
        {"Polygon", [] { return through<Polygon>({{10, 130}, {60, 130}, {35, 160}}); }, 10, 129,
         51, 32},
        {"Rectangle", [] { return made<Rectangle>(Point{150, 10}, 40, 30); }, 150, 10, 40, 30},
        {"Marked_polyline", [] { return through<Marked_polyline>({{100, 140}, {140, 140}}, "x"); },
         95, 135, 50, 10},
        {"Circle", [] { return made<Circle>(Point{200, 10}, 15); }, 200, 10, 31, 31},
        {"Ellipse", [] { return made<Ellipse>(Point{240, 10}, 25, 10); }, 240, 10, 51, 21},
        {"Arc", [] { return made<Arc>(Point{300, 10}, 40, 40, 0, 180); }, 300, 10, 41, 21},
        {"Text", [] { return made<Text>(Point{10, 100}, "Text"); }, 10, 85, 40, 17},
        {"Axis", [] { return made<Axis>(Axis::x, Point{10, 60}, 100, 4, "x"); }, 10, 55, 101, 6},
        {"Function", [] { return made<Function>(wave, 0, 6, Point{150, 80}, 30, 10, 10); }, 150,
         70, 60, 21},
        {"Image", [] { return made<Image>(Point{250, 100}, IMAGE_FIXTURES "/good.jpg"); }, 250,
         100, 7, 4},
    };
}

bool is_ink(Rgb c)
{
    return c.r + c.g + c.b < 600;
}

// Each test runs in a process of its own, so the shapes below are the first
// thing that touches the toolkit.
TEST(Shapes_before_any_window, TakeTheForegroundColourOpenNoDisplayAndPaintOnceShown)
{
    ASSERT_FALSE(window_system::display_is_open()) << "something opened the display before the test";
    const std::vector<Kind> kinds = every_kind();
    std::vector<std::unique_ptr<Shape>> shapes;
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        shapes.push_back(k.make());
        EXPECT_EQ(shapes.back()->color(), Color(FL_FOREGROUND_COLOR));
    }
    const Graph_lib::Text label{Point{10, 100}, "Text"};
    EXPECT_EQ(label.font().as_int(), FL_HELVETICA);
    EXPECT_EQ(label.font_size(), 14);
    EXPECT_FALSE(window_system::display_is_open()) << "making a shape opened the display";

    Graph_lib::Window win{Point{0, 0}, 350, 200, "shapes made first"};
    win.color(FL_WHITE);
    // A widget paints first and so gives the marks their font.
    Graph_lib::Button button{Point{300, 160}, 40, 30, "ok", nullptr};
    win.attach(button);
    for (auto& s : shapes) win.attach(*s);
    const Pixels picture(win);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        EXPECT_GT(picture.count(k.x, k.y, k.w, k.h, is_ink), 0);
    }
    for (auto& s : shapes) win.detach(*s);
}

TEST(Shapes_after_drawing, TakeTheToolkitsCurrentColourAndFont)
{
    Graph_lib::Window win{Point{0, 0}, 100, 100, "drawn first"};
    const Pixels picture(win);  // the toolkit has drawn, so it has a drawing state
    fl_color(FL_DARK_CYAN);
    fl_font(FL_COURIER, 20);
    EXPECT_EQ(Graph_lib::Toolkit::current_color(), FL_DARK_CYAN);
    const Graph_lib::Circle circle{Point{10, 10}, 5};
    EXPECT_EQ(circle.color(), Color(FL_DARK_CYAN));
    const Graph_lib::Text text{Point{10, 50}, "t"};
    EXPECT_EQ(text.font().as_int(), FL_COURIER);
    EXPECT_EQ(text.font_size(), 20);
}

}  // namespace
