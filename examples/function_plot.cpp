// function_plot: two functions sampled into graphs over symmetric ranges, on axes with a notch per unit.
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
    // 1. Make the window.
    Window win{Point{100, 100}, 600, 400,
                          "Function plot: sin(x) on [-9, 9] and x*x/4 on [-5, 5], 30 pixels a unit"};

    // 2. Make and style the shapes: 30 pixels per unit on both axes, which
    //    cross at the origin (300, 200), with a notch per unit.
    const Point origin{300, 200};
    constexpr int unit = 30;
    Axis x_axis{Axis::x, Point{origin.x - 9 * unit, origin.y}, 18 * unit, 18, "x"};
    Axis y_axis{Axis::y, Point{origin.x, origin.y + 6 * unit}, 12 * unit, 12, "y"};
    x_axis.set_color(Color::dark_blue);
    y_axis.set_color(Color::dark_blue);

    // Function samples n points from the start of its range, (end - start) / n
    // apart, and never the end itself. So each range here reaches one step past
    // its last point, and the graph ends exactly where it should: a step of 1/16
    // is exact in binary, so the samples land on whole units.
    constexpr double step = 1.0 / 16;
    Function sine_graph{sine, -9, 9 + step, origin, 18 * 16 + 1, unit, unit};
    sine_graph.set_color(Color::red);
    Function parabola{quarter_square, -5, 5 + step, origin, 10 * 16 + 1, unit, unit};
    parabola.set_color(Color::dark_green);
    parabola.set_style(Line_style{Line_style::solid, 2});

    // The value at each end of the axes.
    Text x_min{Point{origin.x - 9 * unit - 8, origin.y + 18}, "-9"};
    Text x_max{Point{origin.x + 9 * unit - 4, origin.y + 18}, "9"};
    Text y_min{Point{origin.x + 10, origin.y + 6 * unit + 5}, "-6"};
    Text y_max{Point{origin.x + 10, origin.y - 6 * unit + 5}, "6"};

    // 3. Attach them: drawn in this order, so the graphs lie over the axes.
    Shape* shapes[] = {&x_axis, &y_axis, &x_min, &x_max, &y_min, &y_max, &sine_graph, &parabola};
    for (Shape* s : shapes) win.attach(*s);

    // 4. Run the event loop until the window is closed.
    return gui_main();
}
