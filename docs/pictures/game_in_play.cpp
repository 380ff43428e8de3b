// game_in_play: the game's board for the README's picture, with its three mines on tiles named on the command line.
// The window, its tiles and its rules are the game's own, in the game's colours;
// only where the mines lie is chosen, so that scripts/screenshot can play the
// same clicks to the same picture every time.
// Usage: game_in_play COLUMN,ROW COLUMN,ROW COLUMN,ROW
#include "BlastfieldWindow.h"
#include "Toolkit_compat.h"

#include <FL/Fl.H>

#include <cstdio>
#include <iostream>

namespace {

constexpr int board_side = 10;
constexpr int mine_count = 3;

// The tile "column,row" names, or false when it names none of the board.
bool read_tile(const char* s, Graph_lib::Point& tile)
{
    char rest = 0;
    return std::sscanf(s, "%d,%d%c", &tile.x, &tile.y, &rest) == 2 && 0 <= tile.x &&
           tile.x < board_side && 0 <= tile.y && tile.y < board_side;
}

// A point inside the tile at (column, row), as a click there gives.
Graph_lib::Point inside(Graph_lib::Point tile)
{
    return Graph_lib::Point{tile.x * cellSize + cellSize / 2, tile.y * cellSize + cellSize / 2};
}

}  // namespace

int main(int argc, char** argv)
{
    Graph_lib::Point mines[mine_count];
    if (argc != mine_count + 1) {
        std::cerr << "usage: game_in_play COLUMN,ROW COLUMN,ROW COLUMN,ROW\n";
        return 2;
    }
    for (int i = 0; i < mine_count; ++i) {
        if (!read_tile(argv[i + 1], mines[i])) {
            std::cerr << "game_in_play: '" << argv[i + 1] << "' is no tile of the 10 x 10 board\n";
            return 2;
        }
    }

    // As the game starts: its contrast mode, its grey, its board.
    Graph_lib::Toolkit::keep_legacy_label_contrast();
    Fl::background(200, 200, 200);
    BlastfieldWindow win{Graph_lib::Point{200, 300}, board_side, board_side, mine_count, "Blastfield"};
    for (int k = 0; k < board_side * board_side; ++k)
        win.at(inside(Graph_lib::Point{k % board_side, k / board_side})).set_isMine(false);
    for (Graph_lib::Point tile : mines) win.at(inside(tile)).set_isMine(true);
    return Graph_lib::gui_main();
}
