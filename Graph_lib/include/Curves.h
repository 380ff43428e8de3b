// Curved shapes and text: Circle, Ellipse, Arc and Text.
// Each has exactly one point, its anchor; sizes and angles go to the toolkit
// unchecked.
#pragma once

#include "Shape.h"

#include <string>

namespace Graph_lib {

// A circle given by the top-left corner of its bounding square and its radius.
// Filled (in a box one pixel smaller) when the fill colour is visible,
// outlined when the line colour is.
class Circle : public Shape {
public:
    Circle(Point corner, int radius);

    Point center() const { return {point(0).x + circle_radius, point(0).y + circle_radius}; }
    int radius() const { return circle_radius; }
    void set_radius(int r) { circle_radius = r; }
    void draw_lines() const override;

private:
    int circle_radius;
};

// An axis-parallel ellipse given by the top-left corner of its bounding box and
// half the box's width and height. Filled and outlined as a Circle.
class Ellipse : public Shape {
public:
    Ellipse(Point corner, int semi_width, int semi_height);

    Point center() const { return {point(0).x + semi_width, point(0).y + semi_height}; }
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
// 15 becomes 14; FL_HELVETICA at 14 before the toolkit has drawn anything);
// drawing restores the toolkit's font and size afterwards. The text is drawn
// whatever the line colour's visibility.
class Text : public Shape {
public:
    Text(Point xy, const std::string& s);

    void set_label(const std::string& s) { label_text = s; }
    std::string label() const { return label_text; }
    void set_font(Font f) { label_font = f; }
    Font font() const { return label_font; }
    // Any size the toolkit takes; only construction applies the minimum of 14.
    void set_font_size(int s) { label_size = s; }
    int font_size() const { return label_size; }

    void draw_lines() const override;

private:
    std::string label_text;
    Font label_font;
    int label_size;
};

}  // namespace Graph_lib
