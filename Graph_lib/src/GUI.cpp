// GUI: the widget base and the button.
#include "GUI.h"

#include <FL/Fl_Button.H>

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

}  // namespace Graph_lib
