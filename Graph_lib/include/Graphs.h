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
    // A fixed underlying type, so that any int cast to it is a value (reported as z).
    enum Orientation : int { x = 0, y = 1, z = 2 };

    Axis(Orientation d, Point origin, int length, int notches = 0, std::string label = "");

    // The line in the axis's own attributes, then the notches and the label,
    // each in its own colour and style.
    void draw_lines() const override;
    // Moves the line, the notches and the label alike, each coordinate
    // stopping at the int limits as Shape::move's do.
    void move(int dx, int dy) override;
    // Colours line, notches and label; through a Shape& only the line changes.
    void set_color(Color c);

    const Text& label() const { return axis_label; }
    const Lines& notches() const { return notch_lines; }

private:
    Text axis_label;
    Lines notch_lines;
};

// The graph of f over [r1, r2), sampled once at n arguments r1, r1 + step, ...
// (step (r2 - r1) / n, added up) and drawn as the open polyline through them:
// argument 0 and value 0 fall on the origin, the scales are pixels per unit
// and values grow up the screen. Reports "bad graphing range" unless r2 > r1,
// then "non-positive graphing count"; a scaled argument or value that is not
// finite or lands beyond int reports "function argument out of range" or
// "function value out of range". f's own exceptions pass through.
class Function : public Shape {
public:
    Function(double (*f)(double), double r1, double r2, Point origin, int count = 100,
             double xscale = 25, double yscale = 25);
    ~Function() override;
};

}  // namespace Graph_lib
