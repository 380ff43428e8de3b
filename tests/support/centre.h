// centre: the middle of a tile of the game's board, where the tests click it.
#pragma once

#include "BlastfieldWindow.h"
#include "Point.h"

// The centre of the tile in column c and row r, in the window's pixels.
inline Graph_lib::Point centre(int c, int r)
{
    return {c * cellSize + cellSize / 2, r * cellSize + cellSize / 2};
}
