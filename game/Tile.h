// Tile: one square of the board, a push button that shows what is known about it.
#pragma once

#include "Color.h"
#include "GUI.h"

#include <string>

// The state of a tile; every tile starts closed, and open is final.
enum class Cell { closed = 0, open = 1, flagged = 2 };

// A board square: raised and blank while closed, raised with a blue arrow
// while flagged, pressed in once opened (blank, its neighbour count in the
// count's colour, or a red "X" on a mine). The operations that change what
// the tile shows require it to be attached to a window.
// Tiles are played with the mouse only: the game's start-up keeps the
// keyboard off them (keep_keyboard_off_tiles in Keyboard.h).
class Tile : public Graph_lib::Button {
public:
    Tile(Graph_lib::Point pos, int size, Graph_lib::Callback cb, bool isMine = false);
    ~Tile() override;

    bool get_isMine() const { return isMine; }
    // Changes the mine only: nothing is redrawn and the label stays.
    void set_isMine(bool mine) { isMine = mine; }
    Cell getState() const { return state; }

    // Opens a closed tile; a mine shows the red "X". Otherwise does nothing.
    void open();
    // Opens a closed tile showing n (1 to 8) in n's colour. Does nothing
    // unless the tile is closed; std::out_of_range for any other n, with the
    // tile left closed, raised and unlabelled.
    void open(int n);
    // Toggles closed and flagged; an opened tile is left alone.
    void flag();
    // Shows n (1 to 8) in n's colour without changing the state;
    // std::out_of_range, with nothing changed, for any other n.
    void setAdjMines(int n);

    // The label becomes s and the button is asked to redraw.
    void set_label(std::string s) override;
    void set_label_color(Graph_lib::Color c);

private:
    bool isMine;
    Cell state;

    void press_in();
    void show_count(int n, Graph_lib::Color c);
};
