// Images: suffix deduction, the placeholder and the Image shape; the files are read in Image_file.
#include "Image.h"

#include "Image_file.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Graph_lib {

namespace {

// The suffixes with a kind, each taken in lower case or all in upper case, in
// the order an unknown suffix's message lists them.
struct Known_suffix {
    std::string_view lower;
    Suffix::Encoding kind;
};
constexpr Known_suffix known_suffixes[] = {
    {"jpg", Suffix::jpg}, {"jpeg", Suffix::jpg}, {"gif", Suffix::gif}, {"bmp", Suffix::bmp}};

bool is_upper_case_of(std::string_view s, std::string_view lower)
{
    return std::ranges::equal(s, lower, [](char c, char l) { return c == l - 'a' + 'A'; });
}

[[noreturn]] void no_kind(const std::string& suffix, const std::string& file_name)
{
    std::string known;
    for (const Known_suffix& k : known_suffixes) known += (known.empty() ? "" : ", ") + std::string(k.lower);
    throw std::out_of_range("Image: no image kind for the suffix \"" + suffix + "\" of \"" + file_name +
                            "\" (known: " + known + ")");
}

}  // namespace

Suffix::Encoding get_encoding(const std::string& s)
{
    // Folders may have dots ("../img", "~/.local"): only the file's own name counts.
    const std::string::size_type name_start = s.find_last_of("/\\") + 1;  // npos + 1 is 0
    const std::string::size_type dot = s.rfind('.');
    if (dot == std::string::npos || dot < name_start) return Suffix::none;
    const std::string suffix = s.substr(dot + 1);
    for (const Known_suffix& k : known_suffixes)
        if (suffix == k.lower || is_upper_case_of(suffix, k.lower)) return k.kind;
    no_kind(suffix, s);
}

bool can_open(const std::string& s)
{
    return Image_file(s).is_open();
}

// ---- Bad_image ----

Bad_image::Bad_image(int w, int h) : Fl_Image(w, h, 0)
{
}

Bad_image::~Bad_image() = default;

void Bad_image::draw(int X, int Y, int, int, int, int)
{
    draw_empty(X, Y);
}

// ---- Image ----

Image::Image(Point xy, std::string file_name, Suffix::Encoding e) : caption(xy, "")
{
    add(xy);
    Image_file file(file_name);
    if (!file.is_open()) {
        show_failure("cannot open ", file_name);
        return;
    }
    if (e == Suffix::none) e = get_encoding(file_name);
    picture = file.decoded(e);
    if (!picture) show_failure("unsupported file type ", file_name);
}

Image::~Image()
{
    delete picture;
}

void Image::show_failure(const std::string& why, const std::string& file_name)
{
    caption.set_label(why + '"' + file_name + '"');
    picture = new Bad_image(30, 20);
}

void Image::draw_lines() const
{
    if (!caption.label().empty()) caption.draw_lines();
    const Point xy = point(0);
    if (mask_w && mask_h)
        picture->draw(xy.x, xy.y, mask_w, mask_h, mask_x, mask_y);
    else
        picture->draw(xy.x, xy.y);
}

void Image::move(int dx, int dy)
{
    Shape::move(dx, dy);
    // Drawing is left to the next painting: the toolkit draws only then.
    caption.move(dx, dy);
}

void Image::set_mask(Point xy, int ww, int hh)
{
    mask_x = xy.x;
    mask_y = xy.y;
    mask_w = ww;
    mask_h = hh;
}

}  // namespace Graph_lib
