// Tests of the image shape: suffixes, captions, placeholders, masked drawing
// and the broken files made by tests/fixtures/make_fixtures.sh.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "Image.h"
#include "Window.h"
#include "printers.h"
#include "recording_driver.h"

#include <FL/Fl.H>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Declarations, not a directive, so that these hide X11's global Window.
using Graph_lib::Color;
using Graph_lib::Image;
using Graph_lib::Point;
namespace Suffix = Graph_lib::Suffix;

using Calls = std::vector<std::string>;

static_assert(!std::is_copy_constructible_v<Image>);
static_assert(!std::is_copy_assignable_v<Image>);

std::string fixture(const std::string& name)
{
    return std::string(IMAGE_FIXTURES) + '/' + name;
}

std::string quoted(const std::string& s)
{
    return '"' + s + '"';
}

// What drawing the image asks of the toolkit, colour and style calls aside.
Calls drawing(const Image& img)
{
    Recording_driver rec;
    fl_color(FL_BLACK);  // the toolkit's own colour is unset before any painting
    img.draw();
    return rec.calls_of({"text", "rect", "line", "rgb_image", "pixmap"});
}

// The toolkit's empty image, 30 x 20, at (10, 20).
const Calls placeholder = {"rect 10 20 30 20", "line 10 20 39 39", "line 10 39 39 20"};

Calls caption_then_placeholder(const std::string& caption)
{
    Calls calls = {"text " + quoted(caption) + " 10 20"};
    calls.insert(calls.end(), placeholder.begin(), placeholder.end());
    return calls;
}

// ---- Suffixes and opening ----

TEST(Get_encoding, MapsTheSuffixAfterTheFirstDot)
{
    struct Case {
        const char* name;
        Suffix::Encoding kind;
    };
    const Case cases[] = {
        {"photo.jpg", Suffix::jpg}, {"photo.JPG", Suffix::jpg},  {"photo.jpeg", Suffix::jpg},
        {"photo.JPEG", Suffix::jpg}, {"anim.gif", Suffix::gif}, {"anim.GIF", Suffix::gif},
        {"pic.bmp", Suffix::bmp},    {"pic.BMP", Suffix::bmp},  {"photo", Suffix::none},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Graph_lib::get_encoding(k.name), k.kind);
    }
}

