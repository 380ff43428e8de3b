// real_input_windows: the same real input through the system's input queue (SendInput), and the messages it queued.
#include "real_input.h"

#include <FL/Fl.H>
#include <FL/platform.H>
#include <windows.h>

#include <stdexcept>

namespace real_input {

namespace {

HWND window_of(Fl_Window& win)
{
    return fl_xid(&win);
}

// The cursor is placed exactly; the system sends the move to the window under it.
void place_cursor(Fl_Window& win, Graph_lib::Point xy)
{
    POINT p{xy.x, xy.y};
    ClientToScreen(window_of(win), &p);
    SetCursorPos(p.x, p.y);
}

void send(INPUT input)
{
    SendInput(1, &input, sizeof input);
}

void send_button(int button, bool down)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    switch (button) {
    case 1: input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP; break;
    case 2: input.mi.dwFlags = down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP; break;
    case 3: input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP; break;
    default: throw std::invalid_argument("real_input: mouse buttons are 1, 2 and 3");
    }
    send(input);
}

void send_virtual_key(WORD key, bool down)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    // The scan code too: the system's translation of keys into characters reads it.
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    send(input);
}

// A key and whether Shift must be held for it.
struct Key {
    WORD code;
    bool shifted;
};

// The key that types the printable ASCII character c; std::invalid_argument
// for one the keyboard layout or this helper cannot type.
Key key_for(char c)
{
    const SHORT k = c >= ' ' && c <= '~' ? VkKeyScanA(c) : -1;
    if (k == -1 || (k & 0x600)) throw std::invalid_argument("real_input::type: cannot type this character");
    return {static_cast<WORD>(k & 0xff), (k & 0x100) != 0};
}

// The toolkit's key numbers that the tests press, as Windows keys.
Key key_numbered(int key)
{
    switch (key) {
    case FL_Tab: return {VK_TAB, false};
    case FL_Enter: return {VK_RETURN, false};
    case FL_Escape: return {VK_ESCAPE, false};
    case FL_BackSpace: return {VK_BACK, false};
    case FL_Left: return {VK_LEFT, false};
    case FL_Right: return {VK_RIGHT, false};
    case FL_Up: return {VK_UP, false};
    case FL_Down: return {VK_DOWN, false};
    default: break;
    }
    if (key >= ' ' && key <= '~') return key_for(static_cast<char>(key));
    throw std::invalid_argument("real_input::press_key: no key has this number");
}

void send_key(Key k)
{
    if (k.shifted) send_virtual_key(VK_SHIFT, true);
    send_virtual_key(k.code, true);
    send_virtual_key(k.code, false);
    if (k.shifted) send_virtual_key(VK_SHIFT, false);
}

void give_focus(Fl_Window& win)
{
    SetForegroundWindow(window_of(win));
    SetFocus(window_of(win));
    pump();
}

}  // namespace

void move_to(Fl_Window& win, Graph_lib::Point xy)
{
    place_cursor(win, xy);
    pump();
}

void press(Fl_Window& win, Graph_lib::Point xy, int button)
{
    move_to(win, xy);
    send_button(button, true);
    pump();
}

void release(Fl_Window& win, Graph_lib::Point xy, int button)
{
    move_to(win, xy);
    send_button(button, false);
    pump();
}

void flick(Fl_Window& win, Graph_lib::Point from, Graph_lib::Point to, int button)
{
    press(win, from, button);
    place_cursor(win, to);
    send_button(button, false);
    pump();
}

void click(Fl_Window& win, Graph_lib::Point xy, int button)
{
    press(win, xy, button);
    release(win, xy, button);
}

void type(Fl_Window& win, const std::string& text)
{
    for (char c : text) key_for(c);
    give_focus(win);
    for (char c : text) send_key(key_for(c));
    pump();
}

void press_key(Fl_Window& win, int key)
{
    const Key k = key_numbered(key);
    give_focus(win);
    send_key(k);
    pump();
}

void send_key(int key)
{
    send_key(key_numbered(key));
}

void click_on_screen(int x, int y, int button)
{
    SetCursorPos(x, y);
    send_button(button, true);
    send_button(button, false);
}

}  // namespace real_input

namespace real_input::system {

bool viewable(Fl_Window& win)
{
    return win.shown() && fl_xid(&win) && IsWindowVisible(fl_xid(&win));
}

// What SendInput queued reaches this thread's queue as messages.
void take_generated_events()
{
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE)) Fl::check();
}

}  // namespace real_input::system
