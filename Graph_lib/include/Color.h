// Color: a toolkit colour index together with a visibility byte.
#pragma once

#include <FL/Enumerations.H>

namespace Graph_lib {

// A colour to draw in, a plain value. The index goes to the toolkit unchanged;
// the visibility never does, it only decides whether a shape draws something.
// Colours compare equal when both fields are equal.
class Color {
public:
    // Named toolkit colours; every value is a toolkit colour index.
    enum Color_type : Fl_Color {
        red = FL_RED,
        blue = FL_BLUE,
        green = FL_GREEN,
        yellow = FL_YELLOW,
        white = FL_WHITE,
        black = FL_BLACK,
        magenta = FL_MAGENTA,
        cyan = FL_CYAN,
        dark_red = FL_DARK_RED,
        dark_green = FL_DARK_GREEN,
        dark_yellow = FL_DARK_YELLOW,
        dark_blue = FL_DARK_BLUE,
        dark_magenta = FL_DARK_MAGENTA,
        dark_cyan = FL_DARK_CYAN,
    };

    // Whether a shape draws in the colour: 0 invisible, 255 visible.
    enum Transparency : unsigned char { invisible = 0, visible = 255 };

    // A named colour, visible.
    Color(Color_type cc) : visibility_flag(visible), color_index(cc) {}
    // Any toolkit colour index, visible; the index is not checked.
    Color(int cc) : visibility_flag(visible), color_index(static_cast<Fl_Color>(cc)) {}
    // A named colour with the given visibility.
    Color(Color_type cc, Transparency vv) : visibility_flag(vv), color_index(cc) {}
    // Index 0 (the toolkit's foreground colour) with the given visibility.
    Color(Transparency vv) : visibility_flag(vv), color_index(FL_FOREGROUND_COLOR) {}

    // The toolkit colour index, as the constructor took it.
    int as_int() const { return static_cast<int>(color_index); }
    // Non-zero means visible.
    char visibility() const { return static_cast<char>(visibility_flag); }
    // Makes this colour visible or invisible; its index stays.
    void set_visibility(Transparency vv) { visibility_flag = vv; }

    // Equal when both the index and the visibility are.
    friend bool operator==(const Color&, const Color&) = default;

private:
    unsigned char visibility_flag;
    Fl_Color color_index;
};

}  // namespace Graph_lib
