// Tests of the text boxes, the choice box and the menu, on real toolkit windows.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "GUI.h"
#include "Window.h"
#include "exposed.h"
#include "nested.h"
#include "printers.h"
#include "recording_driver.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Multiline_Output.H>
#include <FL/Fl_Output.H>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Declarations, not a directive, so that these hide X11's global Window.
using Graph_lib::Button;
using Graph_lib::Choice;
using Graph_lib::In_box;
using Graph_lib::Menu;
using Graph_lib::Multiline_out_box;
using Graph_lib::Out_box;
using Graph_lib::Point;
using Graph_lib::Widget;
using Graph_lib::Window;

// A button that counts its destructions, to see who deletes it.
struct Counting_button : Exposed<Button> {
    // The count is the caller's variable, so it must outlive each button bound to it.
    Counting_button(int& count)
        : Exposed<Button>(Point{0, 0}, 30, 10, "counted", nullptr), destroyed(count)
    {
    }
    // Overriding the base's destructor means the base has a virtual one, so a delete through a
    // plain Button pointer, as a menu does it, is counted too.
    ~Counting_button() override { ++destroyed; }
    // A reference, so several buttons can add to one total.
    int& destroyed;
};

// Tests set this back to null before firing a callback, so an address left by an earlier test
// cannot pass for a new call.
Window* last_fired_window = nullptr;

// Has the shape of a button's callback: the second argument is the window, and tests compare it
// with the address of their own.
void remember_window(void*, void* window)
{
    last_fired_window = static_cast<Window*>(window);
}

// Each test ends with a painting of its window, once the test's own widgets
// are gone, so that a control reading its widget's freed label shows up.
struct Widgets : ::testing::Test {
    // A member of the fixture, so it outlives the widgets that are local to a test's body.
    Window win{Point{100, 100}, 400, 300, "widgets"};

    // GoogleTest calls this after the test's body has returned and its locals are destroyed, but
    // before the fixture and its window go.
    void TearDown() override
    {
        // Must exist before the draw so that the drawing calls go to it. The record is not read
        // here; painting without harm is the check.
        Recording_driver rec;
        win.draw();
    }
};

// These are checked as the file compiles. A menu deletes the buttons it owns, so a plain
// memberwise copy would have two menus delete the same ones.
static_assert(!std::is_copy_constructible_v<In_box>);
static_assert(!std::is_copy_constructible_v<Menu>);
// A multi-line box cannot be passed where an Out_box is wanted, which is why the put checks below
// are a template run once for each class.
static_assert(std::is_base_of_v<Widget, Multiline_out_box> &&
              !std::is_base_of_v<Out_box, Multiline_out_box>);

// Checks that W makes its control of class Control only in attach, as a child
// of the window, where and as large as recorded, with the label's own
// characters, the given alignment and no callback of its own.
template <class W, class Control>
void check_attach_creates(Window& win, Fl_Align align)
{
    // The callback given here must not reach the control: the last check expects the toolkit's
    // default one there.
    Exposed<W> w{Point{20, 40}, 120, 30, "Label", remember_window};
    EXPECT_EQ(w.control, nullptr);
    // The same window serves several calls and keeps the controls of widgets already gone, so the
    // new control is found at the old count and not at 0.
    const int before = win.children();
    win.attach(w);
    // Stops this helper if no child was added, since child(before) would then be past the end. The
    // caller still goes on to the next kind.
    ASSERT_EQ(win.children(), before + 1);
    Fl_Widget* child = win.child(before);
    EXPECT_EQ(child, w.control);
    // The cast also succeeds for a class derived from Control.
    EXPECT_NE(dynamic_cast<Control*>(child), nullptr);
    EXPECT_EQ(w.owner, &win);
    EXPECT_EQ((Point{child->x(), child->y()}), (Point{20, 40}));
    EXPECT_EQ(child->w(), 120);
    EXPECT_EQ(child->h(), 30);
    EXPECT_STREQ(child->label(), "Label");
    EXPECT_EQ(child->align(), align);
    EXPECT_EQ(child->callback(), &Fl_Widget::default_callback);
}

