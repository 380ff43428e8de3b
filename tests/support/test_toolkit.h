// Test_toolkit: what differs between FLTK 1.3 and 1.4 that only the tests need.
#pragma once

#include <FL/Fl_Image.H>
#include <FL/fl_draw.H>  // on both versions, the whole graphics driver

// What differs (the layer's own differences are in Graph_lib/src/Toolkit_compat.h):
// - Screen scaling. Only FLTK 1.4 scales a screen (FLTK_SCALING_FACTOR), and
//   only its images can hold more pixels than they are drawn wide and high.
// - The driver's image hooks have other names; Portable_driver hides that.
// - FLTK 1.4 built for Wayland draws through Cairo, on X11 too.
namespace Test_toolkit {

// Which toolkit this is built against, for tests that state both answers.
constexpr bool fltk_1_4 = FL_API_VERSION >= 10400;
#if FL_API_VERSION >= 10400 && defined(FLTK_USE_CAIRO)
constexpr bool draws_through_cairo = true;
#else
constexpr bool draws_through_cairo = false;
#endif

// Whether the toolkit draws screens at a scale (FLTK_SCALING_FACTOR).
constexpr bool can_scale_screens = fltk_1_4;
// Sets the scale of screen n, as FLTK_SCALING_FACTOR would; nothing where
// the toolkit cannot scale screens.
void scale_screen(int n, float factor);
// The size of img's pixel data, which exceeds its drawing size (w() x h())
// when it was drawn at a screen scale above 1.
int pixel_width(const Fl_Image& img);
int pixel_height(const Fl_Image& img);

// A graphics driver whose image hooks have the same names on both toolkits:
// derive from it and override rgb_image, pixmap_image and bitmap_image.
class Portable_driver : public Fl_Graphics_Driver {
protected:
    virtual void rgb_image(Fl_RGB_Image* img, int x, int y, int w, int h, int cx, int cy) = 0;
    virtual void pixmap_image(Fl_Pixmap* img, int x, int y, int w, int h, int cx, int cy) = 0;
    virtual void bitmap_image(Fl_Bitmap* img, int x, int y, int w, int h, int cx, int cy) = 0;

private:
#if FL_API_VERSION >= 10400
    void draw_rgb(Fl_RGB_Image* img, int x, int y, int w, int h, int cx, int cy) override
    {
        rgb_image(img, x, y, w, h, cx, cy);
    }
    void draw_pixmap(Fl_Pixmap* img, int x, int y, int w, int h, int cx, int cy) override
    {
        pixmap_image(img, x, y, w, h, cx, cy);
    }
    void draw_bitmap(Fl_Bitmap* img, int x, int y, int w, int h, int cx, int cy) override
    {
        bitmap_image(img, x, y, w, h, cx, cy);
    }
#else
    void draw(Fl_RGB_Image* img, int x, int y, int w, int h, int cx, int cy) override
    {
        rgb_image(img, x, y, w, h, cx, cy);
    }
    void draw(Fl_Pixmap* img, int x, int y, int w, int h, int cx, int cy) override
    {
        pixmap_image(img, x, y, w, h, cx, cy);
    }
    void draw(Fl_Bitmap* img, int x, int y, int w, int h, int cx, int cy) override
    {
        bitmap_image(img, x, y, w, h, cx, cy);
    }
#endif
};

}  // namespace Test_toolkit
