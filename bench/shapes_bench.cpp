// Benchmarks of the layer: painting many shapes, growing a polygon, sampling a
// function, segment intersection.
#include "GUI.h"
#include "Graph.h"
#include "Graphs.h"
#include "Window.h"
#include "paint.h"

#include <benchmark/benchmark.h>

#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <chrono>
#include <cmath>
#include <ctime>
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

// Milliseconds of wall time and of this process's CPU time.
struct Cost {
    double wall = 0, cpu = 0;

    Cost& operator+=(const Cost& c)
    {
        wall += c.wall;
        cpu += c.cpu;
        return *this;
    }
};

double cpu_ms()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The cost of one full painting: the wall time includes the X server's work,
// the CPU time is the program's own share, the layer's overhead included.
Cost cost_to_paint(Fl_Window& win)
{
    const double cpu_start = cpu_ms();
    const auto start = std::chrono::steady_clock::now();
    paint_now(win);
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(), cpu_ms() - cpu_start};
}

// One full painting of a Graph_lib window holding 10 000 shapes of mixed
// kinds, against a bare toolkit window making the same calls in a plain loop.
// The two paint in turn, side by side, so that both meet the same server; the
// time is the layer's, "ratio" the layer's wall time over the loop's and
// "cpu_ratio" the same for the program's own CPU time.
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
    Cost layer, loop;
    bool layer_first = true;  // alternated, so that neither always paints second
    for (auto _ : state) {
        const Cost before = layer_first ? Cost{} : cost_to_paint(plain);
        const Cost once = cost_to_paint(win);
        loop += layer_first ? cost_to_paint(plain) : before;
        layer += once;
        layer_first = !layer_first;
        state.SetIterationTime(once.wall / 1000);
    }
    state.counters["loop_ms"] = loop.wall / state.iterations();
    state.counters["ratio"] = layer.wall / loop.wall;
    state.counters["cpu_ms"] = layer.cpu / state.iterations();
    state.counters["loop_cpu_ms"] = loop.cpu / state.iterations();
    state.counters["cpu_ratio"] = layer.cpu / loop.cpu;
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

double wave(double x)
{
    return std::sin(x);
}

// Samples a function at 1 000 000 arguments: one call and one point each.
void BM_function_1000000_points(benchmark::State& state)
{
    for (auto _ : state) {
        Function graph{wave, 0, 100, Point{0, 300}, 1'000'000, 10, 100};
        benchmark::DoNotOptimize(graph.number_of_points());
    }
}
BENCHMARK(BM_function_1000000_points)->Unit(benchmark::kMillisecond);

struct Segment_pair {
    const char* name;
    Point p1, p2, p3, p4;
};
const Segment_pair segment_pairs[] = {
    {"crossing", {0, 0}, {100, 100}, {0, 100}, {100, 0}},
    {"parallel", {0, 0}, {100, 0}, {0, 50}, {100, 50}},
    {"lines meet beyond the ends", {0, 0}, {10, 10}, {100, 0}, {90, 10}},
    {"touching at an end", {0, 0}, {50, 50}, {50, 50}, {100, 0}},
};

void BM_line_segment_intersect(benchmark::State& state)
{
    const Segment_pair& k = segment_pairs[state.range(0)];
    Point meet;
    for (auto _ : state) {
        bool met = line_segment_intersect(k.p1, k.p2, k.p3, k.p4, meet);
        benchmark::DoNotOptimize(met);
        benchmark::DoNotOptimize(meet);
    }
    state.SetLabel(k.name);
}
BENCHMARK(BM_line_segment_intersect)->DenseRange(0, std::size(segment_pairs) - 1);

}  // namespace
