// shape_pictures: the reference's picture of each shape, its geometry marked, as panels of one window.
// Each panel is drawn in coordinates of its own, as in a window of that size,
// then moved into place. The program prints one line per panel, its name and
// place ("circle 300x200+600+0"), so that scripts/screenshot can cut the
// window's capture into one picture per shape. Where a picture shows a refusal,
// the library is asked first, and the program fails if it does not refuse.
#include "GUI.h"
#include "Graph.h"
#include "Window.h"

#include <cmath>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

using namespace Graph_lib;

namespace {

constexpr int panel_width = 300;
constexpr int panel_height = 200;
constexpr int columns = 4;

// The colours of the marks, apart from the shapes' own black and fills.
const Color point_color = Color::red;
const Color size_color = Color::blue;
const Color guide_color = Color::dark_cyan;
constexpr int mark_font_size = 12;

std::string number(int n)
{
    return std::to_string(n);
}

// p moved by (dx, dy).
Point beside(Point p, int dx, int dy)
{
    return Point{p.x + dx, p.y + dy};
}

std::string coordinates(Point p)
{
    return "(" + number(p.x) + ", " + number(p.y) + ")";
}

// One panel: the shapes a program would make and the marks that explain them,
// all owned, drawn in the order added. Not copyable.
class Picture {
public:
    explicit Picture(std::string name) : picture_name(std::move(name)) {}
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Takes the shape, which keeps its own colours, and gives it back to style.
    template <class S>
    S& add(S* shape)
    {
        parts.push_back(shape);
        return *shape;
    }

    // A red dot on p and, unless empty, its label with its baseline start at p + offset.
    void point(Point p, const std::string& label, Point offset = {6, -6})
    {
        Circle& dot = add(new Circle{beside(p, -3, -3), 3});
        dot.set_color(point_color);
        dot.set_fill_color(point_color);
        if (!label.empty()) text(beside(p, offset.x, offset.y), label, point_color);
    }

    // A size: a blue line from a to b with a short bar across each end, and its label at.
    void measure(Point a, Point b, const std::string& label, Point at)
    {
        Lines& line = add(new Lines);
        line.add(a, b);
        const bool across_x = a.y == b.y;  // the bars stand across the line
        for (Point end : {a, b})
            line.add(across_x ? beside(end, 0, -4) : beside(end, -4, 0),
                     across_x ? beside(end, 0, 4) : beside(end, 4, 0));
        line.set_color(size_color);
        text(at, label, size_color);
    }

    // A thin dashed line that is no part of the shape: a box, a baseline, a ray.
    void guide(Point a, Point b)
    {
        Lines& line = add(new Lines);
        line.add(a, b);
        style_guide(line);
    }
    void guide_box(Point corner, int width, int height)
    {
        style_guide(add(new Rectangle{corner, width, height}));
    }

    // A remark in small black type.
    void note(Point at, const std::string& s) { text(at, s, Color::black); }

    // The call that made the shape, in a fixed-width font along the panel's foot.
    void code(const std::string& s)
    {
        Text& t = text(Point{8, panel_height - 8}, s, Color::dark_blue);
        t.set_font(Font::courier);
    }

    // Moves every part by corner's coordinates and attaches it to win.
    void place(Window& win, Point corner)
    {
        for (int i = 0; i < parts.size(); ++i) {
            parts[i].move(corner.x, corner.y);
            win.attach(parts[i]);
        }
        std::cout << picture_name << ' ' << panel_width << 'x' << panel_height << '+' << corner.x
                  << '+' << corner.y << '\n';
    }

private:
    std::string picture_name;
    Vector_ref<Shape> parts;

    Text& text(Point at, const std::string& s, Color c)
    {
        Text& t = add(new Text{at, s});
        t.set_font(Font::helvetica);
        t.set_font_size(mark_font_size);
        t.set_color(c);
        return t;
    }

