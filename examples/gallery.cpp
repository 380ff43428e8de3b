// gallery: one window showing every kind of shape the layer draws, each named.
#include "GUI.h"
#include "Graph.h"
#include "Window.h"

#include <iterator>
#include <string>

using namespace Graph_lib;

// The window is a grid of square cells, one shape in each, filled row by row.
// A new kind of shape (an axis, a function graph, an image, a widget panel)
// goes in the next cell: add a row when the grid is full.
constexpr int cell = 160;
constexpr int columns = 5;
constexpr int rows = 2;

// The point dx, dy from the top-left corner of cell n.
Point at(int n, int dx, int dy)
{
    return {(n % columns) * cell + dx, (n / columns) * cell + dy};
}

int main()
{
    // 1. Make the window. Graph_lib:: spelled out where X11 has the same name.
    Graph_lib::Window win(Point{100, 100}, columns * cell, rows * cell,
                          "Gallery: every shape Graph_lib can draw");
    win.color(FL_WHITE);

    // 2. Make and style the shapes, each in its own cell.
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
    fl_font(FL_HELVETICA, 14);  // marks are drawn in the toolkit's current font

    Circle circle(at(6, 25, 10), 50);  // the corner of the circle's square
    circle.set_fill_color(Color::red);

    Ellipse ellipse(at(7, 10, 25), 65, 40);  // half the box's width and height
    ellipse.set_fill_color(Color::dark_magenta);

    Arc arc(at(8, 15, 5), 120, 100, 200, 340);  // degrees counter-clockwise from 3 o'clock
    arc.set_color(Color::blue);
    arc.set_style(Line_style(Line_style::solid, 4));

    Text text(at(9, 15, 70), "Hello!");  // starts on its baseline at the point
    text.set_font(Graph_lib::Font::times_bold_italic);
    text.set_font_size(26);
    text.set_color(Color::dark_blue);

    // Each shape gets its name under it.
    struct Entry {
        Shape& shape;
        std::string name;
    };
    const Entry gallery[] = {
        {lines, "Lines"},         {open, "Open_polyline"},   {closed, "Closed_polyline"},
        {hexagon, "Polygon"},     {rectangle, "Rectangle"},  {marked, "Marked_polyline"},
        {circle, "Circle"},       {ellipse, "Ellipse"},      {arc, "Arc"},
        {text, "Text"},
    };
    Vector_ref<Text> labels;  // owns the labels it is given by pointer
    for (int n = 0; n < std::ssize(gallery); ++n)
        labels.push_back(new Text(at(n, 15, cell - 25), gallery[n].name));

    // 3. Attach them: the window draws them in this order each time it paints.
    for (int n = 0; n < std::ssize(gallery); ++n) {
        win.attach(gallery[n].shape);
        win.attach(labels[n]);
    }

    // 4. Run the event loop until the window is closed.
    return gui_main();
}
