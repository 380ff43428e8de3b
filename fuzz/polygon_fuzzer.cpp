// Fuzzes Polygon::add, line_intersect and line_segment_intersect with arbitrary points.
//
// Coordinates come raw from the input, from a small range, from a table of
// extremes (INT_MIN, INT_MAX and their neighbours) or repeat an earlier one,
// so overflow-prone and collinear cases turn up early. Polygon::add is checked
// over the whole int range against an exact model of its own: 128-bit
// integer cross products, with segments solved as parametric equations rather
// than by orientation tests. The double helpers are checked against the same
// model where they are exact: below 2^20, and only on lines that are not
// parallel, which they never let meet.
#include "Lines.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

using Graph_lib::Point;

namespace {

__extension__ typedef __int128 Wide;  // a GNU type: no ISO C++ name for it

constexpr int exact_limit = 1 << 20;

void fail(const char* what)
{
    std::fprintf(stderr, "polygon_fuzzer: %s\n", what);
    std::abort();
}

// The coordinates read so far, for repeats.
struct Coordinates {
    FuzzedDataProvider& in;
    std::array<int, 8> seen{};
    size_t count = 0;

    int next()
    {
        static constexpr int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
        int c;
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: c = in.PickValueInArray(extremes); break;
        case 1: c = in.ConsumeIntegralInRange(-8, 8); break;
        case 2: c = count ? seen[in.ConsumeIntegralInRange<size_t>(0, count - 1)] : 0; break;
        default: c = in.ConsumeIntegral<int>();
        }
        seen[count % seen.size()] = c;
        if (count < seen.size()) ++count;
        return c;
    }

    Point point()
    {
        const int x = next();
        return Point{x, next()};
    }
};

// A vector between two points, exactly.
struct Vec {
    Wide x, y;
};

Vec operator-(Point a, Point b)
{
    return {Wide(a.x) - b.x, Wide(a.y) - b.y};
}

Wide cross(Vec a, Vec b)
{
    return a.x * b.y - a.y * b.x;
}

Wide dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}

// Whether num / den lies in [0, 1], for den != 0, without dividing.
bool in_unit_range(Wide num, Wide den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return 0 <= num && num <= den;
}

// Whether the closed segments a-b and c-d on one line share a point: the
// parameters of c and d along a-b, scaled by |b - a|^2, overlap [0, |b - a|^2].
bool collinear_overlap(Point a, Point b, Point c, Point d)
{
    const Vec r = b - a;
    const Wide length = dot(r, r);
    if (length == 0) return dot(c - a, d - a) <= 0;  // a is a point: is it on c-d?
    Wide tc = dot(c - a, r), td = dot(d - a, r);
    if (tc > td) std::swap(tc, td);
    return tc <= length && td >= 0;
}

// Whether the closed segments a-b and c-d share a point: a + t (b - a) =
// c + s (d - c) with t and s in [0, 1], solved by Cramer's rule.
bool segments_share_a_point(Point a, Point b, Point c, Point d)
{
    const Vec r = b - a, q = d - c, w = c - a;
    const Wide den = cross(r, q);
    if (den != 0) return in_unit_range(cross(w, q), den) && in_unit_range(cross(w, r), den);
    if (cross(r, w) != 0 || cross(q, w) != 0) return false;  // parallel, on different lines
    if (r.x == 0 && r.y == 0) return collinear_overlap(c, d, a, b);
    return collinear_overlap(a, b, c, d);
}

bool small(Point p)
{
    return std::abs(static_cast<long long>(p.x)) < exact_limit &&
           std::abs(static_cast<long long>(p.y)) < exact_limit;
}

bool between(int v, int a, int b)
{
    return (a <= v && v <= b) || (b <= v && v <= a);
}

void check_helpers(Point p1, Point p2, Point p3, Point p4)
{
    bool parallel = false;
    auto [u, v] = Graph_lib::line_intersect(p1, p2, p3, p4, parallel);
    if (parallel && (u != 0 || v != 0)) fail("parallel lines must give (0, 0)");
    if (!parallel && !(std::isfinite(u) && std::isfinite(v))) fail("parameters not finite");

    Point meet{12345, 54321};
    bool met = Graph_lib::line_segment_intersect(p1, p2, p3, p4, meet);
    if (!met && !(meet == Point{12345, 54321})) fail("a miss changed the meeting point");
    if (met && !(between(meet.x, p1.x, p2.x) && between(meet.y, p1.y, p2.y)))
        fail("meeting point off the first segment");
    if (!(small(p1) && small(p2) && small(p3) && small(p4))) return;
    if (parallel != (cross(p2 - p1, p4 - p3) == 0)) fail("parallel disagrees with the exact model");
    if (parallel && met) fail("segments on parallel lines met");
    if (!parallel && met != segments_share_a_point(p1, p2, p3, p4))
        fail("segment test disagrees with the exact model");
}

// The message Polygon::add must give for p, or "" when p is to be accepted.
std::string expected_refusal(const Graph_lib::Polygon& poly, Point p)
{
    const int n = poly.number_of_points();
    if (n < 2) return "";
    const Point last = poly.point(n - 1), before = poly.point(n - 2);
    if (p == last) return "polygon point equal to previous point";
    if (cross(last - before, p - last) == 0) return "two polygon points lie in a straight line";
    for (int i = 1; i < n - 1; ++i)
        if (segments_share_a_point(last, p, poly.point(i - 1), poly.point(i)))
            return "intersect in polygon";
    return "";
}

void check_add(Graph_lib::Polygon& poly, Point p)
{
    const int before = poly.number_of_points();
    const std::string expected = expected_refusal(poly, p);
    try {
        poly.add(p);
    } catch (const std::runtime_error& e) {
        if (poly.number_of_points() != before) fail("a refused point changed the polygon");
        if (expected != e.what()) fail("refusal disagrees with the exact model");
        return;
    }
    if (!expected.empty()) fail("accepted a point the exact model refuses");
    if (poly.number_of_points() != before + 1 || !(poly.point(before) == p))
        fail("accepted point not appended");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    Coordinates coordinates{in};
    check_helpers(coordinates.point(), coordinates.point(), coordinates.point(),
                  coordinates.point());

    Graph_lib::Polygon poly;
    for (int i = 0; i < 64 && in.remaining_bytes() > 0; ++i) check_add(poly, coordinates.point());
    return 0;
}
