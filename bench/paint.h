// Painting helpers for the benchmarks: a window is painted now and the X server has finished it.
#pragma once

#include <FL/Fl_Window.H>

// Waits until the toolkit has mapped win and had its first expose event, so
// that later paintings are real ones and not skipped.
void wait_until_shown(Fl_Window& win);

// Damages all of win, paints it through the toolkit and waits for the X
// server to carry out every drawing request: the full cost of one painting.
void paint_now(Fl_Window& win);