    static void style_guide(Shape& s)
    {
        s.set_color(guide_color);
        s.set_style(Line_style{Line_style::dash});
    }
};

// The points of the chains and polygons, numbered as point(i) gives them.
void number_points(Picture& p, std::initializer_list<Point> points, Point offset = {6, -6})
{
    int i = 0;
    for (Point q : points) p.point(q, "point(" + number(i++) + ")", offset);
}

// Fails unless polygon refuses q: the picture says it does.
void expect_refused(Polygon& polygon, Point q)
{
    try {
        polygon.add(q);
    } catch (const std::runtime_error&) {
        return;
    }
    throw std::logic_error("the polygon took " + coordinates(q) + ", which its picture shows refused");
}

// ---- The pictures, one per shape ----

void shape(Picture& p)
{
    const std::initializer_list<Point> points = {{30, 130}, {90, 50}, {170, 120}, {240, 40}};
    Shape& s = p.add(new Shape);
    for (Point q : points) s.add(q);
    s.set_style(Line_style{Line_style::solid, 2});
    number_points(p, points);
    p.note(Point{20, 165}, "joined in order, not back to point(0)");
    p.code("s.add(p)  // a plain Shape");
}

void lines(Picture& p)
{
    const Point a{30, 50}, b{110, 130}, c{190, 130}, d{260, 50};
    Lines& l = p.add(new Lines);
    l.add(a, b);
    l.add(c, d);
    l.set_style(Line_style{Line_style::solid, 2});
    number_points(p, {a, b, c, d}, Point{-20, -10});
    p.note(Point{20, 165}, "one segment per pair of points");
    p.code("l.add(p1, p2)");
}

void open_polyline(Picture& p)
{
    const std::initializer_list<Point> points = {{30, 130}, {90, 40}, {170, 110}, {250, 50}};
    Open_polyline& o = p.add(new Open_polyline);
    for (Point q : points) o.add(q);
    o.set_fill_color(Color::yellow);
    o.set_style(Line_style{Line_style::solid, 2});
    number_points(p, points);
    p.note(Point{20, 165}, "the fill closes; the line does not");
    p.code("o.add(p); o.set_fill_color(c)");
}

void closed_polyline(Picture& p)
{
    const std::initializer_list<Point> points = {{40, 130}, {70, 40}, {190, 60}, {250, 140}};
    Closed_polyline& c = p.add(new Closed_polyline);
    for (Point q : points) c.add(q);
    c.set_style(Line_style{Line_style::solid, 2});
    number_points(p, points, Point{-30, -8});
    p.note(Point{105, 152}, "closing segment");
    p.code("c.add(p)  // last joins first");
}

void polygon(Picture& p)
{
    const std::initializer_list<Point> points = {{40, 140}, {60, 40}, {200, 50}, {240, 130}};
    Polygon& poly = p.add(new Polygon);
    for (Point q : points) poly.add(q);
    poly.set_fill_color(Color::yellow);
    poly.set_style(Line_style{Line_style::solid, 2});
    number_points(p, points, Point{-30, -8});
    const Point refused{20, 80};
    expect_refused(poly, refused);
    p.guide(Point{240, 130}, refused);
    p.note(beside(refused, -4, 5), "x");
    p.note(Point{20, 152}, "add(x) is refused: the dashed edge");
    p.note(Point{20, 166}, "would cross point(0) to point(1)");
    p.code("poly.add(p)  // checked");
}

void rectangle(Picture& p)
{
    const Point xy{60, 50};
    const int width = 170, height = 90;
    Rectangle& r = p.add(new Rectangle{xy, width, height});
    r.set_fill_color(Color::yellow);
    p.point(xy, "", {});
    p.note(beside(xy, -40, -20), "xy " + coordinates(xy) + ", the top-left corner");
    p.measure(beside(xy, 0, height + 10), beside(xy, width, height + 10),
              "width() " + number(width), beside(xy, 55, height + 25));
    p.measure(beside(xy, -10, 0), beside(xy, -10, height), "height()", beside(xy, -56, 40));
    p.note(beside(xy, -54, 54), number(height));
    p.code("Rectangle{xy, " + number(width) + ", " + number(height) + "}");
}

void marked_polyline(Picture& p)
{
    const std::initializer_list<Point> points = {{40, 120}, {100, 50}, {170, 120}, {240, 50}};
    Marked_polyline& m = p.add(new Marked_polyline{"abc"});
    for (Point q : points) m.add(q);
    int i = 0;
    for (Point q : points) p.note(beside(q, 8, 18), "point(" + number(i++) + ")");
    p.note(Point{20, 165}, "point(i) gets marks[i % 3], centred on it");
    p.code("Marked_polyline{\"abc\"}");
}

void circle(Picture& p)
{
    const Point corner{90, 30};
    const int r = 60;
    Circle& c = p.add(new Circle{corner, r});
    c.set_fill_color(Color::yellow);
    p.guide_box(corner, 2 * r, 2 * r);
    p.point(corner, "", {});
    p.note(Point{10, corner.y - 8}, "corner " + coordinates(corner) + ", not the centre");
    const Point centre{corner.x + r, corner.y + r};
    p.point(centre, "center()", Point{-56, 4});
    p.measure(centre, beside(centre, r, 0), "radius() " + number(r), beside(centre, r + 4, 4));
    p.code("Circle{corner, " + number(r) + "}");
}

void ellipse(Picture& p)
{
    const Point corner{50, 40};
    const int w = 100, h = 55;
    Ellipse& e = p.add(new Ellipse{corner, w, h});
    e.set_fill_color(Color::yellow);
    p.guide_box(corner, 2 * w, 2 * h);
    p.point(corner, "", {});
    p.note(beside(corner, -40, -10), "corner " + coordinates(corner) + ", of the box");
    const Point centre{corner.x + w, corner.y + h};
    p.point(centre, "center()", Point{-56, 16});
    p.measure(centre, beside(centre, w, 0), "major() " + number(w), beside(centre, 16, -6));
    p.measure(centre, beside(centre, 0, -h), "minor() " + number(h), beside(centre, 8, -30));
    p.code("Ellipse{corner, " + number(w) + ", " + number(h) + "}");
}

// Where the ray from the centre at degrees (counter-clockwise from three
// o'clock) meets the outline of the ellipse in the box.
Point on_ellipse(Point corner, int width, int height, int degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return Point{corner.x + width / 2 + static_cast<int>(std::lround(width / 2 * std::cos(a))),
                 corner.y + height / 2 - static_cast<int>(std::lround(height / 2 * std::sin(a)))};
}

void arc(Picture& p)
{
    const Point corner{60, 40};
    const int width = 180, height = 110, start = 30, end = 200;
    Arc& a = p.add(new Arc{corner, width, height, start, end});
    a.set_style(Line_style{Line_style::solid, 3});
    p.guide_box(corner, width, height);
    p.point(corner, "", {});
    p.note(beside(corner, -50, -10), "corner " + coordinates(corner) + ", of the whole box");
    const Point centre{corner.x + width / 2, corner.y + height / 2};
    p.guide(centre, on_ellipse(corner, width, height, start));
    p.guide(centre, on_ellipse(corner, width, height, end));
    p.guide(centre, on_ellipse(corner, width, height, 0));
    p.note(beside(centre, 34, 14), "0");
    p.note(beside(centre, 20, -18), "start " + number(start));
    p.note(beside(centre, -76, 2), "end " + number(end));
    p.note(beside(centre, -30, 36), "degrees, counter-clockwise");
    p.measure(beside(corner, 0, height + 10), beside(corner, width, height + 10),
              number(width), Point{centre.x - 10, corner.y + height + 24});
    p.code("Arc{corner, " + number(width) + ", " + number(height) + ", " + number(start) + ", " +
           number(end) + "}");
}

void text(Picture& p)
{
    const Point xy{30, 100};
    Text& t = p.add(new Text{xy, "Baseline gy"});
    t.set_font_size(40);
    p.guide(Point{10, xy.y}, Point{290, xy.y});
    p.point(xy, "", {});
    p.note(beside(xy, 0, 36), "xy " + coordinates(xy) + ": the left end of the baseline");
    p.code("Text{xy, \"Baseline gy\"}");
}

void axis(Picture& p)
{
    const Point origin{110, 120};
    const int x_length = 150, y_length = 90, notches = 3;
    Axis& x = p.add(new Axis{Axis::x, origin, x_length, notches, "x label"});
    Axis& y = p.add(new Axis{Axis::y, origin, y_length, notches, "y label"});
    x.set_color(Color::black);
    y.set_color(Color::black);
    p.point(origin, "origin", Point{6, 14});
    p.measure(beside(origin, 0, -20), beside(origin, x_length / notches, -20),
              "length / n", beside(origin, 6, -26));
    p.point(x.label().point(0), "", {});
    p.note(Point{10, origin.y + 36}, "the x label at (length / 3, origin.y + 20),");
    p.note(Point{10, origin.y + 50}, "from the window's left edge");
    p.point(y.label().point(0), "", {});
    p.note(beside(origin, 10, 14 - y_length), "10 left of and above the end");
    p.code("Axis{Axis::x, origin, " + number(x_length) + ", " + number(notches) + ", \"x label\"}");
}

double parabola(double x)
{
    return x * x / 4;
}

void function(Picture& p)
{
    const Point origin{150, 140};
    const int count = 12, xscale = 20, yscale = 10;
    p.guide(Point{10, origin.y}, Point{290, origin.y});
    p.guide(Point{origin.x, 20}, Point{origin.x, 170});
    Function& f = p.add(new Function{parabola, -6, 6, origin, count, xscale, yscale});
    f.set_style(Line_style{Line_style::solid, 2});
    for (int i = 0; i < f.number_of_points(); ++i) p.point(f.point(i), "", {});
    p.note(beside(origin, 6, 14), "origin: argument 0,");
    p.note(beside(origin, 6, 28), "value 0");
    p.note(beside(f.point(0), 8, 0), "r1");
    p.note(beside(f.point(count - 1), -40, -14), "r2 - step");
    p.note(Point{10, 20}, number(count) + " points, r1 = -6 to r2 - step;");
    p.note(Point{10, 34}, "r2 = 6 itself is not sampled");
    p.code("Function{f, -6, 6, origin, " + number(count) + ", " + number(xscale) + ", " + number(yscale) + "}");
}

void image(Picture& p)
{
    const std::string file = EXAMPLES_DIR "/blastfield.gif";
    const Point xy{20, 40}, part_xy{170, 40}, offset{24, 24};
    const int part_size = 48;
    p.add(new Image{xy, file});
    Image& part = p.add(new Image{part_xy, file});
    part.set_mask(offset, part_size, part_size);
    p.point(xy, "xy", Point{-16, -6});
    p.point(part_xy, "", {});
    p.note(beside(part_xy, -10, -8),
           "set_mask(" + coordinates(offset) + ", " + number(part_size) + ", " + number(part_size) + ")");
    p.note(beside(part_xy, 0, part_size + 16), "that part, at xy");
    p.note(beside(xy, 0, 96 + 16), "the whole picture, its corner at xy");
    p.code("Image{xy, \"blastfield.gif\"}");
}

}  // namespace

int main()
{
    using Draw = void (*)(Picture&);
    const std::pair<const char*, Draw> pictures[] = {
        {"shape", shape},           {"lines", lines},         {"open_polyline", open_polyline},
        {"closed_polyline", closed_polyline}, {"polygon", polygon}, {"rectangle", rectangle},
        {"marked_polyline", marked_polyline}, {"circle", circle}, {"ellipse", ellipse},
        {"arc", arc},               {"text", text},           {"axis", axis},
        {"function", function},     {"image", image},
    };
    const int count = static_cast<int>(std::size(pictures));
    const int rows = (count + columns - 1) / columns;
    Window win{Point{0, 0}, columns * panel_width, rows * panel_height,
                          "Shape pictures for the reference"};
    win.color(FL_WHITE);

    Vector_ref<Picture> panels;
    for (int n = 0; n < count; ++n) {
        panels.push_back(new Picture{pictures[n].first});
        pictures[n].second(panels.back());
        panels.back().place(win, Point{n % columns * panel_width, n / columns * panel_height});
    }
    std::cout.flush();
    return gui_main();
}