TEST_F(Widgets, AttachCreatesTheControlOfEachKind)
{
    // Text controls label themselves on the left by default; only the
    // multi-line box moves its label above.
    {
        // The trace lasts until its block closes, so a failure names just the kind being checked.
        SCOPED_TRACE("In_box");
        check_attach_creates<In_box, Fl_Input>(win, FL_ALIGN_LEFT);
    }
    {
        SCOPED_TRACE("Out_box");
        check_attach_creates<Out_box, Fl_Output>(win, FL_ALIGN_LEFT);
    }
    {
        SCOPED_TRACE("Multiline_out_box");
        check_attach_creates<Multiline_out_box, Fl_Multiline_Output>(win, FL_ALIGN_TOP);
    }
    {
        SCOPED_TRACE("Choice");
        check_attach_creates<Choice, Fl_Choice>(win, FL_ALIGN_LEFT);
    }
}

// Sets the control's text directly, without key events, and reads it back through the box.
TEST_F(Widgets, GetIntReadsTheLeadingDigitsOrGivesTheMarker)
{
    struct Case {
        const char* name;
        const char* text;
        int expected;
    };
    // The first character decides: unless it is an ASCII digit the answer is -999999, so a sign or
    // a blank gives it too, and the text "-999999" does so for its minus sign. Otherwise digits
    // count up to the first other byte, and a value above 2147483647 stays at INT_MAX.
    // "4294967296xyz" holds 2 to the power 32, which would wrap to 0 in 32-bit arithmetic. Length
    // alone is no overflow: twenty characters of zeros and 42 still give 42.
    const Case cases[] = {
        {"digits", "42", 42},
        {"digits then letters", "42abc", 42},
        {"leading zeros", "007", 7},
        {"many leading zeros", "00000000000000000042", 42},
        {"empty", "", -999999},
        {"minus sign", "-5", -999999},
        {"plus sign", "+5", -999999},
        {"leading blank", " 5", -999999},
        {"letters", "abc", -999999},
        {"reads as the marker", "-999999", -999999},
        {"largest int", "2147483647", INT_MAX},
        {"one past the largest int", "2147483648", INT_MAX},
        {"far too long", "99999999999999999999999", INT_MAX},
        {"too long then letters", "4294967296xyz", INT_MAX},
        {"superscript two (UTF-8)", "\xC2\xB2", -999999},
        {"Arabic-Indic three (UTF-8)", "\xD9\xA3", -999999},
        {"digit then superscript", "4\xC2\xB2", 4},
    };
    Exposed<In_box> box{Point{10, 10}, 200, 25, "Number"};
    win.attach(box);
    // The reference form of the cast throws if the control is of another class, so the test fails
    // here and not on a null pointer later.
    auto& input = dynamic_cast<Fl_Input&>(*box.control);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        input.value(k.text);
        EXPECT_EQ(box.get_int(), k.expected);
    }
}

TEST_F(Widgets, GetStringCopiesTheTextAndClearValueEmptiesIt)
{
    Exposed<In_box> box{Point{10, 10}, 200, 25, "Name"};
    win.attach(box);
    auto& input = dynamic_cast<Fl_Input&>(*box.control);
    // The blanks in front, in the middle and at the end show that nothing is trimmed or joined.
    input.value("  two  inner blanks ");
    EXPECT_EQ(box.get_string(), "  two  inner blanks ");
    box.clear_value();
    EXPECT_EQ(box.get_string(), "");
    EXPECT_STREQ(input.value(), "");
    // A cleared box reads as the marker, just like an empty text, and not as 0.
    EXPECT_EQ(box.get_int(), -999999);
}

