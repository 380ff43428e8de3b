// Images: the file kinds, their deduction from a name, and the Image shape with its placeholder.
#pragma once

#include "Curves.h"
#include "Shape.h"

#include <FL/Fl_Image.H>

#include <string>

namespace Graph_lib {

namespace Suffix {
// The kinds of image file. none asks for the kind to be deduced from the name
// (and is what a name without a dot gives); bmp is recognised but has no
// reader. The underlying type is fixed, so any int cast to it is a value:
// an unsupported one.
enum Encoding : int { none, jpg, gif, bmp };
}

// The kind named by the suffix of the file's own name, the path's last
// component (after the last '/' or '\\'): everything after its last '.'.
// jpg, JPG, jpeg, JPEG, gif, GIF, bmp or BMP, matched exactly; none when the
// file's name has no dot, whatever dots its folders have ("../img/photo" and
// "my.dir/photo" are none, "IMG_2024.01.05.jpg" is jpg). Any other suffix, the
// empty one of "pic." included, throws std::out_of_range saying, for example,
// Image: no image kind for the suffix "png" of "my.dir/pic.png" (known: jpg, jpeg, gif, bmp)
Suffix::Encoding get_encoding(const std::string& s);

// Whether the file can be opened for reading: only a regular file (or a link
// to one) can. A directory, FIFO, device or socket cannot, since it holds no
// image to read, and asking never blocks, even on a FIFO without a writer.
bool can_open(const std::string& s);

// The placeholder: a toolkit image of the given size with no data, drawn as
// the toolkit's empty image (a frame with two diagonals) at its own size,
// whatever size or offset it is asked to draw. A size of 0 draws nothing.
class Bad_image : public Fl_Image {
public:
    // A placeholder w x h pixels, of depth 0 and without data.
    Bad_image(int w, int h);
    ~Bad_image() override;

    using Fl_Image::draw;
    // The toolkit's empty image at (X, Y) in the placeholder's own size; W, H,
    // cx and cy are ignored.
    void draw(int X, int Y, int W, int H, int cx = 0, int cy = 0) override;
};

// A JPEG or GIF file drawn with its top-left corner at a point, whole or
// through a mask. A file that cannot be opened (see can_open), or whose kind
// (given, or deduced from the name when none) has no reader, shows a 30 x 20
// placeholder and a caption saying why; an unknown suffix throws
// std::out_of_range. The file is read once and checked, then the toolkit
// decodes those bytes. A file it cannot decode draws nothing, as does one the
// checks refuse, silently: one beyond the limits below, one they do not fully
// understand, or a JPEG the toolkit's reader cannot show, which takes only
// grey and three-component colour (no CMYK or YCCK, no other number of
// components), whole sampling ratios and defined tables. Out of memory it
// throws std::bad_alloc, and std::system_error when FLTK 1.3's readers, which
// take only a file, cannot be given one in memory. Owns its toolkit image;
// not copyable.
class Image : public Shape {
public:
    // The most pixels a picture may declare: 8192 x 8192. Reading and
    // painting the largest picture takes at its peak about 250 MiB for a JPEG
    // of one scan, 340 MiB for a GIF, and the most, 650 MiB, for a JPEG of
    // several scans in a file of the largest size (sequential scans of one
    // component each): its coefficients, its pixels and the file at once.
    static constexpr long long max_pixels = 1LL << 26;
    // The largest file read: 64 MiB, room for any ordinary picture of
    // max_pixels pixels; the file is held in memory while it is checked and
    // decoded.
    static constexpr long long max_file_bytes = 1LL << 26;
    // The most scans a JPEG may hold. The usual encoders write 10 scans in a
    // progressive colour JPEG.
    static constexpr int max_jpeg_scans = 64;
    // The most decoding work a JPEG's scans may ask for, in steps of the
    // decoder's inner loops: for each scan, its MCUs and blocks; the cache
    // lines of coefficients it writes (and a refinement reads) in a picture of
    // several scans; under Huffman coding a DC symbol or bit a block in DC
    // scans, every coefficient of a refinement's band, zero or not, and each
    // byte of code (more in a progressive scan); under arithmetic coding a
    // decision for each coefficient of the band and many for each byte. So a
    // progressive file holds at most about 40 MiB of code. Accepted pictures
    // of the largest size take at most about 1.6 times as long to decode as
    // the costliest JPEG of one scan (bench/image_bench.cpp measures them).
    static constexpr long long max_jpeg_work = 9LL << 28;

    // Reads file_name now, as kind e (Suffix::none: the name's kind), to draw
    // it with its top-left corner at xy. A caption starts on the baseline at
    // xy and is drawn as a Text, so a long name shows as far as the window
    // reaches; caption_text() keeps all of it. Failures as described above;
    // no mask is set.
    Image(Point xy, std::string file_name, Suffix::Encoding e = Suffix::none);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image() override;

    // The caption (when not empty) in the image's line colour whatever its
    // visibility, then the picture, whole or masked. The placeholder is the
    // toolkit's: it sets the toolkit's foreground colour (index 0) itself.
    void draw_lines() const override;
    // Moves the point and the caption with it; the next painting shows them.
    void move(int dx, int dy) override;
    // Shows only the ww x hh part at offset xy inside the picture; a width or
    // height of 0 shows the whole picture. The toolkit clips the part to the
    // picture. The placeholder ignores the mask.
    void set_mask(Point xy, int ww, int hh);

    // The toolkit image drawn: the file's (empty when it did not decode or was
    // refused) or the 30 x 20 placeholder.
    const Fl_Image& picture_image() const { return *picture; }
    // A copy of the caption's text: empty unless the placeholder is shown.
    std::string caption_text() const { return caption.label(); }

private:
    int mask_w = 0;
    int mask_h = 0;
    int mask_x = 0;
    int mask_y = 0;
    Fl_Image* picture = nullptr;  // owned; set once by the constructor
    Text caption;

    void show_failure(const std::string& why, const std::string& file_name);
};

}  // namespace Graph_lib
