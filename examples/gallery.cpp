// gallery: one window showing every kind of shape the layer draws, and its widgets.
#include "GUI.h"
#include "Graph.h"
#include "Window.h"

#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>

using namespace Graph_lib;

// The window is a grid of square cells, one shape in each, filled row by row;
// the graphs and the widget panel take two cells each.
constexpr int cell = 160;
constexpr int columns = 5;
constexpr int rows = 3;

// The point dx, dy from the top-left corner of cell n.
Point at(int n, int dx, int dy)
{
    return {(n % columns) * cell + dx, (n / columns) * cell + dy};
}

// A function to graph: any double(double) will do.
double wave(double x)
{
    return std::sin(x);
}

int main(int, char* argv[])
{
    // 1. Make the window.
    Window win(Point{100, 100}, columns * cell, rows * cell,
                          "Gallery: every shape and widget of Graph_lib");
    win.color(FL_WHITE);

    // 2. Make and style the shapes and widgets, each in its own cell.
    Lines lines;  // separate segments, one per pair of points
    for (int d : {40, 80}) {
        lines.add(at(0, d + 15, 10), at(0, d + 15, 110));  // a vertical segment
        lines.add(at(0, 20, d), at(0, 130, d));            // and a horizontal one
    }
    lines.set_style(Line_style(Line_style::solid, 2));

    Open_polyline open;  // no segment back to the start
    for (int i = 0; i < 5; ++i) open.add(at(1, 15 + 30 * i, i % 2 ? 95 : 25));
    open.set_color(Color::dark_blue);
    open.set_style(Line_style(Line_style::solid, 3));

    Closed_polyline closed;  // the last point joins the first
    for (Point p : {at(2, 20, 20), at(2, 130, 40), at(2, 75, 60), at(2, 110, 105), at(2, 30, 95)})
        closed.add(p);
    closed.set_color(Color::dark_green);
    closed.set_style(Line_style(Line_style::dash, 2));

    Polygon hexagon;  // add refuses points that would make its edges cross
    for (Point p : {at(3, 50, 15), at(3, 100, 15), at(3, 125, 60), at(3, 100, 105),
                    at(3, 50, 105), at(3, 25, 60)})
        hexagon.add(p);
    hexagon.set_fill_color(Color::yellow);

    Rectangle rectangle(at(4, 20, 25), 110, 75);
    rectangle.set_fill_color(Color::dark_cyan);

    Marked_polyline marked("abc");  // marks are used in turn
    for (int i = 0; i < 5; ++i) marked.add(at(5, 20 + 28 * i, i % 2 ? 40 : 90));
    marked.set_color(Color::dark_red);

    Circle circle(at(6, 25, 10), 50);  // the corner of the circle's square
    circle.set_fill_color(Color::red);

    Ellipse ellipse(at(7, 10, 25), 65, 40);  // half the box's width and height
    ellipse.set_fill_color(Color::dark_magenta);

    Arc arc(at(8, 15, 5), 120, 100, 200, 340);  // degrees counter-clockwise from 3 o'clock
    arc.set_color(Color::blue);
    arc.set_style(Line_style(Line_style::solid, 4));

    Text text(at(9, 15, 70), "Hello!");  // starts on its baseline at the point
    text.set_font(Font::times_bold_italic);
    text.set_font_size(26);
    text.set_color(Color::dark_blue);

    // An axis pair and a function graph share cells 10 and 11: 20 pixels a unit.
    Axis x_axis(Axis::x, at(10, 20, 80), 280, 14, "x");
    Axis y_axis(Axis::y, at(10, 30, 130), 120, 6, "y");
    Function graph(wave, 0, 13, at(10, 30, 80), 130, 20, 40);  // 130 samples of sin on [0, 13)
    graph.set_color(Color::red);

    // A picture from a JPEG or GIF file, here one beside the program (in the
    // folder of argv[0]); a file that cannot be shown gets a placeholder and
    // a caption that says why.
    Image picture(at(12, 30, 10), std::filesystem::path{argv[0]}.replace_filename("blastfield.gif").string());

    // A panel of widgets in cells 13 and 14. Widgets make their toolkit
    // controls when they are attached to a window.
    In_box name(at(13, 70, 15), 110, 24, "In_box");
    Out_box greeting(at(13, 70, 45), 110, 24, "Out_box");
    Choice shape_choice(at(13, 70, 75), 110, 24, "Choice");
    Menu menu(at(13, 200, 15), 100, 24, Menu::vertical, "Menu");
    for (const char* item : {"Open", "Flag", "Quit"})  // the menu sizes and places its buttons
        menu.attach(new Button(Point{0, 0}, 0, 0, item, nullptr));

    // 3. Attach them: the window draws its widgets, then its shapes in this order.
    Shape* shapes[] = {&lines,   &open,   &closed,  &hexagon, &rectangle, &marked, &circle,
                       &ellipse, &arc,    &text,    &x_axis,  &y_axis,    &graph,  &picture};
    for (Shape* s : shapes) win.attach(*s);
    Widget* widgets[] = {&name, &greeting, &shape_choice, &menu};
    for (Widget* w : widgets) win.attach(*w);
    // Values live in the controls, so they are set after attaching.
    greeting.put("Hello");
    for (const char* item : {"circle", "square", "triangle"}) shape_choice.add(item);
    shape_choice.clear_value();  // selects the first item

    // Each cell gets its name under it; "" where the cell before spans it.
    const char* names[] = {"Lines",   "Open_polyline", "Closed_polyline", "Polygon",
                           "Rectangle", "Marked_polyline", "Circle", "Ellipse", "Arc", "Text",
                           "Axis and Function", "", "Image", "In_box, Out_box, Choice, Menu"};
    Vector_ref<Text> labels;  // owns the labels it is given by pointer
    for (int n = 0; n < std::ssize(names); ++n) {
        labels.push_back(new Text(at(n, 15, cell - 25), names[n]));
        win.attach(labels.back());
    }

    // 4. Run the event loop until the window is closed.
    return gui_main();
}
