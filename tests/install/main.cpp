// consumer: a window with a button and a line, built from the installed headers only.
#include "GUI.h"
#include "Graph.h"
#include "Window.h"

int main()
{
    Graph_lib::Window win{Graph_lib::Point{100, 100}, 200, 120, "Installed Graph_lib"};
    Graph_lib::Button quit{Graph_lib::Point{60, 70}, 80, 30, "Quit", [](void*, void* w) {
                               Graph_lib::reference_to<Graph_lib::Window>(w).hide();
                           }};
    Graph_lib::Lines line;
    line.add(Graph_lib::Point{20, 40}, Graph_lib::Point{180, 40});
    win.attach(quit);
    win.attach(line);
    return Graph_lib::gui_main();
}
