// Tests of the window, the widget base, the button and the reference list, on real toolkit windows.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "GUI.h"
#include "Window.h"
#include "printers.h"
#include "x_input.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>

#include <string>
#include <type_traits>
#include <vector>

namespace {

// Declarations, not a directive, so that these hide X11's global Window.
using Graph_lib::Button;
using Graph_lib::Point;
using Graph_lib::Vector_ref;
using Graph_lib::Widget;
using Graph_lib::Window;

static_assert(!std::is_copy_constructible_v<Window> && !std::is_copy_assignable_v<Window>);
static_assert(!std::is_copy_constructible_v<Widget> && !std::is_copy_assignable_v<Widget>);
static_assert(!std::is_copy_constructible_v<Vector_ref<int>> &&
              !std::is_copy_assignable_v<Vector_ref<int>>);

// A button whose record and control the test may read.
struct Probe : Button {
    using Button::Button;
    using Button::control;
    using Button::owner;
    const std::string& text() const { return label; }
};

// What the callback was given, one entry per call.
struct Firing {
    void* control;
    void* window;
};
std::vector<Firing> firings;

void record_firing(void* control, void* window)
{
    firings.push_back({control, window});
}

struct Gui : ::testing::Test {
    Window win{Point{850, 100}, 400, 300, "gui"};
    Probe button{Point{20, 30}, 80, 40, "Press", record_firing};

    void SetUp() override
    {
        firings.clear();
        ASSERT_TRUE(x_input::wait_until_mapped(win));
    }

    Fl_Widget* child(int i) { return win.child(i); }
};

TEST_F(Gui, ExtentsKeepTheConstructionSizeAfterAResize)
{
    win.size(250, 120);
    x_input::pump();
    EXPECT_EQ(win.w(), 250);
    EXPECT_EQ(win.x_max(), 400);
    EXPECT_EQ(win.y_max(), 300);
}

TEST(Window, KeepsItsOwnCopyOfATemporaryTitle)
{
    Window win{300, 200, std::string("temporary ") + "title, long enough to leave the small buffer"};
    std::string overwrite(80, '#');  // likely reuses the freed storage of the temporary
    EXPECT_STREQ(win.label(), "temporary title, long enough to leave the small buffer");
}

TEST_F(Gui, AttachCreatesAButtonInsideTheWindow)
{
    ASSERT_EQ(win.children(), 0);
    win.attach(button);
    ASSERT_EQ(win.children(), 1);
    auto* control = dynamic_cast<Fl_Button*>(child(0));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(button.control, control);
    EXPECT_EQ(button.owner, &win);
    EXPECT_EQ(Point(control->x(), control->y()), Point(20, 30));
    EXPECT_EQ(Point(control->w(), control->h()), Point(80, 40));
    EXPECT_STREQ(control->label(), "Press");
    EXPECT_TRUE(control->visible());
}

TEST_F(Gui, DetachOnlyHidesAndShowBringsTheControlBack)
{
    win.attach(button);
    win.detach(button);
    ASSERT_EQ(win.children(), 1);
    EXPECT_FALSE(child(0)->visible());
    button.show();
    EXPECT_TRUE(child(0)->visible());
}

// Real clicks: the callback runs on release with the control and the window.
TEST_F(Gui, EachAttachMakesAControlThatFiresWithTheWindow)
{
    win.attach(button);
    button.position = Point{200, 30};
    win.attach(button);
    ASSERT_EQ(win.children(), 2);

    x_input::click(win, Point{60, 50});
    x_input::click(win, Point{240, 50}, 3);

    ASSERT_EQ(firings.size(), 2u);
    EXPECT_EQ(firings[0].control, child(0));
    EXPECT_EQ(firings[1].control, child(1));
    for (const Firing& f : firings) EXPECT_EQ(&Graph_lib::reference_to<Window>(f.window), &win);
}

TEST_F(Gui, PressingAloneDoesNotFire)
{
    win.attach(button);
    x_input::press(win, Point{60, 50});
    EXPECT_TRUE(firings.empty());
    x_input::release(win, Point{60, 50});
    EXPECT_EQ(firings.size(), 1u);
}

TEST_F(Gui, MoveShiftsThePositionAndTheControl)
{
    win.attach(button);
    button.move(15, -10);
    EXPECT_EQ(button.position, Point(35, 20));
    EXPECT_EQ(Point(child(0)->x(), child(0)->y()), Point(35, 20));
    EXPECT_EQ(Point(child(0)->w(), child(0)->h()), Point(80, 40));
    EXPECT_TRUE(child(0)->visible());
}

TEST_F(Gui, SetLabelChangesTheShownText)
{
    win.attach(button);
    button.set_label("Pressed " + std::string(40, '!'));
    EXPECT_EQ(button.text(), "Pressed " + std::string(40, '!'));
    EXPECT_EQ(child(0)->label(), button.text().c_str());
}

TEST_F(Gui, ClearValueOnAButtonChangesNothing)
{
    win.attach(button);
    auto* control = static_cast<Fl_Button*>(child(0));
    control->value(1);
    button.clear_value();
    EXPECT_EQ(control->value(), 1);
    EXPECT_STREQ(control->label(), "Press");
    EXPECT_EQ(button.position, Point(20, 30));
}

TEST_F(Gui, ANeverAttachedWidgetUpdatesOnlyItsOwnRecord)
{
    button.move(5, 6);
    button.hide();
    button.show();
    button.set_label("renamed");
    button.redraw();
    EXPECT_EQ(button.position, Point(25, 36));
    EXPECT_EQ(button.text(), "renamed");
    EXPECT_EQ(button.control, nullptr);
    EXPECT_EQ(button.owner, nullptr);
    EXPECT_EQ(win.children(), 0);
}

// Counts its destructions, to see which elements a list deletes.
struct Counted {
    explicit Counted(int& count) : destroyed(count) {}
    ~Counted() { ++destroyed; }
    int& destroyed;
};

TEST(VectorRef, DeletesOnlyWhatItWasGivenByPointer)
{
    int referenced_gone = 0;
    int owned_gone = 0;
    Counted referenced{referenced_gone};
    auto* owned = new Counted{owned_gone};
    {
        Vector_ref<Counted> list;
        list.push_back(referenced);
        list.push_back(owned);
        EXPECT_EQ(list.size(), 2);
        EXPECT_EQ(&list[0], &referenced);
        EXPECT_EQ(&list[1], owned);
        EXPECT_EQ(&list.back(), owned);
    }
    EXPECT_EQ(referenced_gone, 0);
    EXPECT_EQ(owned_gone, 1);
}

TEST(VectorRef, OutOfRangeAccessThrowsRangeError)
{
    Vector_ref<int> list;
    EXPECT_THROW(list.back(), Range_error);
    int a = 1;
    int b = 2;
    list.push_back(a);
    list.push_back(b);
    const Vector_ref<int>& view = list;
    struct Case {
        const char* name;
        int index;
    };
    for (const Case& c : {Case{"minus one", -1}, Case{"size", 2}, Case{"far past", 1000}}) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(list[c.index], Range_error);
        EXPECT_THROW(view[c.index], Range_error);
    }
    EXPECT_EQ(view[1], 2);
}

}  // namespace