// Runs the shared put contract on one kind of output box.
template <class Box>
void check_put(Window& win)
{
    struct Case {
        const char* name;
        // A plain function pointer, which a lambda without captures converts to. It lets one table
        // hold calls of put with an int, put with a string, and clear_value.
        void (*put)(Box&);
        const char* shown;
    };
    // INT_MIN has no positive counterpart in an int, so a conversion that negates first would go
    // wrong on that row.
    const Case cases[] = {
        {"negative", [](Box& b) { b.put(-12); }, "-12"},
        {"zero", [](Box& b) { b.put(0); }, "0"},
        {"smallest int", [](Box& b) { b.put(INT_MIN); }, "-2147483648"},
        {"largest int", [](Box& b) { b.put(INT_MAX); }, "2147483647"},
        {"text", [](Box& b) { b.put(std::string{"a  b"}); }, "a  b"},
        {"empty text", [](Box& b) { b.put(std::string{}); }, ""},
        {"clear_value keeps the text", [](Box& b) { b.clear_value(); }, "kept"},
    };
    Exposed<Box> box{Point{10, 10}, 200, 60, "Out"};
    win.attach(box);
    // The toolkit derives its multi-line output from Fl_Output, so one cast serves both kinds of
    // box.
    auto& output = dynamic_cast<Fl_Output&>(*box.control);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Puts a known text there before each case: the empty text must replace it, while
        // clear_value must leave it, as an output box does not clear.
        output.value("kept");
        k.put(box);
        EXPECT_STREQ(output.value(), k.shown);
    }
}

TEST_F(Widgets, PutShowsNumbersInDecimalAndTextAsGiven)
{
    {
        SCOPED_TRACE("Out_box");
        check_put<Out_box>(win);
    }
    {
        SCOPED_TRACE("Multiline_out_box");
        check_put<Multiline_out_box>(win);
    }
}

// Checks the stored text first, where the break is still one character in one string, and then the
// painting, where each line must be drawn by itself.
TEST_F(Widgets, MultilineOutBoxShowsLineBreaksAsSeparateLines)
{
    Exposed<Multiline_out_box> box{Point{10, 40}, 200, 80, "Notes"};
    win.attach(box);
    box.put(std::string{"first\nsecond"});
    EXPECT_STREQ(dynamic_cast<Fl_Output&>(*box.control).value(), "first\nsecond");

    Recording_driver rec;
    win.draw();
    std::vector<std::string> first, second;
    for (const std::string& call : rec.calls_of({"text"})) {
        // rfind with position 0 tests for a prefix. The closing quote belongs to it, so a call
        // that draws both lines as one string does not match.
        if (call.rfind("text \"first\" ", 0) == 0) first.push_back(call);
        if (call.rfind("text \"second\" ", 0) == 0) second.push_back(call);
    }
    // Must hold before first[0] is read below.
    ASSERT_EQ(first.size(), 1u) << ::testing::PrintToString(rec.calls_of({"text"}));
    ASSERT_EQ(second.size(), 1u);
    // Takes the part of each record after its last blank, the height at which the text was drawn,
    // and compares the two as strings.
    EXPECT_NE(first[0].substr(first[0].rfind(' ')), second[0].substr(second[0].rfind(' ')))
        << "both lines drawn at the same height";
}

TEST_F(Widgets, ChoiceAddsItemsAsTheToolkitReadsThemAndClearSelectsTheFirst)
{
    Exposed<Choice> choice{Point{60, 10}, 120, 25, "Pick"};
    win.attach(choice);
    auto& control = dynamic_cast<Fl_Choice&>(*choice.control);
    // Records whatever an empty control reports, so the test does not depend on that number.
    const int empty = control.value();
    choice.clear_value();
    EXPECT_EQ(control.value(), empty) << "an empty choice stays as it was";

    // Three calls give five entries: the bar splits one text into two items, and the slash makes a
    // submenu title with an item inside it.
    for (const char* item : {"alpha", "beta|gamma", "group/inner"}) choice.add(item);
    struct Case {
        const char* name;
        int index;
        const char* label;
        bool submenu;
    };
    // The control keeps its menu as one flat array, in which a submenu's items follow its title.
    // So "group" is entry 3 and "inner" is entry 4.
    const Case cases[] = {
        {"plain item", 0, "alpha", false},
        {"first of a | pair", 1, "beta", false},
        {"second of a | pair", 2, "gamma", false},
        {"submenu from a / path", 3, "group", true},
        {"item inside the submenu", 4, "inner", false},
    };
    // Fetched after the last add, because adding items may move the toolkit's array.
    const Fl_Menu_Item* items = control.menu();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_STREQ(items[k.index].label(), k.label);
        EXPECT_EQ(items[k.index].submenu() != 0, k.submenu);
    }

    // Selects "gamma" first, so that the 0 expected below can only come from clear_value.
    control.value(2);
    choice.clear_value();
    EXPECT_EQ(control.value(), 0);
}

