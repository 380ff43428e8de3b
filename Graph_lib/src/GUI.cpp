// GUI: the widget base, the button, the text boxes, the choice and the menu.
#include "GUI.h"

#include "Coordinates.h"
#include "Menu_items.h"
#include "Text_pieces.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Multiline_Output.H>
#include <FL/Fl_Output.H>

#include <algorithm>
#include <climits>
#include <utility>

namespace Graph_lib {

// Whichever goes first of a widget and its newest control cuts the tie, so
// neither touches the other after it is gone: the window deletes its controls
// when it is destroyed, and a widget may be destroyed (or attached again)
// while its window lives. Plain pointers both ways, so tying costs nothing per
// control already made (the toolkit's watch list is scanned on every delete).
class Control_link {
public:
    Control_link(Fl_Widget& c, Widget& w) : control(c), widget(&w) {}
    Control_link(const Control_link&) = delete;
    Control_link& operator=(const Control_link&) = delete;

    // The widget lets go of the control, which stays in its window: it keeps
    // a copy of the text it shows, as the widget's own text is going.
    void release()
    {
        if (const char* shown = control.label()) {
            const std::string kept = shown;  // copy_label frees a copied label first
            control.copy_label(kept.c_str());
        }
        widget = nullptr;
    }

protected:
    ~Control_link()
    {
        if (widget) widget->lose_control();
    }

private:
    Fl_Widget& control;
    Widget* widget;
};

namespace {

// A toolkit control of class C tied to the widget that made it.
template <class C>
class Linked : public C, public Control_link {
public:
    template <class... Args>
    Linked(Widget& w, Args... args) : C(args...), Control_link(*this, w)
    {
    }
};

// The toolkit calls back with an Fl_Widget*; calling a Callback through a cast
// function pointer would be undefined, so the control carries the Callback and
// a trampoline of the toolkit's own signature forwards to it.
class Callback_button : public Fl_Button {
public:
    Callback_button(int x, int y, int w, int h, const char* label, Callback cb)
        : Fl_Button(x, y, w, h, label), forward_to(cb)
    {
    }

