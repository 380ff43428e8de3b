// Keyboard: the keys that act on a focused tile, dropped where all of the toolkit's events enter.
//
// A click leaves the keyboard focus on its tile, as on any toolkit button, so
// the dotted focus box marks the last tile clicked. Space on a focused toolkit
// button presses it in for a moment, lets it pop up (an opened tile too) and
// fires its callback as if clicked; arrows, Tab and Enter move the focus box
// from tile to tile. The toolkit sends keys to the focus before any window
// sees them, so those keys are dropped where all events enter. Every other
// key goes on as usual, and so does a key held with Alt or the system key: on
// Windows, Alt+F4 closes the window and Alt+Space opens its menu only when
// the toolkit hands the key on to the system.
#include "Keyboard.h"

#include "BlastfieldWindow.h"

#include <FL/Fl.H>

namespace {

Fl_Event_Dispatch& earlier_dispatch()
{
    static Fl_Event_Dispatch earlier = nullptr;
    return earlier;
}

// With Alt or the system key held the toolkit leaves all but Enter alone.
bool acts_on_a_focused_button()
{
    const int key = Fl::event_key();
    if (key == FL_Enter || key == FL_KP_Enter) return true;
    const bool moves_or_presses =
        key == ' ' || key == FL_Tab || key == FL_Left || key == FL_Right || key == FL_Up || key == FL_Down;
    return moves_or_presses && !Fl::event_state(FL_ALT | FL_META);
}

bool focus_on_a_tile()
{
    Fl_Widget* focus = Fl::focus();
    return focus && !focus->as_window() && dynamic_cast<BlastfieldWindow*>(focus->window());
}

int drop_keys_on_tiles(int event, Fl_Window* window)
{
    if (event == FL_KEYBOARD && acts_on_a_focused_button() && focus_on_a_tile()) return 1;
    const Fl_Event_Dispatch earlier = earlier_dispatch();
    return earlier ? earlier(event, window) : Fl::handle_(event, window);
}

}  // namespace

void keep_keyboard_off_tiles()
{
    if (Fl::event_dispatch() == drop_keys_on_tiles) return;
    earlier_dispatch() = Fl::event_dispatch();
    Fl::event_dispatch(drop_keys_on_tiles);
}
