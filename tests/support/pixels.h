// Pixels: what a toolkit window paints, rendered off-screen and read back as RGB.
#pragma once

#include <FL/Fl_Window.H>

#include <functional>
#include <ostream>
#include <vector>

// One pixel: red, green and blue, each 0 to 255.
struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

void PrintTo(Rgb c, std::ostream* os);

// A picture of win the size of win, painted by win's own draw() (shapes
// included) into an off-screen image at the moment of construction. Later
// changes to the window do not show. Reading outside the picture throws
// std::out_of_range. In device pixels, the picture is painted at the screen's
// scale: 600 x 600 pixels for a 300 x 300 window at a scale of 2.
class Pixels {
public:
    enum class Unit { window, device };
    explicit Pixels(Fl_Window& win, Unit unit = Unit::window);

    Rgb at(int x, int y) const;
    // How many pixels of the w x h box with corner (x, y) satisfy test.
    int count(int x, int y, int w, int h, const std::function<bool(Rgb)>& test) const;
    int width() const { return picture_width; }
    int height() const { return picture_height; }

private:
    int picture_width;
    int picture_height;
    std::vector<unsigned char> rgb;  // rows from the top, 3 bytes a pixel
};
