// Curved shapes and text: Circle, Ellipse, Arc and Text.
// Each has exactly one point, its anchor; sizes and angles go to the toolkit
// unchecked, except where a doubled size would leave int.
#pragma once

#include "Shape.h"

#include <string>

namespace Graph_lib {

// The largest radius or semi-axis: twice it, and twice it less one, fit an int.
constexpr int max_semi_axis = (1 << 30) - 1;

// A circle given by the top-left corner of its bounding square and its radius.
// Filled (in a box one pixel smaller) when the fill colour is visible,
// outlined when the line colour is. A radius beyond +-max_semi_axis reports
// "circle radius out of range"; the centre saturates at the int limits.
class Circle : public Shape {
public:
    // Reports "circle radius out of range" as described above.
    Circle(Point corner, int radius);

    // The corner moved by (radius, radius).
    Point center() const;
    int radius() const { return circle_radius; }  // in pixels
    // A new radius, checked as the constructor's; the corner stays.
    void set_radius(int r);
    // The fill, then the outline, each when its colour is visible.
    void draw_lines() const override;

private:
    int circle_radius;
};

// An axis-parallel ellipse given by the top-left corner of its bounding box and
// half the box's width and height. Filled and outlined as a Circle. A semi-axis
// beyond +-max_semi_axis reports "ellipse axis out of range"; the centre
// saturates at the int limits.
class Ellipse : public Shape {
public:
    // Reports "ellipse axis out of range" as described above.
    Ellipse(Point corner, int semi_width, int semi_height);

    // The corner moved by (semi_width, semi_height).
    Point center() const;
    // Half the box's width in pixels, whether or not it is the longer axis.
    int major() const { return semi_width; }
    // Half the box's height in pixels, whether or not it is the shorter axis.
    int minor() const { return semi_height; }
    // The fill, then the outline, each when its colour is visible.
    void draw_lines() const override;

private:
    int semi_width;
    int semi_height;
};

// A part of an axis-parallel ellipse's outline: the bounding box of the whole
// ellipse (corner, full width and height) and two angles in whole degrees,
// counter-clockwise from three o'clock. Never filled.
class Arc : public Shape {
public:
    // Stores all five unchecked. The toolkit draws from start_angle up to
    // end_angle and expects end_angle to be the larger.
    Arc(Point corner, int width, int height, int start_angle, int end_angle);

    void draw_lines() const override;  // the arc, when the line colour is visible

private:
    int box_width;
    int box_height;
    int start_angle;
    int end_angle;
};

// One line of text whose left end sits on the baseline at its point. The font
// and size are the toolkit's current ones when the text is made (a size below
// 15 becomes 14; FL_HELVETICA at 14 before the toolkit has drawn anything);
// sizes are kept within 1 to max_font_size, the largest the toolkit draws
// safely. Drawing restores the toolkit's font and size, or its default size 14
// where it had none. Drawn whatever the line colour's visibility. A text of
// more than 1024 bytes is drawn in pieces of at most 1024 (never splitting a
// UTF-8 character), end to end, as far as a window reaches (32767 pixels);
// pieces wholly left of the window are left out. label() keeps all of it.
class Text : public Shape {
public:
    // The largest font size a text keeps; larger ones are lowered to it.
    static constexpr int max_font_size = 1024;

    // The text s, copied, at xy, in the toolkit's current font and size as
    // described above.
    Text(Point xy, const std::string& s);

    // Replaces the text, copied; the next painting shows it.
    void set_label(const std::string& s) { label_text = s; }
    std::string label() const { return label_text; }  // a copy of the text
    // Any toolkit font, unchecked; the next painting uses it. The font must
    // be one the toolkit knows: its 16 built-in fonts, or one the program
    // added with Fl::set_font (the toolkit reads past its table otherwise).
    void set_font(Font f) { label_font = f; }
    Font font() const { return label_font; }  // the font the text is drawn in
    // s clamped to 1 to max_font_size; the minimum of 14 applies only when
    // the text is made.
    void set_font_size(int s);
    int font_size() const { return label_size; }  // the size the text is drawn in

    // The text in its own font and size and the toolkit's current colour,
    // whatever the line colour's visibility.
    void draw_lines() const override;

private:
    std::string label_text;
    Font label_font;
    int label_size;
};

}  // namespace Graph_lib
