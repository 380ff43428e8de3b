// Tests of a window's shape list: what its painting draws, in which order,
// after attach, detach and put_on_top, on a real toolkit window.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "Graph.h"
#include "Window.h"
#include "printers.h"
#include "recording_driver.h"

#include <FL/Fl_Button.H>

#include <functional>
#include <string>
#include <vector>

namespace {

// Declarations, not a directive, so that these hide X11's global Window.
using Graph_lib::Color;
using Graph_lib::Point;
using Graph_lib::Rectangle;
using Graph_lib::Shape;
using Graph_lib::Window;

// A window whose toolkit painting, without the shapes, the test can call.
struct Painted_window : Window {
    using Window::Window;
    void toolkit_draw() { Fl_Window::draw(); }
};

// Each painting redraws everything, as after an expose.
template <class Paint>
Calls recorded(Painted_window& win, Paint paint)
{
    win.damage(FL_DAMAGE_ALL);
    Recording_driver rec;
    paint();
    return rec.calls();
}

struct Window_shapes : ::testing::Test {
    Painted_window win{Point{100, 100}, 300, 200, "shapes"};
    Rectangle a{Point{10, 10}, 5, 5};
    Rectangle b{Point{20, 20}, 6, 6};
    Rectangle c{Point{30, 30}, 7, 7};

    Window_shapes()
    {
        // A control, so that "over the controls" is seen in the calls.
        win.begin();
        new Fl_Button(50, 50, 80, 30, "control");
        win.end();
        for (Rectangle* r : {&a, &b, &c}) r->set_color(Color::red);
    }

    Calls painting() { return recorded(win, [&] { win.draw(); }); }
    Calls toolkit_painting() { return recorded(win, [&] { win.toolkit_draw(); }); }

    // The toolkit's painting followed by the named shapes' drawings, in order.
    // One recording, so that each shape restores the colour the toolkit's
    // painting left, as in a real painting.
    Calls expected(const std::string& order)
    {
        return recorded(win, [&] {
            win.toolkit_draw();
            for (char name : order) (name == 'A' ? a : name == 'B' ? b : c).draw();
        });
    }
};

TEST_F(Window_shapes, EmptyListPaintsWhatTheToolkitWindowPaints)
{
    Calls toolkit = toolkit_painting();
    EXPECT_FALSE(toolkit.empty());
    EXPECT_EQ(painting(), toolkit);
}

TEST_F(Window_shapes, ListOperationsSetWhatIsDrawnAndInWhichOrder)
{
    struct Case {
        const char* name;
        std::function<void(Window&, Shape& a, Shape& b, Shape& c)> change;
        const char* order;
    };
    const Case cases[] = {
        {"attach order is drawing order",
         [](Window& w, Shape& a, Shape& b, Shape&) { w.attach(a); w.attach(b); }, "AB"},
        {"attached twice, drawn twice",
         [](Window& w, Shape& a, Shape&, Shape&) { w.attach(a); w.attach(a); }, "AA"},
        {"put_on_top moves the first entry only",
         [](Window& w, Shape& a, Shape& b, Shape&) {
             w.attach(a); w.attach(b); w.attach(a);
             w.put_on_top(a);
         },
         "BAA"},
        {"put_on_top of the last entry",
         [](Window& w, Shape& a, Shape& b, Shape&) {
             w.attach(a); w.attach(b);
             w.put_on_top(b);
         },
         "AB"},
        {"put_on_top of a shape not attached",
         [](Window& w, Shape& a, Shape& b, Shape& c) {
             w.attach(a); w.attach(b);
             w.put_on_top(c);
         },
         "AB"},
        {"detach removes every entry",
         [](Window& w, Shape& a, Shape& b, Shape& c) {
             w.attach(a); w.attach(b); w.attach(a); w.attach(c); w.attach(a);
             w.detach(a);
         },
         "BC"},
        {"detach of a shape not attached",
         [](Window& w, Shape& a, Shape& b, Shape& c) {
             w.attach(a); w.attach(b);
             w.detach(c);
         },
         "AB"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.change(win, a, b, c);
        EXPECT_EQ(painting(), expected(k.order));
        for (Shape* s : {&a, &b, &c}) win.detach(*s);
    }
}

}  // namespace
