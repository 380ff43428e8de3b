// Curved shapes and text.
#include "Curves.h"

#include "Coordinates.h"
#include "Text_pieces.h"
#include "Toolkit_compat.h"

#include <FL/fl_draw.H>

#include <algorithm>

namespace Graph_lib {

namespace {

// Fills the ellipse in the box one pixel smaller than its outline's, then
// outlines it, each only when its colour is visible.
void draw_ellipse(const Shape& s, int box_w, int box_h)
{
    Point xy = s.point(0);
    if (s.fill_color().visibility()) {
        fl_color(s.fill_color().as_int());
        fl_pie(xy.x, xy.y, box_w - 1, box_h - 1, 0, 360);
        fl_color(s.color().as_int());
    }
    if (s.color().visibility()) {
        fl_color(s.color().as_int());
        fl_arc(xy.x, xy.y, box_w, box_h, 0, 360);
    }
}

// s, or error(message) when twice it (the outline's box) or twice it less one
// (the fill's) would not fit an int.
int semi_axis(int s, const char* message)
{
    if (s < -max_semi_axis || s > max_semi_axis) error(message);
    return s;
}

// A size both toolkit versions draw alike. Below 1 they differ (1.3 draws size
// 0 in a fallback size, 1.4 keeps the previous font; negative sizes draw
// nothing); from 65536 loading the font fails and ends the program, and glyphs
// much above 4000 pixels are dropped by the X server. 1024 stays clear of that
// even on a screen scaled 4 times.
int drawable_size(int s)
{
    return std::clamp(s, 1, Text::max_font_size);
}

// The toolkit's current size, raised to 14 below 15 and kept drawable: the
// toolkit's size may be one it cannot draw.
int text_size_now()
{
    const Fl_Fontsize size = Toolkit::current_font_size();
    return drawable_size(size < 15 ? 14 : size);
}

}  // namespace

Circle::Circle(Point corner, int radius)
    : circle_radius(semi_axis(radius, "circle radius out of range"))
{
    add(corner);
}

Point Circle::center() const
{
    return shifted(point(0), circle_radius, circle_radius);
}

void Circle::set_radius(int r)
{
    circle_radius = semi_axis(r, "circle radius out of range");
}

void Circle::draw_lines() const
{
    draw_ellipse(*this, 2 * circle_radius, 2 * circle_radius);
}

Ellipse::Ellipse(Point corner, int sw, int sh)
    : semi_width(semi_axis(sw, "ellipse axis out of range")),
      semi_height(semi_axis(sh, "ellipse axis out of range"))
{
    add(corner);
}

Point Ellipse::center() const
{
    return shifted(point(0), semi_width, semi_height);
}

void Ellipse::draw_lines() const
{
    draw_ellipse(*this, 2 * semi_width, 2 * semi_height);
}

Arc::Arc(Point corner, int width, int height, int start, int end)
    : box_width(width), box_height(height), start_angle(start), end_angle(end)
{
    add(corner);
}

void Arc::draw_lines() const
{
    if (!color().visibility()) return;
    Point xy = point(0);
    fl_color(color().as_int());
    fl_arc(xy.x, xy.y, box_width, box_height, static_cast<double>(start_angle),
           static_cast<double>(end_angle));
}

Text::Text(Point xy, const std::string& s)
    : label_text(s), label_font(Toolkit::current_font()), label_size(text_size_now())
{
    add(xy);
}

void Text::set_font_size(int s)
{
    label_size = drawable_size(s);
}

void Text::draw_lines() const
{
    const Fl_Font old_font = fl_font();
    const Fl_Fontsize old_size = fl_size();
    fl_font(label_font.as_int(), label_size);
    draw_line(label_text.c_str(), point(0).x, point(0).y);
    // Until something sets a font the toolkit reports size 0, and draws text
    // in its default size. Putting the 0 back would make every later mark
    // and caption invisible, so the default is what comes back.
    fl_font(old_font, old_size > 0 ? old_size : FL_NORMAL_SIZE);
}

}  // namespace Graph_lib
