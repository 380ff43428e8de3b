// Window: a toolkit window that holds widgets and draws its attached shapes, in order.
#pragma once

#include "Point.h"
#include "support.h"

#include <FL/Fl_Window.H>

#include <string>
#include <vector>

namespace Graph_lib {

class Menu;
class Shape;
class Widget;

// A toolkit window, shown as soon as it is constructed and resizable until the
// owner says otherwise. It keeps a copy of its title, the toolkit's label():
// a title of more than 1024 bytes is cut to its first 1024 (less a UTF-8
// character cut there). It owns neither its widgets (their controls belong to
// the toolkit window) nor its shapes: an attached shape must outlive its
// place in the list. Not copyable.
class Window : public Fl_Window {
public:
    // A w x h window placed by the toolkit.
    Window(int w, int h, const std::string& title);
    // A w x h window with its top-left corner at xy on the screen.
    Window(Point xy, int w, int h, const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    // The construction width, even after the window has been resized.
    int x_max() const { return x_extent; }
    // The construction height, even after the window has been resized.
    int y_max() const { return y_extent; }

    // Has w create its control as a child of this window; records nothing.
    void attach(Widget& w);
    // Hides w's control; the control stays in the window.
    void detach(Widget& w);

    // The shape list. None of these redraws: the change shows at the next
    // painting. detach and put_on_top of a shape not attached change nothing.
    // Appends s to the drawing order; a shape may be attached more than once.
    void attach(Shape& s);
    // Removes every entry of s; the others keep their order.
    void detach(Shape& s);
    // Moves the first entry of s to the end, so that it is drawn last; any
    // other entries of s stay where they are.
    void put_on_top(Shape& s);

    // Called by the toolkit to paint: the toolkit window and its controls
    // first, then each attached shape in order.
    void draw() override;

private:
    friend class Menu;

    int x_extent;
    int y_extent;
    Vector<Shape*> shapes;
    // The menus that name this window as their owner: having no control, a
    // menu learns only from here that the window is gone.
    std::vector<Menu*> menus;

    void init(const std::string& title);
};

// Runs the toolkit's event loop until the last window is closed; its result.
int gui_main();

// Opens the connection to the display now instead of with the first window,
// asking the X server for the 40-odd atoms the toolkit needs in one request
// rather than waiting for each: a quicker start, for a program that calls it
// before its first window. Optional. The locale, the user's input method and
// the handling of X errors stay the toolkit's; without a display the program
// ends through Fl::fatal, as with the toolkit. Does nothing once open.
void open_display();

}  // namespace Graph_lib
