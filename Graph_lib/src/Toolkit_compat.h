// Toolkit_compat: everything that differs between FLTK 1.3 and 1.4, in one place.
#pragma once

#include <FL/Fl_Image.H>
#include <FL/fl_draw.H>  // on both versions, the whole graphics driver

#include <cstddef>

// What differs, and the answer this layer gives on both toolkits:
// - The drawing state. FLTK 1.4 makes its graphics driver only when something
//   first draws, so before that there is no current colour or font to read;
//   FLTK 1.3 has its driver from the start, but its colour is never set until
//   something draws. Where there is no state yet, the readers below answer
//   with defaults both versions share; they never create a display. Once
//   FLTK 1.4 has made its driver, the colour starts as FL_BLACK; FLTK 1.3's
//   starts as FL_FOREGROUND_COLOR (black too, unless Fl::foreground changes).
// - Label contrast. Both draw a label that contrasts too little with its box
//   in black or white instead, but FLTK 1.4 judges contrast by another rule
//   by default, under which red on a pressed grey button turns black.
// - Screen scaling. Only FLTK 1.4 scales a screen (FLTK_SCALING_FACTOR), and
//   only its images can hold more pixels than they are drawn wide and high.
// - The driver's image hooks have other names; Portable_driver hides that.
// - Decoding from memory. FLTK 1.4's JPEG and GIF readers take bytes and
//   their length; FLTK 1.3's GIF reader takes only a file name, and its JPEG
//   reader takes no length (it reads on past the end), so there both readers
//   are given the bytes by name (Named_bytes).
namespace Graph_lib::Toolkit {

// The colour drawing would use now: the toolkit's current colour, or
// FL_FOREGROUND_COLOR while the toolkit has none yet.
Fl_Color current_color();
// The current font and size, or FL_HELVETICA and 0 while there are none yet.
Fl_Font current_font();
Fl_Fontsize current_font_size();

// Labels are judged for contrast by FLTK 1.3's rule on both toolkits, so red
// stays red on a pressed grey button. Call once, before any window draws.
void keep_legacy_label_contrast();

// Which toolkit this is built against, for tests that state both answers.
constexpr bool fltk_1_4 = FL_API_VERSION >= 10400;

// A JPEG or GIF picture decoded from size bytes at data, which the caller has
// checked. The JPEG is left unnamed: a named one made from memory joins the
// toolkit's shared images, which would keep it after its owner deleted it.
// Throws what the reader throws (std::bad_alloc), and on FLTK 1.3 what
// Named_bytes throws.
Fl_Image* jpeg_from_memory(const unsigned char* data, std::size_t size);
Fl_Image* gif_from_memory(const char* name, const unsigned char* data, std::size_t size);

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

}  // namespace Graph_lib::Toolkit
