// tutorial_shapes: a house drawn from a rectangle, a polygon, a circle, lines and a text.
#include "Graph.h"
#include "Window.h"

using namespace Graph_lib;

int main()
{
    // 1. Make the window.
    Window win{Point{100, 100}, 400, 300, "Tutorial 2: shapes with colours, fills and line styles"};
    win.color(FL_WHITE);

    // 2. Make and style the shapes. Points are window pixels, y grows downwards.
    Rectangle wall{Point{100, 150}, 160, 110};  // top-left corner, width, height
    wall.set_fill_color(Color::dark_yellow);

    Polygon roof;  // add refuses a point that would make the edges cross
    roof.add(Point{90, 150});
    roof.add(Point{180, 80});
    roof.add(Point{270, 150});
    roof.set_fill_color(Color::red);
    roof.set_style(Line_style{Line_style::solid, 3});

    Circle sun{Point{300, 20}, 30};  // the top-left corner of its square, then the radius
    sun.set_color(Color::dark_yellow);
    sun.set_fill_color(Color::yellow);

    Lines grass;  // separate segments, one per pair of points
    for (int x = 20; x <= 380; x += 20) grass.add(Point{x, 275}, Point{x + 10, 260});
    grass.set_color(Color::dark_green);
    grass.set_style(Line_style{Line_style::solid, 2});

    Text caption{Point{20, 40}, "Home"};
    caption.set_font(Font::helvetica_bold);
    caption.set_font_size(24);
    caption.set_color(Color::dark_blue);

    // 3. Attach them: drawn in this order, so the roof lies over the wall.
    win.attach(wall);
    win.attach(roof);
    win.attach(sun);
    win.attach(grass);
    win.attach(caption);

    // 4. Run the event loop until the window is closed.
    return gui_main();
}