// None of these widgets has a window, so there is no control behind them. The calls after the two
// reads carry no expectation: they pass by returning without harm.
TEST(Unattached_widgets, AnswerAsEmptyAndIgnoreChanges)
{
    In_box in{Point{0, 0}, 50, 20, "in"};
    Out_box out{Point{0, 0}, 50, 20, "out"};
    Multiline_out_box lines{Point{0, 0}, 50, 20, "lines"};
    Choice choice{Point{0, 0}, 50, 20, "choice"};
    EXPECT_EQ(in.get_int(), -999999);
    EXPECT_EQ(in.get_string(), "");
    in.clear_value();
    out.put(5);
    out.put(std::string{"x"});
    lines.put(5);
    lines.put(std::string{"x"});
    choice.add("item");
    choice.clear_value();
}

// The deepest submenu nesting of any item in the control, and whether an
// item with the given label is there.
struct Menu_shape {
    // Items in the choice's own list count as 0, those in a first submenu as 1.
    int deepest = 0;
    bool has(const std::string& label) const
    {
        for (const std::string& l : labels)
            if (l == label) return true;
        return false;
    }
    // In array order, with submenu titles among them.
    std::vector<std::string> labels;
};

// Walks the flat array one entry at a time, going into submenus. For "group/inner" it notes group
// at depth 0, goes to depth 1, notes inner there, comes back to 0 at the entry without text, and
// stops at the next such entry.
Menu_shape shape_of(const Fl_Choice& control)
{
    Menu_shape shape;
    int depth = 0;
    // An entry without text closes a submenu while depth is above 0 and ends the whole menu at 0.
    // The test of m covers a control that has no menu yet.
    for (const Fl_Menu_Item* m = control.menu(); m && (m->text || depth > 0); ++m) {
        if (!m->text) {
            --depth;
            continue;
        }
        shape.labels.push_back(m->text);
        shape.deepest = std::max(shape.deepest, depth);
        // Raised only after the title is noted, so a submenu's title counts at the level it is
        // shown on.
        if (m->flags & FL_SUBMENU) ++depth;
    }
    return shape;
}

