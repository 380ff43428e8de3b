// Benchmarks of the layer: painting many shapes, and growing a polygon.
#include "GUI.h"
#include "Graph.h"
#include "Window.h"
#include "paint.h"

#include <benchmark/benchmark.h>

#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <chrono>
#include <random>
#include <vector>

using namespace Graph_lib;

namespace {

constexpr int area_width = 1000;
constexpr int area_height = 700;
constexpr int shape_count = 10'000;

// What to draw where: lines, polylines, polygons, rectangles, circles,
// ellipses, arcs and text in turn, at spots picked by a fixed seed, so that
// every run and both painters draw the same picture.
struct Pick {
    int kind;
    Point p;
};

std::vector<Pick> mixed_picks()
{
    std::mt19937 rng{2024};
    std::uniform_int_distribution<int> x(0, area_width - 60), y(20, area_height - 60);
    std::vector<Pick> picks;
    for (int i = 0; i < shape_count; ++i) {
        const int px = x(rng);
        picks.push_back({i % 8, Point{px, y(rng)}});
    }
    return picks;
}

// The three points of the open polyline and of the filled triangle.
constexpr Point chain[] = {{0, 0}, {20, 40}, {45, 5}};
constexpr Point triangle[] = {{0, 0}, {40, 0}, {20, 35}};

Point at(Point p, Point d)
{
    return Point{p.x + d.x, p.y + d.y};
}

// The layer's shape for a pick, in black, texts in 14-pixel Helvetica.
Shape* layer_shape(const Pick& k)
{
    Shape* s = nullptr;
    switch (k.kind) {
    case 0: {
        auto lines = new Lines;
        lines->add(k.p, at(k.p, {50, 30}));
        s = lines;
        break;
    }
    case 1: {
        auto polyline = new Open_polyline;
        for (Point d : chain) polyline->add(at(k.p, d));
        s = polyline;
        break;
    }
    case 2: {
        auto polygon = new Polygon;
        for (Point d : triangle) polygon->add(at(k.p, d));
        polygon->set_fill_color(Color::yellow);
        s = polygon;
        break;
    }
    case 3: {
        auto box = new Rectangle(k.p, 50, 30);
        box->set_fill_color(Color::cyan);
        s = box;
        break;
    }
    case 4: s = new Circle(k.p, 20); break;
    case 5: s = new Ellipse(k.p, 30, 15); break;
    case 6: s = new Arc(k.p, 50, 40, 0, 270); break;
    default: {
        auto text = new Text(k.p, "shape");
        text->set_font(Graph_lib::Font::helvetica);
        text->set_font_size(14);
        s = text;
    }
    }
    s->set_color(Color::black);
    return s;
}

// The toolkit calls that the layer makes for a pick's shape, one for one,
// including draw()'s saving and restoring of colour and line style.
void draw_plain(const Pick& k)
{
    const Point p = k.p;
    const Fl_Color old = fl_color();
    fl_color(FL_BLACK);
    fl_line_style(0, 0, nullptr);
    switch (k.kind) {
    case 0: fl_line(p.x, p.y, p.x + 50, p.y + 30); break;
    case 1:
        for (int i = 1; i < 3; ++i)
            fl_line(p.x + chain[i - 1].x, p.y + chain[i - 1].y, p.x + chain[i].x, p.y + chain[i].y);
        break;
    case 2:
        fl_color(FL_YELLOW);
        fl_begin_complex_polygon();
        for (Point d : triangle) fl_vertex(double(p.x + d.x), double(p.y + d.y));
        fl_end_complex_polygon();
        fl_color(FL_BLACK);
        for (int i = 1; i < 3; ++i)
            fl_line(p.x + triangle[i - 1].x, p.y + triangle[i - 1].y, p.x + triangle[i].x,
                    p.y + triangle[i].y);
        fl_line(p.x + triangle[2].x, p.y + triangle[2].y, p.x, p.y);
        break;
    case 3:
        fl_color(FL_CYAN);
        fl_rectf(p.x, p.y, 50, 30);
        fl_color(FL_BLACK);
        fl_color(FL_BLACK);
        fl_rect(p.x, p.y, 50, 30);
        break;
    case 4:
        fl_color(FL_BLACK);
        fl_arc(p.x, p.y, 40, 40, 0, 360);
        break;
    case 5:
        fl_color(FL_BLACK);
        fl_arc(p.x, p.y, 60, 30, 0, 360);
        break;
    case 6:
        fl_color(FL_BLACK);
        fl_arc(p.x, p.y, 50, 40, 0, 270);
        break;
    default: {
        const Fl_Font old_font = fl_font();
        const Fl_Fontsize old_size = fl_size();
        fl_font(FL_HELVETICA, 14);
        fl_draw("shape", p.x, p.y);
        fl_font(old_font, old_size > 0 ? old_size : FL_NORMAL_SIZE);
    }
    }
    fl_color(old);
    fl_line_style(0, 0, nullptr);
}

// A bare toolkit window that paints the picks with the same calls in a loop.
class Plain_window : public Fl_Window {
public:
    Plain_window(int x, const std::vector<Pick>& p)
        : Fl_Window(x, 0, area_width, area_height, "plain loop"), picks(p)
    {
        end();
        show();
    }
    void draw() override
    {
        Fl_Window::draw();
        for (const Pick& k : picks) draw_plain(k);
    }

private:
    const std::vector<Pick>& picks;
};

// The milliseconds one full painting takes, the X server's work included.
double ms_to_paint(Fl_Window& win)
{
    const auto start = std::chrono::steady_clock::now();
    paint_now(win);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One full painting of a Graph_lib window holding 10 000 shapes of mixed
// kinds, against a bare toolkit window making the same calls in a plain loop.
// The two paint in turn, side by side, so that both meet the same server; the
// time is the layer's, "ratio" the layer's over the loop's.
void BM_window_draw_10000_shapes(benchmark::State& state)
{
    const std::vector<Pick> picks = mixed_picks();
    Graph_lib::Window win{Point{0, 0}, area_width, area_height, "10 000 shapes"};
    Vector_ref<Shape> shapes;
    for (const Pick& k : picks) {
        shapes.push_back(layer_shape(k));
        win.attach(shapes.back());
    }
    Plain_window plain{area_width + 20, picks};
    wait_until_shown(win);
    wait_until_shown(plain);
    double layer = 0, loop = 0;
    bool layer_first = true;  // alternated, so that neither always paints second
    for (auto _ : state) {
        const double before = layer_first ? 0 : ms_to_paint(plain);
        const double once = ms_to_paint(win);
        loop += layer_first ? ms_to_paint(plain) : before;
        layer += once;
        layer_first = !layer_first;
        state.SetIterationTime(once / 1000);
    }
    state.counters["loop_ms"] = loop / state.iterations();
    state.counters["ratio"] = layer / loop;
}
BENCHMARK(BM_window_draw_10000_shapes)->UseManualTime()->Unit(benchmark::kMillisecond);

// Builds a polygon of n points on the parabola y = x * x: convex, so every
// point is accepted and each add tests its edge against all earlier ones.
void BM_polygon_add(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Polygon poly;
        for (int i = 0; i < n; ++i) poly.add(Point{i, i * i});
        benchmark::DoNotOptimize(poly.number_of_points());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_polygon_add)->Arg(100)->Arg(1'000)->Arg(10'000)
    ->Complexity(benchmark::oNSquared)->Unit(benchmark::kMillisecond);

}  // namespace
