// button_callback: a button whose callback changes what the window shows.
#include "GUI.h"
#include "Graph.h"
#include "Window.h"

using namespace Graph_lib;

// A lamp (a circle with a caption) and a button that switches it on and off.
class Lamp_window : public Window {
public:
    Lamp_window()
        // 1. Make the window.
        : Window(Point{100, 100}, 300, 220, "Button callback: click Switch to light the lamp"),
          // 2. Make and style the shapes and widgets.
          lamp(Point{110, 25}, 40),
          caption(Point{115, 130}, "lamp off"),
          toggle(Point{100, 160}, 100, 30, "Switch", cb_switch)
    {
        lamp.set_color(Color::black);
        lamp.set_fill_color(Color::dark_yellow);
        // 3. Attach them: the shapes are drawn in this order, over the widgets.
        attach(lamp);
        attach(caption);
        attach(toggle);
    }

private:
    Circle lamp;
    Text caption;
    Button toggle;
    bool lit = false;

    // A button's user data is the window it was attached to.
    static void cb_switch(void*, void* window) { reference_to<Lamp_window>(window).switch_lamp(); }

    void switch_lamp()
    {
        lit = !lit;
        lamp.set_fill_color(lit ? Color::yellow : Color::dark_yellow);
        caption.set_label(lit ? "lamp on" : "lamp off");
        redraw();  // changed shapes show only at the next painting
    }
};

int main()
{
    Lamp_window win;
    // 4. Run the event loop until the window is closed.
    return gui_main();
}
