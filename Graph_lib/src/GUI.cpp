// GUI: the widget base, the button, the text boxes, the choice and the menu.
#include "GUI.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Multiline_Output.H>
#include <FL/Fl_Output.H>

#include <climits>
#include <sstream>
#include <utility>

namespace Graph_lib {

namespace {

// The toolkit calls back with an Fl_Widget*; calling a Callback through a cast
// function pointer would be undefined, so the control carries the Callback and
// a trampoline of the toolkit's own signature forwards to it.
class Callback_button : public Fl_Button {
public:
    Callback_button(Point xy, int w, int h, const char* label, Callback cb)
        : Fl_Button(xy.x, xy.y, w, h, label), forward_to(cb)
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

std::string decimal(int i)
{
    std::stringstream out;
    out << i;
    return out.str();
}

template <class Control>
Control* new_control(Point xy, int w, int h, const std::string& label)
{
    return new Control(xy.x, xy.y, w, h, label.c_str());
}

// The control seen as the class its widget created, by a downcast rather than
// through an untyped address; null before the first attach.
template <class Control>
Control* as(Fl_Widget* control)
{
    return static_cast<Control*>(control);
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

Widget::~Widget() = default;

void Widget::move(int dx, int dy)
{
    hide();
    position.x += dx;
    position.y += dy;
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
    if (control) control->label(label.c_str());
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
    control = new Callback_button(position, width, height, label.c_str(), callback);
    control->callback(&Callback_button::fire, &win);
    owner = &win;
}

// ---- In_box, Out_box, Multiline_out_box, Choice ----

In_box::In_box(Point xy, int w, int h, const std::string& label, Callback cb)
    : Widget(xy, w, h, label, cb)
{
}

void In_box::attach(Window& win)
{
    control = new_control<Fl_Input>(position, width, height, label);
    owner = &win;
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
    control = new_control<Fl_Output>(position, width, height, label);
    owner = &win;
}

void Out_box::put(int i)
{
    show_text(control, decimal(i));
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
    control = new_control<Fl_Multiline_Output>(position, width, height, label);
    control->align(FL_ALIGN_TOP);
    owner = &win;
}

void Multiline_out_box::put(int i)
{
    show_text(control, decimal(i));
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
    control = new_control<Fl_Choice>(position, width, height, label);
    owner = &win;
}

void Choice::add(const std::string& s)
{
    if (control) as<Fl_Choice>(control)->add(s.c_str());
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
    return attach_last();
}

int Menu::attach(Button* p)
{
    _attach(*p);
    buttons.push_back(p);
    return attach_last();
}

void Menu::_attach(Button& b)
{
    b.width = width;
    b.height = height;
    if (kind == vertical) {
        b.position = Point{position.x, position.y + offset};
        offset += height;
    } else {
        b.position = Point{position.x + offset, position.y};
        offset += width;
    }
}

int Menu::attach_last()
{
    if (owner) owner->attach(buttons.back());
    return buttons.size() - 1;
}

void Menu::attach(Window& win)
{
    for (int i = 0; i < buttons.size(); ++i) win.attach(buttons[i]);
    owner = &win;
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
    position.x += dx;
    position.y += dy;
    for (int i = 0; i < buttons.size(); ++i) buttons[i].move(dx, dy);
}

}  // namespace Graph_lib
