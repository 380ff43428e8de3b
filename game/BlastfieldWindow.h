// BlastfieldWindow: the game window, its board of tiles and the play rules.
#pragma once

#include "GUI.h"
#include "Point.h"
#include "Tile.h"
#include "Window.h"

#include <string>

// The side of a tile in pixels: tile size, step between tiles and neighbours.
constexpr int cellSize = 30;

// A fixed-size window (its frame offers no resizing, on Windows too) exactly
// covered by width x height tiles, `mines` of them mined at random. Left
// click opens a tile (an area without mined neighbours opens by itself),
// right click toggles a flag; losing and winning are told on
// standard output and the board stays live. Throws std::runtime_error, before
// any window is shown, when width or height is below 1, when the board's
// pixels (one tile beyond it included) or its tile count would not fit an
// int, or when there are more mines than tiles. Owns its tiles; not copyable.
// Each message is flushed as it is written, so a pipe or file has it even if
// the program is killed next. The keyboard is kept off the tiles by the
// game's start-up (keep_keyboard_off_tiles in Keyboard.h).
class BlastfieldWindow : public Graph_lib::Window {
public:
    BlastfieldWindow(Graph_lib::Point xy, int width, int height, int mines,
                     const std::string& title);
    ~BlastfieldWindow() override;

    // The board's size in pixels.
    int Width() const { return width * cellSize; }
    int Height() const { return height * cellSize; }

    // Whether xy lies on the board; the right and bottom edges are off it.
    bool inRange(Graph_lib::Point xy) const;
    // The tile under xy, which must be on the board (Range_error past the end).
    Tile& at(Graph_lib::Point xy);
    const Tile& at(Graph_lib::Point xy) const;
    // xy shifted one tile in each of the eight directions, where on the board:
    // upper left, left, lower left, above, below, upper right, right, lower right.
    Vector<Graph_lib::Point> adjacentPoints(Graph_lib::Point xy) const;
    // How many of the points lie on a mined tile.
    int countMines(Vector<Graph_lib::Point> points) const;

    // The click handler of every tile; the user data is the window. A click
    // counts only where the pointer lies on the button that fired: released
    // over another tile, as in a quick flick, it does nothing. A null button
    // (a direct call) is not checked.
    static void cb_click(void* button, void* window);

    // Opens the tile under xy and, depth first, the area around it. The
    // area may be as large as the board: it is not opened by recursion.
    void openTile(Graph_lib::Point xy);
    // Toggles the flag on the tile under xy.
    void flagTile(Graph_lib::Point xy);
    // Writes the winning message when every mine and only the mines are
    // flagged and every other tile is open.
    void check_win();

    // The counters the rules keep: tiles now flagged, safe tiles opened.
    int getFlaggedTiles() const { return flaggedTiles; }
    int getOpenedTiles() const { return openedTiles; }

private:
    int width;
    int height;
    int mines;
    int flaggedTiles = 0;
    int openedTiles = 0;
    Graph_lib::Vector_ref<Tile> tiles;

    void placeMines();
    // Opens the tile under xy alone, if closed, writing the losing message
    // or counting it toward the win; true when it opened blank, so that its
    // neighbours are opened next.
    bool openOne(Graph_lib::Point xy);
    // The index in `tiles` of the tile under xy; unchecked.
    int tileIndex(Graph_lib::Point xy) const;
};
