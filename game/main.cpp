// Blastfield's start-up: a 10 x 10 board with 3 mines, until the window closes.
#include "BlastfieldWindow.h"

#include <FL/Fl.H>

int main()
{
#if FL_API_VERSION >= 10400
    // Keep red labels red on pressed grey buttons, as with the older toolkit.
    fl_contrast_mode(FL_CONTRAST_LEGACY);
#endif
    Fl::background(200, 200, 200);
    BlastfieldWindow win{Graph_lib::Point{200, 300}, 10, 10, 3, "Blastfield"};
    return Graph_lib::gui_main();
}
