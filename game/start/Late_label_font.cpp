// Late_label_font: watching for the first frame, on X11 and Windows through its paint event, under Wayland
// through the board's damage, then loading the font.
//
// The toolkit opens the label font even for an empty label, and the first
// opening starts fontconfig (some 6 ms); a control without label text draws
// none. Loaded right after the first frame, the font costs the first click nothing.
#include "Late_label_font.h"

#include "Platform.h"
#include "Toolkit_compat.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

Late_label_font::Late_label_font(Fl_Window& board) : board(board)
{
    for (int i = 0; i < board.children(); ++i) {
        Fl_Widget& control = *board.child(i);
        font = control.labelfont();
        size = control.labelsize();
        if (control.label() && !*control.label()) control.label(nullptr);
    }
    if (Graph_lib::Toolkit::backend() == Graph_lib::Toolkit::Backend::wayland)
        Fl::add_check(cb_check, this);
    else
        Fl::add_system_handler(cb_event, this);
}

Late_label_font::~Late_label_font()
{
    stop_watching();
}

void Late_label_font::stop_watching()
{
    Fl::remove_idle(cb_idle, this);
    Fl::remove_system_handler(cb_event);
    Fl::remove_check(cb_check, this);
}

void Late_label_font::load_font()
{
    stop_watching();
    fl_font(font, size);
    fl_width("12345678X");
}

// The first paint event means the first frame is on its way: the next idle
// turn after it can load the font. Returns 0, so the toolkit handles every
// event. (A toolkit built for Wayland as well passes no X event there.)
int Late_label_font::cb_event(void* event, void* self)
{
    auto& late = *static_cast<Late_label_font*>(self);
    if (!late.exposed && Platform::asks_for_painting(event)) {
        late.exposed = true;
        Fl::add_idle(cb_idle, self);
    }
    return 0;
}

void Late_label_font::cb_idle(void* self)
{
    auto& late = *static_cast<Late_label_font*>(self);
    if (late.board.visible() && late.board.damage()) return;  // not drawn yet
    // Let the server finish drawing the frame before the font's set-up keeps
    // this program busy: woken on the same processor, it would wait.
    Platform::finish_drawing();
    late.load_font();
}

// A compositor sends no X events, so under Wayland this runs before each wait
// of the event loop instead: the board's damage, pending from its showing,
// is gone once the first frame has been drawn and handed to the compositor.
void Late_label_font::cb_check(void* self)
{
    auto& late = *static_cast<Late_label_font*>(self);
    if (!late.board.damage()) late.load_font();
}
