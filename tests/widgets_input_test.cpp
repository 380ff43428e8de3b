// Tests of an In_box fed by real key events, as a user types into it.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "GUI.h"
#include "Window.h"
#include "x_input.h"

namespace {

using Graph_lib::In_box;
using Graph_lib::Point;

TEST(In_box_typing, TypedTextIsReadBackAsNumberAndAsText)
{
    struct Case {
        const char* name;
        const char* typed;
        int number;
    };
    const Case cases[] = {
        {"number then words", "123 go", 123},
        {"leading zeros", "0042", 42},
        {"shifted characters after digits", "9+Z!", 9},
        {"leading blank", " 42", -999999},
        {"minus sign", "-7", -999999},
    };
    Graph_lib::Window win{Point{100, 100}, 300, 100, "typing"};
    In_box box{Point{80, 30}, 150, 25, "Type:"};
    win.attach(box);
    ASSERT_TRUE(x_input::wait_until_mapped(win));
    x_input::click(win, Point{150, 42});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        box.clear_value();
        x_input::type(win, k.typed);
        EXPECT_EQ(box.get_string(), k.typed);
        EXPECT_EQ(box.get_int(), k.number);
    }
}

}  // namespace
