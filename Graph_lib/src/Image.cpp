// Images: suffix deduction, the checks made before the toolkit's readers run, and Image.
#include "Image.h"

#include <FL/Fl_GIF_Image.H>
#include <FL/Fl_JPEG_Image.H>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <istream>
#include <unordered_map>

namespace Graph_lib {

Suffix::Encoding get_encoding(const std::string& s)
{
    // Built on first use, not at program start.
    static const std::unordered_map<std::string, Suffix::Encoding> suffix_map = {
        {"jpg", Suffix::jpg}, {"JPG", Suffix::jpg}, {"jpeg", Suffix::jpg}, {"JPEG", Suffix::jpg},
        {"gif", Suffix::gif}, {"GIF", Suffix::gif}, {"bmp", Suffix::bmp}, {"BMP", Suffix::bmp},
    };
    const std::string::size_type dot = s.find('.');
    if (dot == std::string::npos) return Suffix::none;
    return suffix_map.at(s.substr(dot + 1));
}

bool can_open(const std::string& s)
{
    std::ifstream ff(s);
    std::error_code ignored;
    return !ff.fail() && !std::filesystem::is_directory(s, ignored);
}

// ---- Checks before decoding ----
// The toolkit's GIF reader loops for ever when the file ends before its first
// picture, overruns its buffer on a picture of width or height 0, overflows
// its stack on LZW codes that make a table entry its own prefix, and both
// readers throw std::bad_alloc (or worse) on a huge declared size. So the
// structure up to the declared size, and the first picture's code stream, are
// walked here first. Files that are not of the kind at all are left to the
// readers, which refuse them cleanly.

namespace {

bool sane_size(long long w, long long h)
{
    return w > 0 && h > 0 && w * h <= Image::max_pixels;
}

bool read_bytes(std::istream& in, unsigned char* buffer, std::streamsize n)
{
    in.read(reinterpret_cast<char*>(buffer), n);
    return in.gcount() == n;
}

bool skip(std::istream& in, std::streamsize n)
{
    in.ignore(n);
    return in.gcount() == n;
}

int little_endian(const unsigned char* b)
{
    return b[0] | b[1] << 8;
}

int big_endian(const unsigned char* b)
{
    return b[0] << 8 | b[1];
}

// Skips a colour table when the flags announce one.
bool skip_color_table(std::istream& in, unsigned char flags)
{
    return !(flags & 0x80) || skip(in, 3 << ((flags & 7) + 1));
}

// Skips data sub-blocks up to and including the empty one that ends them.
bool skip_sub_blocks(std::istream& in)
{
    for (int length = in.get(); length != 0; length = in.get())
        if (length == std::char_traits<char>::eof() || !skip(in, length)) return false;
    return true;
}

// The number of colours the flags announce, 0 for no table.
int color_count(unsigned char flags)
{
    return flags & 0x80 ? 2 << (flags & 7) : 0;
}

// The picture's data sub-blocks as a stream of codes, read as the toolkit's
// reader reads them: it takes the first data byte even after an empty first
// block, and past the end of the file it sees 0xff bytes, lengths included.
class Gif_code_reader {
public:
    explicit Gif_code_reader(std::istream& in) : in(in), left(byte() - 1), bits(byte()) {}

    // The next code of the given width, least significant bit first; -1
    // after the empty block that ends the data.
    int next(int width)
    {
        for (; bit_count < width; bit_count += 8, --left) {
            if (left <= 0 && (left = byte()) == 0) return -1;
            bits |= static_cast<unsigned>(byte()) << bit_count;
        }
        const int code = static_cast<int>(bits & ((1u << width) - 1));
        bits >>= width;
        bit_count -= width;
        return code;
    }
    bool past_end() const { return in.eof(); }

private:
    std::istream& in;
    int left;       // bytes left in the current sub-block
    unsigned bits;  // read but not yet taken, lowest first
    int bit_count = 8;

