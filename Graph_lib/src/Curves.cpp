// Curved shapes and text.
#include "Curves.h"

#include "Toolkit_compat.h"

#include <FL/fl_draw.H>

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

int text_size_now()
{
    const Fl_Fontsize size = Toolkit::current_font_size();
    return size < 15 ? 14 : size;
}

}  // namespace

Circle::Circle(Point corner, int radius) : circle_radius(radius)
{
    add(corner);
}

void Circle::draw_lines() const
{
    draw_ellipse(*this, 2 * circle_radius, 2 * circle_radius);
}

Ellipse::Ellipse(Point corner, int sw, int sh) : semi_width(sw), semi_height(sh)
{
    add(corner);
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

void Text::draw_lines() const
{
    Fl_Font old_font = fl_font();
    Fl_Fontsize old_size = fl_size();
    fl_font(label_font.as_int(), label_size);
    fl_draw(label_text.c_str(), point(0).x, point(0).y);
    fl_font(old_font, old_size);
}

}  // namespace Graph_lib
