// fltk_floor: the raw-toolkit floor for the game's start-up. The toolkit alone,
// with the game's window (300 x 300 at (200, 300), titled "Blastfield", of
// fixed size, grey 200 background) and 100 blank push buttons; nothing else.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

int main()
{
    constexpr int side = 300;
    constexpr int tile = 30;
    Fl::background(200, 200, 200);
    Fl_Window window(200, 300, side, side, "Blastfield");
    for (int y = 0; y < side; y += tile)
        for (int x = 0; x < side; x += tile) new Fl_Button(x, y, tile, tile, "");
    window.end();
    window.size_range(side, side, side, side);
    window.show();
    return Fl::run();
}
