// Startup: running the game from main, quickly or the toolkit's default way, and its process-wide set-up.
#pragma once

// How run_game brings the board up. quick: the display is opened in the C
// locale without an input method and with the toolkit's atoms asked for at
// once, and the label font is loaded after the first frame; plain: the
// toolkit's defaults, the reference quick is measured and checked against.
// Both show the same window with the same pixels.
enum class Start { quick, plain };

// Runs the game: a 10 x 10 board with 3 mines at (200, 300) titled
// "Blastfield", in a window of class "blastfield" with the game's icon (under
// Wayland, the app id "blastfield", placed by the compositor), until the
// window closes; the event loop's result. Without a display to show it on, or
// with a Wayland compositor that offers no seat and no X display to go to, it
// writes what is missing to standard error and exits with status 1.
int run_game(Start how);

// The game is played with the mouse only: for the rest of the process, the
// keys that act on a focused toolkit button (space, which presses it, and
// Tab, Enter and the arrows, which move the focus) are dropped while a tile
// of a game window has the keyboard focus; all but Enter reach the system
// when Alt or the system key is held.
// Every other key goes on as usual: Escape closes the window, and system
// shortcuts such as Alt+F4 reach the system. Installed once, as a toolkit
// event dispatch that hands every other event on to any dispatch installed
// before it; run_game calls it before the board is made.
void keep_keyboard_off_tiles();
