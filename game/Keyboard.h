// Keyboard: the game's board kept free of the keys that would act on its tiles.
#pragma once

// The game is played with the mouse only: for the rest of the process, the
// keys that act on a focused toolkit button (space, which presses it, and
// Tab, Enter and the arrows, which move the focus) are dropped while a tile
// of a game window has the keyboard focus; held with Alt or the system key,
// all but Enter go on. Every other key goes on as usual: Escape closes the
// window, and system shortcuts such as Alt+F4 reach the system. Installed
// once, as a toolkit event dispatch that hands every other event on to any
// dispatch installed before it; the game's start-up calls it before the board
// is made.
void keep_keyboard_off_tiles();
