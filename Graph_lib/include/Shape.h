// Shape and its drawing attributes: Line_style, Font and the Shape base class.
#pragma once

#include "Color.h"
#include "Point.h"
#include "support.h"

#include <FL/Enumerations.H>
#include <FL/fl_draw.H>

namespace Graph_lib {

// A toolkit line style and a width in pixels (0: the toolkit's thin line).
class Line_style {
public:
    // Named toolkit line styles; every value is passed to fl_line_style unchanged.
    enum Line_style_type {
        solid = FL_SOLID,
        dash = FL_DASH,
        dot = FL_DOT,
        dashdot = FL_DASHDOT,
        dashdotdot = FL_DASHDOTDOT,
    };

    Line_style(Line_style_type kind) : line_kind(kind), line_width(0) {}
    Line_style(Line_style_type kind, int width) : line_kind(kind), line_width(width) {}
    Line_style(int kind) : line_kind(kind), line_width(0) {}
    Line_style(int kind, int width) : line_kind(kind), line_width(width) {}

    int style() const { return line_kind; }
    int width() const { return line_width; }

private:
    int line_kind;
    int line_width;
};

// A toolkit font number, passed to fl_font unchanged.
class Font {
public:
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

    Font(Font_type ff) : font_index(ff) {}
    Font(int ff) : font_index(ff) {}

    int as_int() const { return font_index; }

private:
    int font_index;
};

// The base of every drawable figure: points, a line colour, a line style and a
// fill colour. Defaults: no points, the toolkit's current colour (visible),
// solid lines of width 0, an invisible fill. A plain Shape draws the open
// polyline through its points. Windows keep shapes by address, so shapes are
// not copyable. Nothing here redraws: changes show at the next painting.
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
    int number_of_points() const { return static_cast<int>(points.size()); }

    void set_color(Color col) { line_color = col; }
    Color color() const { return line_color; }
    void set_style(Line_style sty) { line_style = sty; }
    Line_style style() const { return line_style; }
    void set_fill_color(Color col) { fill = col; }
    Color fill_color() const { return fill; }

private:
    Vector<Point> points;
    Color line_color;
    Line_style line_style;
    Color fill;
};

}  // namespace Graph_lib
