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
    Circle(Point corner, int radius);

    Point center() const;
    int radius() const { return circle_radius; }
    void set_radius(int r);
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
    Ellipse(Point corner, int semi_width, int semi_height);

    Point center() const;
    int major() const { return semi_width; }
    int minor() const { return semi_height; }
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
    Arc(Point corner, int width, int height, int start_angle, int end_angle);

    void draw_lines() const override;

private:
    int box_width;
    int box_height;
    int start_angle;
    int end_angle;
};

// One line of text whose left end sits on the baseline at its point. The font
// and size are the toolkit's current ones when the text is made (a size below
// 15 becomes 14); sizes are kept within 1 to max_font_size, the largest the
// toolkit draws safely. Drawing restores the toolkit's font and size, or its
// default size 14 where it had none. Drawn whatever the line colour's visibility.
class Text : public Shape {
public:
    static constexpr int max_font_size = 1024;

    Text(Point xy, const std::string& s);

    void set_label(const std::string& s) { label_text = s; }
    std::string label() const { return label_text; }
    void set_font(Font f) { label_font = f; }
    Font font() const { return label_font; }
    // s clamped to 1 to max_font_size; only construction applies the minimum of 14.
    void set_font_size(int s);
    int font_size() const { return label_size; }

    void draw_lines() const override;

private:
    std::string label_text;
    Font label_font;
    int label_size;
};

}  // namespace Graph_lib
