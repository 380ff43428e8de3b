// consumer: a window with a button and a line, built from Graph_lib's headers only.
// With --check it paints the window once, prints the versions it was built
// with and the toolkit it runs on, and exits.
#include "GUI.h"
#include "Graph.h"
#include "Version.h"
#include "Window.h"

#include <FL/Fl.H>

#include <iostream>
#include <string_view>

int main(int argc, char** argv)
{
    Graph_lib::Window win{Graph_lib::Point{100, 100}, 200, 120, "Installed Graph_lib"};
    Graph_lib::Button quit{Graph_lib::Point{60, 70}, 80, 30, "Quit", [](void*, void* w) {
                               Graph_lib::reference_to<Graph_lib::Window>(w).hide();
                           }};
    Graph_lib::Lines line;
    line.add(Graph_lib::Point{20, 40}, Graph_lib::Point{180, 40});
    win.attach(quit);
    win.attach(line);
    if (argc > 1 && std::string_view{argv[1]} == "--check") {
        Fl::check();
        std::cout << "Graph_lib " << GRAPH_LIB_VERSION_STRING << " on FLTK " << Fl::api_version() << '\n';
        return 0;
    }
    return Graph_lib::gui_main();
}