// The toolkit's pop-up opens 20 menus at most: the choice's list and 19
// submenus. Walking into a 20th submenu overran its array and crashed.
TEST_F(Widgets, ChoiceLeavesOutItemsNestedDeeperThanThePopupOpens)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> added;
        std::vector<std::string> left_out;
    };
    // One piece longer than a kilobyte; its case joins a nested path to it with no bar between
    // them.
    const std::string long_plain(1100, 'x');
    // Depth is judged for each piece between bars, so "first" and "last" stay though the piece
    // between them is dropped. Only slashes that open a submenu count: escaped ones, those of a
    // file name and those after a tab do not, so these rows keep their items despite 30 or so
    // slashes.
    const Case cases[] = {
        {"19 submenus deep", nested(19, "deep19"), {"deep19", "m19"}, {}},
        {"20 submenus deep", nested(20, "deep20"), {}, {"deep20", "m20"}},
        {"far deeper", nested(500, "deep500"), {}, {"deep500"}},
        {"a deep piece among shallow ones", "first|" + nested(25, "deep25") + "|last",
         {"first", "last"}, {"deep25"}},
        {"escaped slashes are plain", nested(19, std::string(30, 'e') + "\\/e"),
         {std::string(30, 'e') + "/e"}, {}},
        {"a part starting with a slash is a file name", "m1//usr/" + nested(30, "file"),
         {"/usr/" + nested(30, "file")}, {}},
        {"slashes after a tab are the shortcut's", "tabbed\t" + nested(30, "x"),
         {"tabbed"}, {}},
        {"the toolkit cuts a long piece into runs", long_plain + nested(25, "cut"),
         {}, {"cut"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new choice for each case, so labels left by one cannot satisfy the next.
        Exposed<Choice> choice{Point{60, 10}, 120, 25, "Pick"};
        win.attach(choice);
        choice.add(k.text);
        const Menu_shape shape = shape_of(dynamic_cast<Fl_Choice&>(*choice.control));
        // The choice's own list is depth 0, so 19 here means 20 menus open at once.
        EXPECT_LE(shape.deepest, 19);
        for (const std::string& label : k.added) EXPECT_TRUE(shape.has(label)) << label;
        for (const std::string& label : k.left_out) EXPECT_FALSE(shape.has(label)) << label;
    }
}

// Each kind of widget, once its window has deleted its control.
TEST(Value_widgets_window_gone_first, AnswerAsEmptyAndLeaveTheToolkitAlone)
{
    // Declared before the window's block, so these outlive the window and see it go.
    Exposed<In_box> in{Point{0, 0}, 50, 20, "in"};
    Exposed<Out_box> out{Point{0, 0}, 50, 20, "out"};
    Exposed<Multiline_out_box> lines{Point{0, 0}, 50, 20, "lines"};
    Exposed<Choice> choice{Point{0, 0}, 50, 20, "choice"};
    Menu menu{Point{0, 30}, 50, 20, Menu::vertical, "menu"};
    Exposed<Button> item{Point{0, 0}, 1, 1, "item", nullptr};
    // The menu has no control to look at, so this button's control stands for it in the check for
    // null below.
    menu.attach(item);
    {
        Window win{Point{100, 100}, 400, 300, "gone"};
        for (Widget* w : std::initializer_list<Widget*>{&in, &out, &lines, &choice, &menu})
            win.attach(*w);
        // Without this text the marker read later would prove nothing, since an untouched box is
        // empty anyway.
        dynamic_cast<Fl_Input&>(*in.control).value("42");
    }
    for (Fl_Widget* control : {in.control, out.control, lines.control, choice.control, item.control})
        EXPECT_EQ(control, nullptr);
    EXPECT_EQ(in.get_int(), -999999);
    EXPECT_EQ(in.get_string(), "");
    in.clear_value();
    out.put(5);
    lines.put(std::string{"x"});
    choice.add("item");
    choice.clear_value();
    menu.hide();
    menu.show();
    menu.move(3, 4);
    // Moving still updates the recorded place without a control: the menu had put the button at
    // (0, 30), and (3, 4) is added to it.
    EXPECT_EQ(item.position, (Point{3, 34}));
    // Called through the base class, so each kind's own version of these methods runs where it has
    // one.
    for (Widget* w : std::initializer_list<Widget*>{&in, &out, &lines, &choice, &menu}) {
        w->hide();
        w->show();
        w->move(1, 1);
        w->set_label("renamed");
        w->redraw();
    }
}

// The menu deletes the buttons it owns; their controls stay in the window,
// showing their labels and calling back.
TEST_F(Widgets, AMenusOwnedButtonsLeaveWorkingControlsWhenTheMenuGoes)
{
    // Long enough for the string to keep its characters on the heap, where freed storage can be
    // taken over by another string.
    const std::string text = "owned, with a label long enough to leave the small buffer";
    {
        Menu menu{Point{10, 20}, 300, 25, Menu::vertical, "menu"};
        menu.attach(new Button{Point{0, 0}, 1, 1, text, remember_window});
        win.attach(menu);
    }
    std::string reuse(text.size(), '#');  // likely takes the freed label's storage
    ASSERT_EQ(win.children(), 1);
    EXPECT_STREQ(win.child(0)->label(), text.c_str());
    last_fired_window = nullptr;
    // The Button object is already deleted here, so the control must find the callback and the
    // window without it.
    win.child(0)->do_callback();
    EXPECT_EQ(last_fired_window, &win);
}

TEST(Menu_layout, ButtonsFollowEachOtherAtTheMenusSize)
{
    struct Case {
        const char* name;
        Menu::Kind kind;
        std::vector<Point> expected;
    };
    // Each button starts where the one before it ends: 25 further down each time (20, 45, 70), or
    // 80 further right (10, 90, 170).
    const Case cases[] = {
        {"vertical", Menu::vertical, {{10, 20}, {10, 45}, {10, 70}}},
        {"horizontal", Menu::horizontal, {{10, 20}, {90, 20}, {170, 20}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Menu menu{Point{10, 20}, 80, 25, k.kind, "menu"};
        EXPECT_EQ(menu.offset, 0);
        // Declared after the menu and so destroyed before it: the menu's destructor must not use a
        // button it was given by reference.
        Button kept{Point{300, 300}, 5, 7, "kept", nullptr};
        // Never deleted here, as the menu takes over a button given by pointer. Its 200 x 100
        // differs from the menu's 80 x 25, so the size check shows that attach resizes it.
        Button* owned_a = new Button{Point{0, 0}, 200, 100, "a", nullptr};
        Button* owned_b = new Button{Point{0, 0}, 80, 25, "b", nullptr};
        // attach returns the button's index in the menu.
        EXPECT_EQ(menu.attach(kept), 0);
        EXPECT_EQ(menu.attach(owned_a), 1);
        EXPECT_EQ(menu.attach(owned_b), 2);
        ASSERT_EQ(menu.buttons.size(), 3);
        EXPECT_EQ(&menu.buttons[0], &kept);
        EXPECT_EQ(&menu.buttons[1], owned_a);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(menu.buttons[i].position, k.expected[static_cast<size_t>(i)]);
            EXPECT_EQ(menu.buttons[i].width, 80);
            EXPECT_EQ(menu.buttons[i].height, 25);
        }
        // The offset is the length used so far along the menu's direction: 3 x 25 = 75 or 3 x 80 =
        // 240.
        EXPECT_EQ(menu.offset, k.kind == Menu::vertical ? 75 : 240);
    }
}

TEST(Menu_ownership, ButtonsGivenByPointerAreDeletedWithTheMenu)
{
    int destroyed = 0;
    {
        // Lives in the outer block, so it is still there when the menu goes, and its own
        // destruction brings the total from 2 to 3.
        Counting_button kept{destroyed};
        {
            Menu menu{Point{0, 0}, 40, 20, Menu::horizontal, "menu"};
            menu.attach(kept);
            menu.attach(new Counting_button{destroyed});
            menu.attach(new Counting_button{destroyed});
        }
        EXPECT_EQ(destroyed, 2) << "the menu deletes exactly its two owned buttons";
    }
    EXPECT_EQ(destroyed, 3);
}

// A menu has no control to tell it that its window is gone, yet its owner
// follows the window as a button's does; whichever of menu and window goes
// first, the other is left alone.
TEST(Menu_ownership, TheOwnerIsNullOnceTheWindowIsGone)
{
    Exposed<Menu> menu{Point{0, 0}, 40, 20, Menu::horizontal, "menu"};
    Button button{Point{0, 0}, 1, 1, "b", nullptr};
    menu.attach(button);
    {
        Window first{Point{100, 100}, 200, 100, "first"};
        Window second{Point{100, 100}, 200, 100, "second"};
        first.attach(menu);
        EXPECT_EQ(menu.owner, &first);
        // Attaching again moves the ownership: the menu now follows the second window and no
        // longer the first.
        second.attach(menu);
        EXPECT_EQ(menu.owner, &second);
        {
            Window third{Point{100, 100}, 200, 100, "third"};
            // Declared after its window, so here the menu goes first; the outer menu covers the
            // opposite order.
            Exposed<Menu> brief{Point{0, 0}, 40, 20, Menu::horizontal, "brief"};
            third.attach(brief);
        }
    }
    EXPECT_EQ(menu.owner, nullptr);
}

TEST_F(Widgets, MenuAttachPutsEachButtonIntoTheWindow)
{
    Menu menu{Point{10, 20}, 80, 25, Menu::vertical, "menu"};
    Exposed<Button> first{Point{0, 0}, 1, 1, "first", remember_window};
    // The menu owns this button and the late one below. They stay valid to the end of the test, so
    // the table may refer to them.
    auto* second = new Exposed<Button>{Point{0, 0}, 1, 1, "second", nullptr};
    menu.attach(first);
    menu.attach(second);
    EXPECT_EQ(win.children(), 0) << "laying out creates no control";

    win.attach(menu);
    // Attaching to a menu that is already in a window only lays the button out; its control comes
    // from the window's own attach.
    auto* late = new Exposed<Button>{Point{0, 0}, 1, 1, "late", nullptr};
    menu.attach(late);
    EXPECT_EQ(late->control, nullptr) << "the caller attaches a button added later";
    win.attach(*late);

    struct Case {
        const char* name;
        Exposed<Button>& button;
        Point at;
    };
    const Case cases[] = {
        {"by reference", first, {10, 20}},
        {"by pointer", *second, {10, 45}},
        {"added after the menu was attached, then attached", *late, {10, 70}},
    };
    ASSERT_EQ(win.children(), 3) << "the menu has no control of its own";
    // The window's children stand in the order they were attached, which is also the order of the
    // table.
    for (int i = 0; i < 3; ++i) {
        const Case& k = cases[i];
        SCOPED_TRACE(k.name);
        Fl_Widget* child = win.child(i);
        EXPECT_EQ(child, k.button.control);
        EXPECT_NE(dynamic_cast<Fl_Button*>(child), nullptr);
        EXPECT_EQ((Point{child->x(), child->y()}), k.at);
        EXPECT_EQ(child->w(), 80);
        EXPECT_EQ(child->h(), 25);
        EXPECT_TRUE(child->visible());
    }

    last_fired_window = nullptr;
    first.control->do_callback();
    EXPECT_EQ(last_fired_window, &win) << "the button keeps its own callback";
}

TEST_F(Widgets, MenuHideShowAndMoveActOnItsButtons)
{
    Menu menu{Point{10, 20}, 80, 25, Menu::horizontal, "menu"};
    Exposed<Button> a{Point{0, 0}, 1, 1, "a", nullptr};
    Exposed<Button> b{Point{0, 0}, 1, 1, "b", nullptr};
    menu.attach(a);
    menu.attach(b);
    win.attach(menu);

    menu.hide();
    EXPECT_FALSE(a.control->visible());
    EXPECT_FALSE(b.control->visible());
    menu.show();
    EXPECT_TRUE(a.control->visible());
    EXPECT_TRUE(b.control->visible());

    // Hidden first, so the move has to show the buttons again for the check below to hold.
    menu.hide();
    menu.move(5, 7);
    EXPECT_EQ(menu.position, (Point{15, 27}));
    EXPECT_EQ((Point{a.control->x(), a.control->y()}), (Point{15, 27}));
    // The second button stood at 10 + 80 = 90 and moves by 5 like the first, to 95.
    EXPECT_EQ((Point{b.control->x(), b.control->y()}), (Point{95, 27}));
    EXPECT_TRUE(a.control->visible()) << "a moved widget is shown again";

    Exposed<Button> c{Point{0, 0}, 1, 1, "c", nullptr};
    // The menu's attach comes before the window's, because it sets the place at which the control
    // is then made. The offset of two buttons is 160, so x is 15 + 160 = 175.
    menu.attach(c);
    win.attach(c);
    EXPECT_EQ((Point{c.control->x(), c.control->y()}), (Point{175, 27}))
        << "the next button follows the moved ones";
}

// Code that attaches each button itself, as the menu leaves it to do, gets
// one control per button, and the menu hides every one of them.
TEST_F(Widgets, AButtonAddedToAShownMenuGetsOneControlFromItsOwnAttach)
{
    Menu menu{Point{10, 20}, 80, 25, Menu::horizontal, "menu"};
    Exposed<Button> first{Point{0, 0}, 1, 1, "first", nullptr};
    menu.attach(first);
    win.attach(menu);
    Exposed<Button> late{Point{0, 0}, 1, 1, "late", nullptr};
    menu.attach(late);
    win.attach(late);
    // Two children, not three: neither the menu nor the second attach adds a control for a button
    // that has one.
    ASSERT_EQ(win.children(), 2);
    EXPECT_EQ(win.child(1), late.control);
    EXPECT_EQ((Point{late.control->x(), late.control->y()}), (Point{90, 20}));

    menu.hide();
    // Goes through the window's children and not the known buttons, so a stray extra control left
    // visible would be found.
    for (int i = 0; i < win.children(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(win.child(i)->visible());
    }
}

TEST(Menu_layout, PositionsAndTheOffsetSaturateAtTheIntLimits)
{
    struct Case {
        const char* name;
        Point at;
        int size;
        Menu::Kind kind;
        std::vector<int> along;  // the buttons' x (horizontal) or y (vertical)
        int offset;
    };
    // A sum past a limit stays at the limit: 10 + INT_MAX gives INT_MAX, and -10 + INT_MIN gives
    // INT_MIN. Place and offset are limited separately: in the last row the places cannot pass
    // INT_MAX, while the offset still counts 1, 2, 3.
    const Case cases[] = {
        {"wide, horizontal", {10, 20}, INT_MAX, Menu::horizontal, {10, INT_MAX, INT_MAX}, INT_MAX},
        {"tall, vertical", {10, 20}, INT_MAX, Menu::vertical, {20, INT_MAX, INT_MAX}, INT_MAX},
        {"negative width", {-10, 0}, INT_MIN, Menu::horizontal, {-10, INT_MIN, INT_MIN}, INT_MIN},
        {"at the far edge", {INT_MAX, INT_MAX}, 1, Menu::vertical, {INT_MAX, INT_MAX, INT_MAX}, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Menu menu{k.at, k.size, k.size, k.kind, "menu"};
        Button buttons[3] = {{Point{0, 0}, 1, 1, "a", nullptr},
                             {Point{0, 0}, 1, 1, "b", nullptr},
                             {Point{0, 0}, 1, 1, "c", nullptr}};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            menu.attach(buttons[i]);
            const Point p = buttons[i].position;
            EXPECT_EQ(k.kind == Menu::horizontal ? p.x : p.y, k.along[static_cast<size_t>(i)]);
            // The coordinate across the menu's direction stays the menu's own, whatever happens
            // along it.
            EXPECT_EQ(k.kind == Menu::horizontal ? p.y : p.x,
                      k.kind == Menu::horizontal ? k.at.y : k.at.x);
        }
        EXPECT_EQ(menu.offset, k.offset);
        // Two moves are needed to go from one limit to the other: INT_MAX + INT_MIN is only -1,
        // and the second move then stops at INT_MIN.
        for (const int step : {INT_MAX, INT_MIN}) {
            menu.move(step, step);
            menu.move(step, step);
            EXPECT_EQ(menu.position, (Point{step, step}));
            EXPECT_EQ(buttons[0].position, (Point{step, step}));
        }
    }
}

// No window takes part: the move changes the menu's own place and the buttons already laid out,
// from (10, 20) to (0, 50).
TEST(Menu_move, BeforeAttachShiftsTheLayoutRecord)
{
    Menu menu{Point{10, 20}, 80, 25, Menu::vertical, "menu"};
    Button a{Point{0, 0}, 1, 1, "a", nullptr};
    menu.attach(a);
    menu.move(-10, 30);
    EXPECT_EQ(a.position, (Point{0, 50}));
    Button b{Point{0, 0}, 1, 1, "b", nullptr};
    menu.attach(b);
    // The next button follows the moved place: 50 + 25 = 75, where the old one would have given
    // 45.
    EXPECT_EQ(b.position, (Point{0, 75}));
}

}  // namespace
