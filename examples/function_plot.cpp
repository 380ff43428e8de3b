// function_plot: two functions sampled into graphs, over axes with a notch per unit.
#include "Graph.h"
#include "Graphs.h"
#include "Window.h"

#include <cmath>

using namespace Graph_lib;

namespace {

double sine(double x) { return std::sin(x); }
double quarter_square(double x) { return x * x / 4; }

}  // namespace

int main()
{
    // 1. Make the window. (Graph_lib:: spelled out: the X11 headers declare a Window too.)
    Graph_lib::Window win{Point{100, 100}, 600, 400, "Function plot: sin(x) and x*x/4 over axes"};

    // 2. Make and style the shapes: 30 pixels per unit on both axes, which
    //    cross at the origin (300, 200); the graphs sample 200 points each.
    const Point origin{300, 200};
    constexpr int unit = 30;
    Axis x_axis{Axis::x, Point{origin.x - 9 * unit, origin.y}, 18 * unit, 18, "x"};
    Axis y_axis{Axis::y, Point{origin.x, origin.y + 6 * unit}, 12 * unit, 12, "y"};
    x_axis.set_color(Color::dark_blue);
    y_axis.set_color(Color::dark_blue);
    Function sine_graph{sine, -9, 9, origin, 200, unit, unit};
    sine_graph.set_color(Color::red);
    Function parabola{quarter_square, -5, 5, origin, 200, unit, unit};
    parabola.set_color(Color::dark_green);
    parabola.set_style(Line_style{Line_style::solid, 2});

    // 3. Attach them: drawn in this order, so the graphs lie over the axes.
    win.attach(x_axis);
    win.attach(y_axis);
    win.attach(sine_graph);
    win.attach(parabola);

    // 4. Run the event loop until the window is closed.
    return gui_main();
}