    int byte()
    {
        const int b = in.get();
        return b == std::char_traits<char>::eof() ? 0xff : b;
    }
};

// Walks the LZW codes as a decoder does, without making pixels, and refuses
// what a correct decoder refuses or the toolkit's reader cannot survive: a
// literal beyond the picture's colours or an undefined code (its table
// entries then chain through garbage), and three 4095 codes in a row (once
// full it rewrites entry 4095 with each code, so it becomes its own prefix).
// A code past the table once the file has ended stops the reader cleanly.
bool lzw_codes_are_safe(Gif_code_reader& codes, int code_size, int colors)
{
    const int clear = 1 << code_size;
    int width = code_size + 1, next_free = clear + 2, previous = -1, before = -1;
    for (int code = codes.next(width); code != -1 && code != clear + 1;
         code = codes.next(width)) {
        if (code == clear) {
            width = code_size + 1;
            next_free = clear + 2;
            previous = before = -1;
            continue;
        }
        if (code > next_free) return codes.past_end();
        if ((code < clear && code >= colors) || (code == next_free && previous == -1) ||
            (code == 4095 && previous == 4095 && before == 4095))
            return false;
        if (previous != -1 && next_free < 4096 && ++next_free == 1 << width && width < 12)
            ++width;
        before = previous;
        previous = code;
    }
    return true;
}

bool gif_is_safe(std::istream& in)
{
    unsigned char header[13];
    if (!read_bytes(in, header, 3) || std::memcmp(header, "GIF", 3) != 0) return true;
    if (!read_bytes(in, header + 3, 10) || !skip_color_table(in, header[10])) return false;
    // Extensions may precede the first picture; anything else (the trailer,
    // an unknown block, the end of the file) means there is no picture.
    for (int code = in.get(); code != 0x2c; code = in.get())
        if (code != 0x21 || in.get() == std::char_traits<char>::eof() || !skip_sub_blocks(in))
            return false;
    unsigned char descriptor[9];
    if (!read_bytes(in, descriptor, 9) || !skip_color_table(in, descriptor[8]) ||
        !sane_size(little_endian(descriptor + 4), little_endian(descriptor + 6)))
        return false;
    // The reader trusts the picture's LZW code size: beyond the format's 2 to
    // 8 it overruns its tables, and 0 makes it loop for ever.
    const int code_size = in.get();
    if (code_size < 2 || code_size > 8) return false;
    // Pixels index the picture's own colours, else the screen's, else all 256.
    int colors = color_count(descriptor[8]);
    if (colors == 0) colors = color_count(header[10]);
    Gif_code_reader codes(in);
    return lzw_codes_are_safe(codes, code_size, colors == 0 ? 256 : colors);
}

// Start-of-frame markers: 0xc0 to 0xcf but for the table and arithmetic ones.
bool is_frame_header(int marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the markers as the decoder does (stray and fill bytes skipped) to
// the first frame header. Without one the decoder fails by itself.
bool jpeg_is_safe(std::istream& in)
{
    constexpr int eof = std::char_traits<char>::eof();
    if (in.get() != 0xff || in.get() != 0xd8) return true;
    for (;;) {
        int marker = in.get();
        while (marker != eof && marker != 0xff) marker = in.get();
        while (marker == 0xff) marker = in.get();
        if (marker == eof || marker == 0xd9 || marker == 0xda) return true;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
        unsigned char length[2];
        if (!read_bytes(in, length, 2)) return true;
        if (is_frame_header(marker)) {
            unsigned char frame[5];  // precision, height, width
            return !read_bytes(in, frame, 5) ||
                   sane_size(big_endian(frame + 3), big_endian(frame + 1));
        }
        if (big_endian(length) < 2 || !skip(in, big_endian(length) - 2)) return true;
    }
}

bool safe_to_decode(const std::string& name, bool (*check)(std::istream&))
{
    std::ifstream in(name, std::ios::binary);
    return check(in);
}

// The toolkit image for a file of a kind with a reader; nullptr otherwise.
Fl_Image* decoded(const std::string& name, Suffix::Encoding e)
{
    switch (e) {
    case Suffix::jpg:
        if (!safe_to_decode(name, jpeg_is_safe)) return new Bad_image(0, 0);
        return new Fl_JPEG_Image(name.c_str());
    case Suffix::gif:
        if (!safe_to_decode(name, gif_is_safe)) return new Bad_image(0, 0);
        return new Fl_GIF_Image(name.c_str());
    default:
        return nullptr;
    }
}

}  // namespace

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
    if (!can_open(file_name)) {
        show_failure("cannot open ", file_name);
        return;
    }
    if (e == Suffix::none) e = get_encoding(file_name);
    picture = decoded(file_name, e);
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
