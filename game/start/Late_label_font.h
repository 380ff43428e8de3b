// Late_label_font: the board's first frame drawn without the label font, which is loaded right after.
#pragma once

#include <FL/Fl_Window.H>

// Takes the empty labels off the board's controls, so that the first frame
// needs no font (Tile::set_label gives a control its text whenever there is
// something to show), and loads the controls' label font, and the digits'
// glyphs, once the first frame has been drawn. The board must outlive the
// object. Not copyable.
class Late_label_font {
public:
    explicit Late_label_font(Fl_Window& board);
    Late_label_font(const Late_label_font&) = delete;
    Late_label_font& operator=(const Late_label_font&) = delete;
    ~Late_label_font();

private:
    Fl_Window& board;
    Fl_Font font = FL_HELVETICA;
    Fl_Fontsize size = FL_NORMAL_SIZE;
    bool exposed = false;

    static int cb_event(void* event, void* self);
    static void cb_idle(void* self);
    static void cb_check(void* self);
    void stop_watching();
    void load_font();
};
