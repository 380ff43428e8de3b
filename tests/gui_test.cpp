// Tests of the window, the widget base, the button and the reference list, on real toolkit windows.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "GUI.h"
#include "Window.h"
#include "exposed.h"
#include "printers.h"
#include "recording_driver.h"
#include "real_input.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>

#include <climits>
#include <cstring>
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
using Probe = Exposed<Button>;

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

// Paints its window, through the recording driver, when it is destroyed:
// declared between a window and its widgets, it paints after the widgets are
// gone and before the window is, so a control reading its widget's freed
// label shows up (under ASan at once).
struct Final_paint {
    Window& win;
    ~Final_paint()
    {
        Recording_driver rec;
        win.draw();
    }
};

// The texts drawn in one painting of win.
std::vector<std::string> painted_texts(Window& win)
{
    Recording_driver rec;
    win.draw();
    return rec.calls_of({"text"});
}

bool painted(Window& win, const std::string& text)
{
    for (const std::string& call : painted_texts(win))
        if (call.rfind("text \"" + text + "\" ", 0) == 0) return true;
    return false;
}

// Long enough to live on the heap, where a freed copy is soon overwritten.
const std::string long_label = "a label long enough to leave the small buffer";

struct Gui : ::testing::Test {
    Window win{Point{850, 100}, 400, 300, "gui"};
    Final_paint paint{win};
    Probe button{Point{20, 30}, 80, 40, "Press", record_firing};

    void SetUp() override
    {
        firings.clear();
        ASSERT_TRUE(real_input::wait_until_mapped(win));
    }

    Fl_Widget* child(int i) { return win.child(i); }
};

TEST_F(Gui, ExtentsKeepTheConstructionSizeAfterAResize)
{
    win.size(250, 120);
    real_input::pump();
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

    real_input::click(win, Point{60, 50});
    real_input::click(win, Point{240, 50}, 3);

    ASSERT_EQ(firings.size(), 2u);
    EXPECT_EQ(firings[0].control, child(0));
    EXPECT_EQ(firings[1].control, child(1));
    for (const Firing& f : firings) EXPECT_EQ(&Graph_lib::reference_to<Window>(f.window), &win);
}

TEST_F(Gui, PressingAloneDoesNotFire)
{
    win.attach(button);
    real_input::press(win, Point{60, 50});
    EXPECT_TRUE(firings.empty());
    real_input::release(win, Point{60, 50});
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

TEST_F(Gui, MoveSaturatesAtTheIntLimits)
{
    struct Case {
        const char* name;
        Point from;
        int dx, dy;
        Point to;
    };
    const Case cases[] = {
        {"past the largest", {20, 30}, INT_MAX, INT_MAX, {INT_MAX, INT_MAX}},
        {"past the smallest", {-20, -30}, INT_MIN, INT_MIN, {INT_MIN, INT_MIN}},
        {"back from the largest", {INT_MAX, INT_MAX}, INT_MIN, -1, {-1, INT_MAX - 1}},
        {"one axis each way", {5, -5}, INT_MAX, INT_MIN, {INT_MAX, INT_MIN}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Probe b{k.from, 10, 10, "b", nullptr};
        win.attach(b);
        b.move(k.dx, k.dy);
        EXPECT_EQ(b.position, k.to);
        EXPECT_EQ(Point(b.control->x(), b.control->y()), k.to);
    }
}

TEST_F(Gui, AttachingAgainLeavesTheEarlierControlAStableLabel)
{
    Probe b{Point{20, 100}, 300, 30, long_label, record_firing};
    win.attach(b);
    Fl_Widget* earlier = b.control;
    b.position = Point{20, 150};
    win.attach(b);
    b.set_label("renamed, and long enough to leave the small buffer too");
    std::string reuse(long_label.size(), '#');  // likely takes the old label's storage
    EXPECT_STREQ(earlier->label(), long_label.c_str());
    EXPECT_STREQ(b.control->label(), "renamed, and long enough to leave the small buffer too");
    EXPECT_TRUE(painted(win, long_label));
}

// Whichever goes first, the window or the widget, nothing reads what the
// other freed, and a control outliving its widget keeps working.
TEST(Widget_gone_first, ItsControlShowsTheLabelAndCallsBackAsBefore)
{
    Window win{Point{850, 100}, 400, 300, "widget gone first"};
    ASSERT_TRUE(real_input::wait_until_mapped(win));
    {
        Button local{Point{20, 30}, 300, 40, long_label, record_firing};
        win.attach(local);
    }
    std::string reuse(long_label.size(), '#');  // likely takes the freed label's storage
    ASSERT_EQ(win.children(), 1) << "a widget never deletes its control";
    EXPECT_STREQ(win.child(0)->label(), long_label.c_str());
    EXPECT_TRUE(painted(win, long_label));

    firings.clear();
    win.redraw();
    real_input::click(win, Point{60, 50});
    ASSERT_EQ(firings.size(), 1u);
    EXPECT_EQ(firings[0].control, win.child(0));
    EXPECT_EQ(firings[0].window, &win);
}

TEST(Window_gone_first, EveryOperationLeavesTheToolkitAlone)
{
    Probe button{Point{20, 30}, 80, 40, long_label, record_firing};
    {
        Window win{Point{850, 100}, 400, 300, "window gone first"};
        win.attach(button);
    }
    EXPECT_EQ(button.control, nullptr) << "the window deleted it";
    EXPECT_EQ(button.owner, nullptr);
    button.hide();
    button.show();
    button.move(5, 6);
    button.set_label("renamed");
    button.redraw();
    button.clear_value();
    EXPECT_EQ(button.position, Point(25, 36));
    EXPECT_EQ(button.text(), "renamed");

    Window again{Point{850, 100}, 400, 300, "attached again"};
    again.attach(button);
    EXPECT_EQ(button.owner, &again);
    EXPECT_STREQ(button.control->label(), "renamed");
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
