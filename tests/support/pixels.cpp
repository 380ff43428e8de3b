// Pixels: off-screen rendering of a window and RGB read-back.
#include "pixels.h"

#include "test_toolkit.h"

#include <FL/Fl_Image.H>
#include <FL/Fl_Image_Surface.H>

#include <memory>
#include <stdexcept>
#include <string>

// Paints a window into an off-screen surface and copies the result into a packed RGB array, three
// bytes a pixel. The constructor does all the drawing; at() and count() only read the copy, using
// the picture size it stored.
void PrintTo(Rgb c, std::ostream* os)
{
    *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ')';
}

Pixels::Pixels(Fl_Window& win, Unit unit)
{
    // The current surface is global to the toolkit, so it is saved here and put back once the
    // picture is taken.
    Fl_Surface_Device* previous = Fl_Surface_Device::surface();
    Fl_Image_Surface surface(win.w(), win.h(), unit == Unit::device ? 1 : 0);
    surface.set_current();
    surface.draw(&win);
    std::unique_ptr<Fl_RGB_Image> image(surface.image());
    previous->set_current();
    // Taken from the image, not the window: in device units the two sizes can differ.
    picture_width = Test_toolkit::pixel_width(*image);
    picture_height = Test_toolkit::pixel_height(*image);

    // Rows may be padded: ld() is the row length in bytes, 0 when packed.
    const int depth = image->d();
    const int row = image->ld() ? image->ld() : picture_width * depth;
    const auto* data = reinterpret_cast<const unsigned char*>(image->data()[0]);
    rgb.reserve(static_cast<size_t>(picture_width) * picture_height * 3);
    for (int y = 0; y < picture_height; ++y)
        for (int x = 0; x < picture_width; ++x)
            for (int channel = 0; channel < 3; ++channel)
                rgb.push_back(data[y * row + x * depth + channel]);
}

Rgb Pixels::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= picture_width || y >= picture_height)
        throw std::out_of_range("no pixel at " + std::to_string(x) + ", " + std::to_string(y));
    // In a picture 300 wide, pixel (2, 1) starts at (300 + 2) * 3 = 906.
    size_t i = (static_cast<size_t>(y) * picture_width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

// The whole box must lie in the picture, or at() throws; an empty box counts 0.
int Pixels::count(int x, int y, int w, int h, const std::function<bool(Rgb)>& test) const
{
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) n += test(at(i, j)) ? 1 : 0;
    return n;
}
