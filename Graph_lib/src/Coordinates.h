// Coordinates: window coordinates worked out in long long, then saturated or checked into an int.
#pragma once

#include "Point.h"
#include "support.h"

#include <algorithm>
#include <climits>

namespace Graph_lib {

// v clamped to the int range.
inline int saturated(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// v as an int, or error(message) when it does not fit one.
inline int checked(long long v, const char* message)
{
    if (saturated(v) != v) error(message);
    return static_cast<int>(v);
}

// p moved by (dx, dy); a coordinate that would leave int stops at its limit.
// Every int sum fits a long long, so the sum itself cannot overflow.
inline Point shifted(Point p, long long dx, long long dy)
{
    return Point(saturated(p.x + dx), saturated(p.y + dy));
}

}  // namespace Graph_lib
