// tutorial_window: the smallest Graph_lib program, a window with a line of text.
#include "Graph.h"
#include "Window.h"

using namespace Graph_lib;  // the library's names without the Graph_lib:: prefix

int main()
{
    // 1. Make the window: 400 x 150 pixels, its top-left corner at (100, 100)
    //    on the screen. It is shown at once.
    Window win{Point{100, 100}, 400, 150, "Tutorial 1: a window with a text"};
    win.color(FL_WHITE);  // the window is a toolkit window too: this sets its background

    // 2. Make a shape: a text whose baseline starts at (40, 80) in the window.
    Text hello{Point{40, 80}, "Hello, Graph_lib!"};
    hello.set_font_size(32);

    // 3. Attach it: the window draws what is attached, each time it paints.
    win.attach(hello);

    // 4. Run the event loop until the window is closed.
    return gui_main();
}