    static void fire(Fl_Widget* control, void* user_data)
    {
        Callback cb = static_cast<Callback_button*>(control)->forward_to;
        if (cb) cb(control, user_data);
    }

private:
    Callback forward_to;
};

// get_int's answer for a text that does not start with a number.
constexpr int no_number = -999999;

// Compared by hand: isdigit is undefined for the negative chars of UTF-8 bytes,
// and a locale could count more than 0-9.
bool is_ascii_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Like atoi on a leading run of digits, but with a defined answer when the run
// is too long for an int: it saturates instead of overflowing.
int leading_number(const char* text)
{
    if (!is_ascii_digit(*text)) return no_number;
    int n = 0;
    for (; is_ascii_digit(*text); ++text) {
        const int digit = *text - '0';
        if (n > (INT_MAX - digit) / 10) return INT_MAX;
        n = n * 10 + digit;
    }
    return n;
}

// The control seen as the class its widget created, by a downcast rather than
// through an untyped address; null without a control.
template <class Control>
Control* as(Fl_Widget* control)
{
    return static_cast<Control*>(control);
}

// The control reads a label of one piece in place, as the toolkit reads
// labels; a longer one, which the toolkit could not draw, is shown by a copy
// of its first piece, which the control owns.
void show_label(Fl_Widget& control, const std::string& label)
{
    if (is_one_piece(label))
        control.label(label.c_str());
    else
        control.copy_label(std::string(first_piece(label)).c_str());
}

// The toolkit copies the text into the control's own buffer.
void show_text(Fl_Widget* control, const std::string& s)
{
    if (control) as<Fl_Input_>(control)->value(s.c_str());
}

}  // namespace

Widget::Widget(Point xy, int w, int h, const std::string& s, Callback cb)
    : position(xy), width(w), height(h), label(s), callback(cb)
{
}

Widget::~Widget()
{
    if (link) link->release();
}

template <class C, class... Extra>
C& Widget::make_control(Window& win, Extra... extra)
{
    auto* made = new Linked<C>(*this, position.x, position.y, width, height, label.c_str(),
                               extra...);
    show_label(*made, label);
    if (link) link->release();
    control = made;
    link = made;
    owner = &win;
    return *made;
}

void Widget::lose_control()
{
    control = nullptr;
    link = nullptr;
    owner = nullptr;
}

void Widget::move(int dx, int dy)
{
    hide();
    position = shifted(position, dx, dy);
    if (control) control->position(position.x, position.y);
    show();
}

void Widget::hide()
{
    if (control) control->hide();
}

void Widget::show()
{
    if (control) control->show();
}

void Widget::clear_value() {}

void Widget::set_label(std::string s)
{
    label = std::move(s);
    if (control) show_label(*control, label);
}

void Widget::redraw()
{
    if (control) control->redraw();
}

Button::Button(Point xy, int w, int h, const std::string& label, Callback cb)
    : Widget(xy, w, h, label, cb)
{
}

void Button::attach(Window& win)
{
    make_control<Callback_button>(win, callback).callback(&Callback_button::fire, &win);
}

// ---- In_box, Out_box, Multiline_out_box, Choice ----

In_box::In_box(Point xy, int w, int h, const std::string& label, Callback cb)
    : Widget(xy, w, h, label, cb)
{
}

void In_box::attach(Window& win)
{
    make_control<Fl_Input>(win);
}

int In_box::get_int() const
{
    return control ? leading_number(as<Fl_Input>(control)->value()) : no_number;
}

std::string In_box::get_string() const
{
    return control ? as<Fl_Input>(control)->value() : "";
}

void In_box::clear_value()
{
    show_text(control, "");
}

Out_box::Out_box(Point xy, int w, int h, const std::string& label, Callback cb)
    : Widget(xy, w, h, label, cb)
{
}

void Out_box::attach(Window& win)
{
    make_control<Fl_Output>(win);
}

void Out_box::put(int i)
{
    show_text(control, std::to_string(i));
}

void Out_box::put(const std::string& s)
{
    show_text(control, s);
}

Multiline_out_box::Multiline_out_box(Point xy, int w, int h, const std::string& label,
                                     Callback cb)
    : Widget(xy, w, h, label, cb)
{
}

void Multiline_out_box::attach(Window& win)
{
    make_control<Fl_Multiline_Output>(win).align(FL_ALIGN_TOP);
}

void Multiline_out_box::put(int i)
{
    show_text(control, std::to_string(i));
}

void Multiline_out_box::put(const std::string& s)
{
    show_text(control, s);
}

Choice::Choice(Point xy, int w, int h, const std::string& label, Callback cb)
    : Widget(xy, w, h, label, cb)
{
}

void Choice::attach(Window& win)
{
    make_control<Fl_Choice>(win);
}

void Choice::add(const std::string& s)
{
    if (control) as<Fl_Choice>(control)->add(shallow_items(s).c_str());
}

void Choice::clear_value()
{
    if (control) as<Fl_Choice>(control)->value(0);
}

// ---- Menu ----

Menu::Menu(Point xy, int w, int h, Kind k, const std::string& label)
    : Widget(xy, w, h, label, nullptr), kind(k), offset(0)
{
}

int Menu::attach(Button& b)
{
    _attach(b);
    buttons.push_back(b);
    return buttons.size() - 1;
}

int Menu::attach(Button* p)
{
    _attach(*p);
    buttons.push_back(p);
    return buttons.size() - 1;
}

void Menu::_attach(Button& b)
{
    b.width = width;
    b.height = height;
    if (kind == vertical) {
        b.position = shifted(position, 0, offset);
        offset = saturated(static_cast<long long>(offset) + height);
    } else {
        b.position = shifted(position, offset, 0);
        offset = saturated(static_cast<long long>(offset) + width);
    }
}

Menu::~Menu()
{
    leave_owner();
}

void Menu::attach(Window& win)
{
    for (int i = 0; i < buttons.size(); ++i) win.attach(buttons[i]);
    if (owner == &win) return;
    leave_owner();
    win.menus.push_back(this);
    owner = &win;
}

void Menu::leave_owner()
{
    if (!owner) return;
    std::erase(owner->menus, this);
    owner = nullptr;
}

void Menu::hide()
{
    for (int i = 0; i < buttons.size(); ++i) buttons[i].hide();
}

void Menu::show()
{
    for (int i = 0; i < buttons.size(); ++i) buttons[i].show();
}

// Each button's own move hides, shifts and shows it, so a menu that was
// hidden is shown again, as any moved widget is.
void Menu::move(int dx, int dy)
{
    position = shifted(position, dx, dy);
    for (int i = 0; i < buttons.size(); ++i) buttons[i].move(dx, dy);
}

}  // namespace Graph_lib
