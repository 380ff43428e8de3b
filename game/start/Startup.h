// Startup: running the game from main, quickly or the toolkit's default way, and its process-wide set-up.
#pragma once

// How run_game brings the board up: quick, as the game does (Startup.cpp
// says how), or plain, the toolkit's defaults, the reference the quick start
// is measured and checked against. Both show the same window and pixels.
enum class Start { quick, plain };

// Runs the game: a 10 x 10 board with 3 mines at (200, 300) titled
// "Blastfield", in a window of class "blastfield" with the game's icon (under
// Wayland, the app id "blastfield", placed by the compositor), until the
// window closes; the event loop's result. Without a display to show it on, or
// with a Wayland compositor that offers no seat and no X display to go to, it
// writes what is missing to standard error and exits with status 1.
int run_game(Start how);
