// Blastfield's start-up: a 10 x 10 board with 3 mines, until the window closes.
#include "BlastfieldWindow.h"
#include "Toolkit_compat.h"

#include <FL/Fl.H>

int main()
{
    // Red labels stay red on pressed grey tiles, whatever the toolkit version.
    Graph_lib::Toolkit::keep_legacy_label_contrast();
    Fl::background(200, 200, 200);
    BlastfieldWindow win{Graph_lib::Point{200, 300}, 10, 10, 3, "Blastfield"};
    return Graph_lib::gui_main();
}
