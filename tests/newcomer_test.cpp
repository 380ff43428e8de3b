// The program a newcomer writes first: every public header, then
// `using namespace Graph_lib;` and the library's names unqualified, with no
// windowing-system name in the way. This file including nothing else (but the
// toolkit's event loop) is the check; the test then shows the window and
// paints it.
#include <gtest/gtest.h>

#include "GUI.h"
#include "Graph.h"
#include "Window.h"

#include <FL/Fl.H>

using namespace Graph_lib;

namespace {

TEST(Newcomer, UnqualifiedNamesAfterTheUsingDirectiveCompileAndRun)
{
    Window win{Point{100, 100}, 300, 200, "First program"};
    Text greeting{Point{20, 40}, "Hello"};
    greeting.set_font(Font::times_bold);
    Rectangle box{Point{20, 60}, 100, 50};
    Circle ring{Point{150, 60}, 25};
    Polygon roof;
    roof.add(Point{20, 150});
    roof.add(Point{60, 120});
    roof.add(Point{100, 150});
    Button quit{Point{200, 150}, 80, 30, "Quit", [](void*, void* window) {
                    static_cast<Window*>(window)->hide();
                }};
    win.attach(greeting);
    win.attach(box);
    win.attach(ring);
    win.attach(roof);
    win.attach(quit);
    win.show();
    win.redraw();
    Fl::check();
    EXPECT_TRUE(win.shown());
    EXPECT_EQ(greeting.font().as_int(), Font::times_bold);
    win.hide();
}

}  // namespace
