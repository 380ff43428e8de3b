// Tests of an In_box fed by real key events, as a user types into it.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "GUI.h"
#include "Window.h"
#include "nested.h"
#include "real_input.h"

#include <FL/Fl.H>
#include <FL/Fl_Choice.H>

#include <string>
#include <vector>

namespace {

using Graph_lib::Choice;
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
    {
        In_box box{Point{80, 30}, 150, 25, "Type a number, then anything:"};
        win.attach(box);
        ASSERT_TRUE(real_input::wait_until_mapped(win));
        real_input::click(win, Point{150, 42});
        for (const Case& k : cases) {
            SCOPED_TRACE(k.name);
            box.clear_value();
            real_input::type(win, k.typed);
            EXPECT_EQ(box.get_string(), k.typed);
            EXPECT_EQ(box.get_int(), k.number);
        }
    }
    // The box is gone; its control, still in the window, is painted for real.
    win.redraw();
    real_input::pump();
    EXPECT_STREQ(win.child(0)->label(), "Type a number, then anything:");
}

// Real key presses for a pop-up menu, one every 50 ms from a timer, since a
// pop-up runs its own event loop until it closes. The first waits for the
// pop-up to hold the input; once the keys are out it presses Escape while a
// menu still holds it, so a lost key cannot leave the test hanging.
class Key_script {
public:
    explicit Key_script(std::vector<int> keys) : keys(std::move(keys))
    {
        Fl::add_timeout(step_seconds, &Key_script::step, this);
    }
    Key_script(const Key_script&) = delete;
    Key_script& operator=(const Key_script&) = delete;
    ~Key_script() { Fl::remove_timeout(&Key_script::step, this); }

private:
    static constexpr double step_seconds = 0.05;
    std::vector<int> keys;  // the toolkit's key numbers
    std::size_t next = 0;

    static void step(void* self)
    {
        auto& script = *static_cast<Key_script*>(self);
        const bool menu_open = Fl::grab() != nullptr;
        if (script.next == 0 && !menu_open) {
            // not open yet: wait for it
        } else if (script.next < script.keys.size()) {
            real_input::send_key(script.keys[script.next++]);
        } else if (menu_open) {
            real_input::send_key(FL_Escape);
        } else {
            return;
        }
        Fl::repeat_timeout(step_seconds, &Key_script::step, self);
    }
};

// The pop-up opens 20 menus at most. The walk opens the choice's list, goes
// right through 19 submenus, then down in the last: before, a 20th submenu
// sat there and opening it overran the toolkit's array and crashed.
TEST(Choice_walking, TheDeepestItemKeptIsReachedAndPickedWithoutHarm)
{
    Graph_lib::Window win{Point{100, 100}, 300, 100, "deep menus"};
    Choice choice{Point{80, 30}, 150, 25, "Pick:"};
    win.attach(choice);
    choice.add(nested(19, "deep19"));
    choice.add(nested(20, "deep20"));
    ASSERT_TRUE(real_input::wait_until_mapped(win));
    auto& control = dynamic_cast<Fl_Choice&>(*win.child(0));
    control.take_focus();
    real_input::move_to(win, Point{-100, 900});  // out of the way of the menus

    std::vector<int> walk{FL_Down};
    walk.insert(walk.end(), 19, FL_Right);
    walk.insert(walk.end(), {FL_Down, FL_Enter});
    Key_script script{walk};
    real_input::type(win, " ");  // opens the pop-up; the script walks it
    real_input::pump();

    ASSERT_NE(control.mvalue(), nullptr);
    EXPECT_STREQ(control.mvalue()->label(), "deep19");
    EXPECT_EQ(Fl::grab(), nullptr) << "a menu is still open";
}

}  // namespace
