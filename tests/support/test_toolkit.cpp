// Test_toolkit: screen scaling and image pixel sizes, on FLTK 1.4 and then on 1.3.
#include "test_toolkit.h"

#include <FL/Fl.H>

namespace Test_toolkit {

#if FL_API_VERSION >= 10400

void scale_screen(int n, float factor)
{
    Fl::screen_scale(n, factor);
}

int pixel_width(const Fl_Image& img)
{
    return img.data_w();
}

int pixel_height(const Fl_Image& img)
{
    return img.data_h();
}

#else

// Screens are not scaled.
void scale_screen(int, float) {}

int pixel_width(const Fl_Image& img)
{
    return img.w();
}

int pixel_height(const Fl_Image& img)
{
    return img.h();
}

#endif

}  // namespace Test_toolkit
