// Shape and its drawing attributes: Line_style, Font and the Shape base class.
#pragma once

#include "Color.h"
#include "Point.h"
#include "support.h"

#include <FL/Enumerations.H>

namespace Graph_lib {

// A plain value: a toolkit line style and a width in pixels (0: the toolkit's
// thin line). Both go to fl_line_style unchecked when a shape is drawn.
class Line_style {
public:
    // Named toolkit line styles; every value is passed to fl_line_style
    // unchanged. They are the toolkit's FL_SOLID to FL_DASHDOTDOT, written as
    // numbers (and checked against them where the library is built) because
    // the toolkit's drawing header would bring the windowing system's global
    // names, Window and Font among them, into every program.
    enum Line_style_type {
        solid = 0,
        dash = 1,
        dot = 2,
        dashdot = 3,
        dashdotdot = 4,
    };

    // A named style, in the thin line.
    Line_style(Line_style_type kind) : line_kind(kind), line_width(0) {}
    // A named style, width pixels wide.
    Line_style(Line_style_type kind, int width) : line_kind(kind), line_width(width) {}
    // Any toolkit line-style value, in the thin line.
    Line_style(int kind) : line_kind(kind), line_width(0) {}
    // Any toolkit line-style value, width pixels wide.
    Line_style(int kind, int width) : line_kind(kind), line_width(width) {}

    int style() const { return line_kind; }   // the toolkit line-style value
    int width() const { return line_width; }  // the width in pixels; 0 is the thin line

private:
    int line_kind;
    int line_width;
};

// A plain value: a toolkit font number, passed to fl_font unchecked.
class Font {
public:
    // Named toolkit fonts; every value is a toolkit font number.
    enum Font_type {
        helvetica = FL_HELVETICA,
        helvetica_bold = FL_HELVETICA_BOLD,
        helvetica_italic = FL_HELVETICA_ITALIC,
        helvetica_bold_italic = FL_HELVETICA_BOLD_ITALIC,
        courier = FL_COURIER,
        courier_bold = FL_COURIER_BOLD,
        courier_italic = FL_COURIER_ITALIC,
        courier_bold_italic = FL_COURIER_BOLD_ITALIC,
        times = FL_TIMES,
        times_bold = FL_TIMES_BOLD,
        times_italic = FL_TIMES_ITALIC,
        times_bold_italic = FL_TIMES_BOLD_ITALIC,
        symbol = FL_SYMBOL,
        screen = FL_SCREEN,
        screen_bold = FL_SCREEN_BOLD,
        zapf_dingbats = FL_ZAPF_DINGBATS,
    };

    // A named font.
    Font(Font_type ff) : font_index(ff) {}
    // Any toolkit font number.
    Font(int ff) : font_index(ff) {}

    int as_int() const { return font_index; }  // the toolkit font number

private:
    int font_index;
};

// The base of every drawable figure: points, a line colour, a line style and a
// fill colour. Defaults: no points, the toolkit's current colour (visible;
// FL_FOREGROUND_COLOR before the toolkit has drawn anything), solid lines of
// width 0, an invisible fill. A plain Shape draws the open polyline through
// its points. Windows keep shapes by address, so shapes are not copyable.
// Nothing here redraws: changes show at the next painting.
class Shape {
public:
    Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    // Draws with the shape's colour and line style installed in the toolkit,
    // then restores the colour and resets the line style to solid, width 0.
    void draw() const;

    // Overridden by each figure; called by draw() with the line colour current.
    // The default draws the segments between consecutive points (no closing
    // segment) when the line colour is visible.
    virtual void draw_lines() const;
    // Shifts every point by (dx, dy); a coordinate that would pass an int
    // limit stops at that limit.
    virtual void move(int dx, int dy);
    virtual ~Shape();

    // Appends p; no check of any kind.
    void add(Point p);
    // The i-th point; Range_error unless 0 <= i < number_of_points().
    Point point(int i) const { return points[i]; }
    int number_of_points() const { return static_cast<int>(points.size()); }  // points added so far

    // The colour of lines, outlines, marks and text. Not virtual: a figure
    // made of parts hides it with its own (Axis), which a Shape& does not reach.
    void set_color(Color col) { line_color = col; }
    Color color() const { return line_color; }  // the line colour
    // The style and width of lines and outlines; text and marks ignore it.
    void set_style(Line_style sty) { line_style = sty; }
    Line_style style() const { return line_style; }  // the line style
    // The colour of the inside, drawn before the outline when visible. Only
    // the polylines, Rectangle, Circle and Ellipse fill; other figures ignore it.
    void set_fill_color(Color col) { fill = col; }
    Color fill_color() const { return fill; }  // the fill colour

private:
    Vector<Point> points;
    Color line_color;
    Line_style line_style;
    Color fill;
};

}  // namespace Graph_lib
