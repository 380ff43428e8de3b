// Fuzzes Polygon::add, line_intersect and line_segment_intersect with arbitrary points.
//
// Coordinates come either raw from the input or from a table of extremes
// (INT_MIN, INT_MAX and their neighbours), so overflow-prone cases turn up
// early. Small coordinates are also checked against an exact integer model:
// below 2^20 the double arithmetic of the helpers is exact, so both must agree.
#include "Lines.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

using Graph_lib::Point;

namespace {

constexpr int exact_limit = 1 << 20;

void fail(const char* what)
{
    std::fprintf(stderr, "polygon_fuzzer: %s\n", what);
    std::abort();
}

int coordinate(FuzzedDataProvider& in)
{
    static constexpr int extremes[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};
    switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: return in.PickValueInArray(extremes);
    case 1: return in.ConsumeIntegralInRange(-8, 8);
    default: return in.ConsumeIntegral<int>();
    }
}

Point point(FuzzedDataProvider& in)
{
    int x = coordinate(in);
    return Point{x, coordinate(in)};
}

bool small(Point p)
{
    return std::abs(static_cast<long long>(p.x)) < exact_limit &&
           std::abs(static_cast<long long>(p.y)) < exact_limit;
}

long long diff(int a, int b)
{
    return static_cast<long long>(a) - b;
}

// Whether num / den lies in [0, 1], for den != 0, without dividing.
bool in_unit_range(long long num, long long den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    return 0 <= num && num <= den;
}

// The exact counterpart of line_segment_intersect's yes/no answer.
bool segments_meet_exactly(Point p1, Point p2, Point p3, Point p4)
{
    long long dx12 = diff(p2.x, p1.x), dy12 = diff(p2.y, p1.y);
    long long dx34 = diff(p4.x, p3.x), dy34 = diff(p4.y, p3.y);
    long long dx31 = diff(p1.x, p3.x), dy31 = diff(p1.y, p3.y);
    long long den = dx12 * dy34 - dy12 * dx34;
    if (den == 0) return false;
    return in_unit_range(dx34 * dy31 - dy34 * dx31, den) &&
           in_unit_range(dx12 * dy31 - dy12 * dx31, den);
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
    if (small(p1) && small(p2) && small(p3) && small(p4) &&
        met != segments_meet_exactly(p1, p2, p3, p4))
        fail("segment test disagrees with the exact model");
}

// The message Polygon::add must give for p, or "" when p is to be accepted;
// only meaningful when every coordinate is small.
std::string expected_refusal(const Graph_lib::Polygon& poly, Point p)
{
    int n = poly.number_of_points();
    if (n < 2) return "";
    Point last = poly.point(n - 1), before = poly.point(n - 2);
    if (p == last) return "polygon point equal to previous point";
    long long cross = diff(p.x, last.x) * diff(last.y, before.y) -
                      diff(p.y, last.y) * diff(last.x, before.x);
    if (cross == 0) return "two polygon points lie in a straight line";
    for (int i = 1; i < n - 1; ++i)
        if (segments_meet_exactly(last, p, poly.point(i - 1), poly.point(i)))
            return "intersect in polygon";
    return "";
}

bool known_refusal(const std::string& message)
{
    return message == "polygon point equal to previous point" ||
           message == "two polygon points lie in a straight line" ||
           message == "intersect in polygon";
}

void check_add(Graph_lib::Polygon& poly, Point p, bool all_small)
{
    int before = poly.number_of_points();
    std::string expected = all_small ? expected_refusal(poly, p) : "";
    try {
        poly.add(p);
    } catch (const std::runtime_error& e) {
        if (!known_refusal(e.what())) fail("unknown refusal");
        if (poly.number_of_points() != before) fail("a refused point changed the polygon");
        if (all_small && expected != e.what()) fail("refusal disagrees with the exact model");
        return;
    }
    if (all_small && !expected.empty()) fail("accepted a point the exact model refuses");
    if (poly.number_of_points() != before + 1 || !(poly.point(before) == p))
        fail("accepted point not appended");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    check_helpers(point(in), point(in), point(in), point(in));

    Graph_lib::Polygon poly;
    bool all_small = true;
    for (int i = 0; i < 64 && in.remaining_bytes() > 0; ++i) {
        Point p = point(in);
        all_small = all_small && small(p);
        check_add(poly, p, all_small);
    }
    return 0;
}
