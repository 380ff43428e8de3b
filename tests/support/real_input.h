// real_input: mouse and key events as a user gives them, through the X test extension or Windows' SendInput.
#pragma once

#include "Point.h"

#include <FL/Fl_Window.H>

#include <chrono>
#include <string>

// Input as a user gives it: the X server generates the events, so they reach
// the toolkit through its ordinary event path (no toolkit call is faked).
// Every function here except click_on_screen works on this process's toolkit
// connection, opening it if need be, and must run on the thread that runs the
// toolkit. Mouse buttons use the toolkit's numbers: 1 left, 2 middle, 3 right.
// Tests that call them move the one shared pointer and keyboard, so they must
// hold the real_input resource lock. Without a window manager nothing maps a
// window for us, hence wait_until_mapped before any input.
namespace real_input {

using namespace std::chrono_literals;

// Pumps the event loop until win is shown and its X window is viewable;
// false if that has not happened within timeout.
bool wait_until_mapped(Fl_Window& win, std::chrono::milliseconds timeout = 5s);

// Runs the event loop until every event the server has generated so far has
// been handled, then for `settle` more, so that redraws and timers run too.
void pump(std::chrono::milliseconds settle = 50ms);

// Moves the pointer to xy in win's own coordinates (win must be mapped).
void move_to(Fl_Window& win, Graph_lib::Point xy);
// Moves the pointer to xy in win, then presses and releases `button` there,
// and pumps until the toolkit has handled the events.
void click(Fl_Window& win, Graph_lib::Point xy, int button = 1);
// The two halves of a click, each followed by a pump.
void press(Fl_Window& win, Graph_lib::Point xy, int button = 1);
void release(Fl_Window& win, Graph_lib::Point xy, int button = 1);
// A quick flick: presses `button` at `from` and pumps, then moves the pointer
// to `to` and releases there with nothing handled in between, so that the
// move and the release reach the toolkit together; then pumps.
void flick(Fl_Window& win, Graph_lib::Point from, Graph_lib::Point to, int button = 1);

// Gives win the keyboard focus, then types text as real key presses and
// releases, holding Shift where the key map needs it, and pumps. Only
// printable ASCII (' ' to '~') is accepted: std::invalid_argument otherwise,
// before any key is sent.
void type(Fl_Window& win, const std::string& text);
// Gives win the keyboard focus, then presses and releases the key with the
// toolkit's number `key` (' ', FL_Tab, FL_Right, FL_Escape, ...: the same
// number as its X keysym), and pumps. std::invalid_argument, before any key
// is sent, when the key map has no such key.
void press_key(Fl_Window& win, int key);

// Presses and releases the key with the toolkit's number `key`, as
// press_key does, to whatever holds the keyboard, without pumping: for a
// timer while a toolkit loop of its own (a menu's) runs. Returns once the
// events are on their way.
void send_key(int key);

// Moves the pointer to (x, y) on the screen and presses and releases
// `button` there, on a connection of its own to the display named by
// DISPLAY; returns once the server has processed the events. Pumps nothing,
// so it suits another process's window. std::runtime_error if the display
// cannot be opened.
void click_on_screen(int x, int y, int button = 1);

}  // namespace real_input

// What each system answers, in real_input_x11.cpp and real_input_windows.cpp,
// for what all share (real_input.cpp).
namespace real_input::system {

// Whether win is shown and the window system shows it.
bool viewable(Fl_Window& win);
// Handles every event the window system has generated for this process so far.
void take_generated_events();

}  // namespace real_input::system
