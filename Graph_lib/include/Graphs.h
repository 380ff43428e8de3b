// Graph shapes: Axis, a notched and labelled axis line, and Function, a sampled graph.
#pragma once

#include "Curves.h"
#include "Lines.h"
#include "Shape.h"

#include <string>

namespace Graph_lib {

// An axis line of a given length from its origin: rightwards (x) or up the
// screen (y), with n evenly spaced 5-pixel notches when n >= 2 (none below 2)
// and a label. Reports "bad axis length" for a negative length, then "z axis
// not implemented" for any direction but x and y; an end, notch or label point
// beyond int reports "axis out of range". Each notch is a stored segment: n
// notches cost O(n) memory.
class Axis : public Shape {
public:
    // x runs rightwards, y up the screen; z, like any other value, is refused.
    // The fixed underlying type makes any int cast to it a valid value.
    enum Orientation : int { x = 0, y = 1, z = 2 };

    // With n = notches >= 2, notch i (1 to n) lies i * (length / n) pixels from
    // the origin, so the last falls short of the far end unless n divides
    // length; notches point up the screen on an x axis, right on a y axis. The
    // label's point is (length / 3, origin.y + 20) on an x axis (counted from
    // the window's left edge, not from the origin) and 10 pixels left of and
    // above the far end on a y axis.
    Axis(Orientation d, Point origin, int length, int notches = 0, std::string label = "");

    // The line in the axis's own attributes, then the notches and the label,
    // each in its own colour and style.
    void draw_lines() const override;
    // Moves the line, the notches and the label alike, each coordinate
    // stopping at the int limits as Shape::move's do.
    void move(int dx, int dy) override;
    // Colours line, notches and label; through a Shape& only the line changes.
    void set_color(Color c);

    const Text& label() const { return axis_label; }     // the label; lives as long as the axis
    const Lines& notches() const { return notch_lines; }  // one segment per notch, origin outwards

private:
    Text axis_label;
    Lines notch_lines;
};

// The graph of a function f over [r1, r2), sampled once, when it is made. Its
// count points lie at the arguments r1, r1 + step, ... (step (r2 - r1) / count,
// added up), joined as an open polyline: argument 0 and value 0 fall on the
// origin, the scales are pixels per unit and values grow up the screen.
// Reports "bad graphing range" unless r2 > r1, then "non-positive graphing
// count"; a scaled argument or value that is not finite or lands beyond int
// reports "function argument out of range" or "function value out of range".
// f's own exceptions pass through.
class Function : public Shape {
public:
    // Calls f once per point, count times, and keeps only the points: f need
    // not outlive the graph. Defaults: 100 points, 25 pixels a unit both ways.
    Function(double (*f)(double), double r1, double r2, Point origin, int count = 100,
             double xscale = 25, double yscale = 25);
    ~Function() override;
};

}  // namespace Graph_lib
