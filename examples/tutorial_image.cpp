// tutorial_image: a picture from a GIF file, whole and through a mask, and a missing file.
#include "Graph.h"
#include "Window.h"

#include <filesystem>
#include <string>

using namespace Graph_lib;

int main(int, char* argv[])
{
    // 1. Make the window.
    Window win{Point{100, 100}, 520, 180, "Tutorial 4: images, whole, masked and missing"};
    win.color(FL_WHITE);

    // 2. Make the images. The kind is taken from the file name's suffix. The
    //    picture lies beside the program: in the folder of argv[0], the path
    //    the program was started by.
    const std::string picture = std::filesystem::path{argv[0]}.replace_filename("blastfield.gif").string();
    Image whole{Point{20, 40}, picture};
    Image part{Point{150, 40}, picture};
    part.set_mask(Point{24, 24}, 48, 48);  // only the 48 x 48 pixels at (24, 24)
    // A file that cannot be shown gets a placeholder, captioned with why.
    Image missing{Point{270, 40}, "no-such-file.jpg"};

    Text whole_label{Point{20, 160}, "whole"};
    Text part_label{Point{150, 160}, "set_mask"};
    Text missing_label{Point{270, 160}, "missing file"};

    // 3. Attach them.
    Shape* shapes[] = {&whole, &part, &missing, &whole_label, &part_label, &missing_label};
    for (Shape* s : shapes) win.attach(*s);

    // 4. Run the event loop until the window is closed.
    return gui_main();
}
