// Image probe: makes an Image of each named file, paints them all in a real
// window, and prints each picture's size and caption, one line per file.
//
// Run under valgrind by the image_valgrind test: every pixel the toolkit's
// readers leave unwritten would be reported when the picture is painted.
#include "Image.h"
#include "counted_window.h"

#include <FL/Fl.H>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

void quiet(const char*, ...) {}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::unique_ptr<Graph_lib::Image>> images;  // outlive the window's list
    Fl::warning = quiet;  // the readers report every broken file
    Fl::error = quiet;
    Counted_window win(Graph_lib::Point(50, 50), 100, 60, "image probe");
    for (int i = 1; i < argc; ++i) {
        images.push_back(std::make_unique<Graph_lib::Image>(Graph_lib::Point(10, 10), argv[i]));
        // The toolkit's colour, a new shape's default, is unset before painting.
        images.back()->set_color(Graph_lib::Color::black);
        const Fl_Image& picture = images.back()->picture_image();
        std::printf("%s: %d x %d \"%s\"\n", argv[i], picture.w(), picture.h(),
                    images.back()->caption_text().c_str());
    }
    for (auto& img : images) win.attach(*img);
    win.redraw();
    for (int i = 0; i < 100 && win.paintings == 0; ++i) Fl::wait(0.05);
    return win.paintings > 0 ? 0 : 1;
}
