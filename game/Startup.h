// Startup: running the game from main, quickly or the toolkit's default way.
#pragma once

// How run_game brings the board up. quick: the display is opened with the C
// locale's input method and the label font is loaded after the first frame;
// plain: the toolkit's defaults, the reference quick is measured and checked
// against. Both show the same window with the same pixels.
enum class Start { quick, plain };

// Runs the game: a 10 x 10 board with 3 mines at (200, 300) titled
// "Blastfield", in a window of class "blastfield" with the game's icon, until
// the window closes; the event loop's result. Without an X display it writes
// what is missing to standard error and exits with status 1.
int run_game(Start how);