TEST(Get_encoding, ThrowsForASuffixNotInTheTable)
{
    for (const char* name :
         {"photo.Jpg", "photo.png", "photo.", "photo.tar.gif", "./photo.jpg", "../img/photo.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Graph_lib::get_encoding(name), std::out_of_range);
    }
}

TEST(Can_open, OnlyReadableFilesOpen)
{
    struct Case {
        const char* name;
        std::string file;
        bool opens;
    };
    const Case cases[] = {
        {"existing file", fixture("good.jpg"), true},
        {"empty file", fixture("empty.gif"), true},
        {"missing file", fixture("missing.jpg"), false},
        {"directory", fixture("directory.jpg"), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Graph_lib::can_open(k.file), k.opens);
    }
}

// ---- Captions and the placeholder ----

TEST(Image, FailuresShowACaptionAndThePlaceholder)
{
    struct Case {
        const char* name;
        std::string file;
        Suffix::Encoding kind;
        std::string caption;
    };
    const std::string bmp = fixture("pic.bmp");
    const std::string readme = fixture("README");
    const std::string jpeg = fixture("good.jpg");
    const std::string folder = fixture("directory.gif");
    const Case cases[] = {
        {"missing file", "missing.png", Suffix::none, "cannot open \"missing.png\""},
        {"missing file, suffix not looked at", "missing.Jpg", Suffix::none,
         "cannot open \"missing.Jpg\""},
        {"directory", folder, Suffix::none, "cannot open " + quoted(folder)},
        {"bmp", bmp, Suffix::none, "unsupported file type " + quoted(bmp)},
        {"no suffix", readme, Suffix::none, "unsupported file type " + quoted(readme)},
        {"given kind bmp", jpeg, Suffix::bmp, "unsupported file type " + quoted(jpeg)},
        {"given kind outside the enumeration", jpeg, static_cast<Suffix::Encoding>(9),
         "unsupported file type " + quoted(jpeg)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Image img({10, 20}, k.file, k.kind);
        img.set_color(Color::black);  // not the toolkit's colour, unset before any painting
        EXPECT_EQ(img.caption_text(), k.caption);
        EXPECT_EQ(drawing(img), caption_then_placeholder(k.caption));
        img.set_mask({2, 1}, 3, 2);
        EXPECT_EQ(drawing(img), caption_then_placeholder(k.caption)) << "mask ignored";
    }
}

TEST(Image, AnUnknownSuffixOfAnExistingFileThrows)
{
    EXPECT_THROW(Image({0, 0}, fixture("pic.dat")), std::out_of_range);
}

// The caption and the placeholder are drawn in the image's line colour, even
// an invisible one; the toolkit's colour comes back afterwards.
TEST(Image, CaptionUsesTheLineColourEvenInvisible)
{
    const Color hidden(Color::red, Color::invisible);
    for (Color c : {Color(Color::red), hidden}) {
        SCOPED_TRACE(c.visibility() ? "visible" : "invisible");
        Recording_driver rec;
        fl_color(FL_BLACK);
        Image img({10, 20}, "missing.gif");
        img.set_color(c);
        rec.clear();
        img.draw();
        const Calls calls = rec.calls_of({"color", "text"});
        ASSERT_GE(calls.size(), 3u);
        EXPECT_EQ(calls[0], "color 88");
        EXPECT_EQ(calls[1], "text " + quoted("cannot open " + quoted("missing.gif")) + " 10 20");
        EXPECT_EQ(calls.back(), "color 56");
    }
}

// Moving draws nothing at once; the caption stays next to the picture.
TEST(Image, MoveTakesTheCaptionAlongAndDrawsNothing)
{
    Image img({10, 20}, "missing.gif");
    Recording_driver rec;
    img.move(5, -3);
    EXPECT_EQ(rec.calls(), Calls{});
    EXPECT_EQ(img.point(0), Point(15, 17));
    const Calls expected = {"text " + quoted("cannot open " + quoted("missing.gif")) + " 15 17",
                            "rect 15 17 30 20",
                            "line 15 17 44 36", "line 15 36 44 17"};
    EXPECT_EQ(drawing(img), expected);
}

// ---- Decoded pictures ----

TEST(Image, DrawsWholeOrThroughTheMask)
{
    struct Case {
        const char* name;
        std::string file;
        Suffix::Encoding kind;
        Point mask_at;
        int mask_w, mask_h;
        Calls calls;
    };
    const Case cases[] = {
        {"jpeg, no mask", "good.jpg", Suffix::none, {0, 0}, 0, 0, {"rgb_image 10 20 7 4 0 0"}},
        {"jpeg, masked", "good.jpg", Suffix::none, {2, 1}, 3, 2, {"rgb_image 10 20 3 2 2 1"}},
        {"jpeg, mask width 0", "good.jpg", Suffix::none, {2, 1}, 0, 2, {"rgb_image 10 20 7 4 0 0"}},
        {"jpeg, mask height 0", "good.jpg", Suffix::none, {2, 1}, 3, 0,
         {"rgb_image 10 20 7 4 0 0"}},
        {"gif, no mask", "good.gif", Suffix::none, {0, 0}, 0, 0, {"pixmap 10 20 7 4 0 0"}},
        {"gif, masked", "good.gif", Suffix::none, {1, 2}, 4, 1, {"pixmap 10 20 4 1 1 2"}},
        {"gif named .dat, kind given", "pic.dat", Suffix::gif, {0, 0}, 0, 0,
         {"pixmap 10 20 7 4 0 0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Image img({10, 20}, fixture(k.file), k.kind);
        img.set_mask(k.mask_at, k.mask_w, k.mask_h);
        EXPECT_EQ(img.caption_text(), "");
        EXPECT_EQ(drawing(img), k.calls);
        img.set_color(Color(Color::red, Color::invisible));
        EXPECT_EQ(drawing(img), k.calls) << "invisible line colour";
    }
}

// ---- Broken files ----

struct Broken {
    const char* file;
    bool decoded;  // the toolkit recovered a 7 x 4 picture
};

const Broken broken_files[] = {
    {"empty.jpg", false},
    {"empty.gif", false},
    {"junk.jpg", false},
    {"junk.gif", false},
    {"gif_inside.jpg", false},
    {"jpeg_inside.gif", false},
    {"gif_header_only.gif", false},
    {"gif_cut_in_extension.gif", false},
    {"gif_cut_in_descriptor.gif", false},
    {"gif_cut_in_data.gif", true},
    {"gif_trailer_first.gif", false},
    {"gif_huge.gif", false},
    {"gif_zero_width.gif", false},
    {"gif_too_large.gif", false},
    {"gif_large_screen.gif", true},
    {"jpeg_cut_in_tables.jpg", false},
    {"jpeg_cut_in_data.jpg", true},
    {"jpeg_huge.jpg", false},
    {"jpeg_huge_cut.jpg", false},
    {"jpeg_zero_height.jpg", false},
};

// Each shows what the toolkit could decode, or nothing, without a caption and
// without hanging, throwing or overrunning (the suite also runs under the
// sanitizers and valgrind).
TEST(Image, BrokenFilesShowWhatDecodedOrNothing)
{
    for (const Broken& k : broken_files) {
        SCOPED_TRACE(k.file);
        Image img({10, 20}, fixture(k.file));
        img.set_color(Color::black);  // not the toolkit's colour, unset before any painting
        const Fl_Image& picture = img.picture_image();
        EXPECT_EQ(img.caption_text(), "");
        if (k.decoded) {
            EXPECT_EQ(picture.w(), 7);
            EXPECT_EQ(picture.h(), 4);
        } else {
            EXPECT_TRUE(picture.w() <= 0 || picture.h() <= 0 || picture.d() == 0)
                << picture.w() << " x " << picture.h() << " x " << picture.d();
        }
        Recording_driver rec;
        img.draw();
        img.set_mask({2, 1}, 3, 2);
        img.draw();
    }
}

// A GIF whose LZW data uses codes not yet defined (found by fuzzing: the
// toolkit's reader overflowed its stack on it) draws nothing; a good one made
// by ImageMagick still decodes at its real size.
const unsigned char gif_lzw_undefined_code[] = {
    0x47, 0x49, 0x46, 0x38, 0x38, 0x61, 0x03, 0x00, 0x02, 0x00, 0xf0, 0x00,
    0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x21, 0xdb, 0x00, 0x2c, 0x43,
    0x00, 0x03, 0x02, 0x02, 0x02, 0x02, 0x02, 0x03, 0x02, 0x02, 0x02, 0x03,
    0x03, 0x04, 0x06, 0x04, 0x04, 0x04, 0x43, 0x03, 0x03, 0x03, 0x03, 0x03,
    0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,
    0xf9, 0x0a, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x25,
    0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,
    0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,
    0x03, 0xaf, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x78, 0x01, 0x0d, 0x03, 0x03,
    0x03, 0x03, 0x03, 0x78, 0x01, 0x0d, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,
    0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01,
    0x00, 0x00, 0xff, 0xdb, 0x00, 0x2c, 0x43, 0x00, 0x03, 0x02, 0x02, 0x02,
    0x02, 0x02, 0x03, 0x02, 0x02, 0x02, 0x03, 0x03, 0x04, 0x06, 0x04, 0x04,
    0x04, 0x43, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,
    0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0xf9, 0x0a, 0x03, 0x03, 0x03,
    0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x25, 0x03, 0x03, 0x03, 0x03, 0x03,
    0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,
    0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0xaf, 0x03, 0x03, 0x03,
    0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03,
    0x03, 0x03, 0x03, 0x0f, 0x00, 0x0e
};

TEST(Image, GifWithUndefinedLzwCodesDrawsNothing)
{
    const std::string file = fixture("gif_lzw_undefined_code.gif");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(gif_lzw_undefined_code),
               sizeof gif_lzw_undefined_code);
    Image bad({10, 20}, file);
    EXPECT_EQ(bad.picture_image().w(), 0);
    EXPECT_EQ(drawing(bad), Calls{});
    Image good({10, 20}, fixture("good.gif"));
    EXPECT_EQ(good.picture_image().w(), 7);
    EXPECT_EQ(good.picture_image().h(), 4);
}

// A window that counts its paintings, so a test can wait for a real one.
struct Counted_window : Graph_lib::Window {
    using Window::Window;
    int paintings = 0;
    void draw() override
    {
        Window::draw();
        ++paintings;
    }
};

// The real X drawing of every broken picture, whole and through a mask that
// reaches past the picture, next to a good one.
TEST(Image, BrokenFilesPaintInARealWindow)
{
    std::vector<std::unique_ptr<Image>> images;  // outlive the window's list
    for (const Broken& k : broken_files) {
        images.push_back(std::make_unique<Image>(Point(100, 50), fixture(k.file)));
        images.push_back(std::make_unique<Image>(Point(100, 50), fixture(k.file)));
        images.back()->set_mask({5, 3}, 50, 50);
    }
    images.push_back(std::make_unique<Image>(Point(10, 10), fixture("good.jpg")));
    Counted_window win(Point(50, 50), 200, 100, "broken images");
    for (auto& img : images) win.attach(*img);
    win.redraw();
    for (int i = 0; i < 100 && win.paintings == 0; ++i) Fl::wait(0.05);
    EXPECT_GT(win.paintings, 0);
}

}  // namespace
