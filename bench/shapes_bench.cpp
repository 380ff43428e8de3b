// Benchmarks of the layer: painting many shapes, growing a polygon, sampling a
// function, segment intersection.
#include "GUI.h"
#include "Graph.h"
#include "Graphs.h"
#include "Window.h"
#include "paint.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

using namespace Graph_lib;

namespace {

constexpr int area_width = 1000;
constexpr int area_height = 700;

// One shape of the kind picked by `kind`, at a spot picked by rng: lines,
// polylines, polygons, rectangles, circles, ellipses, arcs and text in turn.
Shape* mixed_shape(int kind, std::mt19937& rng)
{
    std::uniform_int_distribution<int> x(0, area_width - 60), y(20, area_height - 60);
    const Point p{x(rng), y(rng)};
    switch (kind % 8) {
    case 0: {
        auto lines = new Lines;
        lines->add(p, Point{p.x + 50, p.y + 30});
        return lines;
    }
    case 1: {
        auto chain = new Open_polyline;
        for (Point d : {Point{0, 0}, Point{20, 40}, Point{45, 5}}) chain->add(Point{p.x + d.x, p.y + d.y});
        return chain;
    }
    case 2: {
        auto triangle = new Polygon;
        for (Point d : {Point{0, 0}, Point{40, 0}, Point{20, 35}}) triangle->add(Point{p.x + d.x, p.y + d.y});
        triangle->set_fill_color(Color::yellow);
        return triangle;
    }
    case 3: {
        auto box = new Rectangle(p, 50, 30);
        box->set_fill_color(Color::cyan);
        return box;
    }
    case 4: return new Circle(p, 20);
    case 5: return new Ellipse(p, 30, 15);
    case 6: return new Arc(p, 50, 40, 0, 270);
    default: return new Text(p, "shape");
    }
}

// One full painting of a window holding 10 000 shapes of mixed kinds.
void BM_window_draw_10000_shapes(benchmark::State& state)
{
    Graph_lib::Window win{Point{0, 0}, area_width, area_height, "10 000 shapes"};
    Vector_ref<Shape> shapes;
    std::mt19937 rng{2024};  // fixed: every run paints the same picture
    for (int i = 0; i < 10'000; ++i) {
        shapes.push_back(mixed_shape(i, rng));
        win.attach(shapes.back());
    }
    wait_until_shown(win);
    for (auto _ : state) paint_now(win);
}
BENCHMARK(BM_window_draw_10000_shapes)->Unit(benchmark::kMillisecond);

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
