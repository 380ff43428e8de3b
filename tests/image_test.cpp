// Tests of the image shape: suffixes, captions, placeholders, masked drawing
// and the broken files made by tests/fixtures/make_fixtures.sh. What only
// POSIX systems have (FIFOs, sockets, devices, limits) is in image_files_test.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "Image.h"
#include "Window.h"
#include "counted_window.h"
#include "image_fixtures.h"
#include "printers.h"
#include "recording_driver.h"
#include "scratch_folder.h"

#include <FL/Fl.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/fl_draw.H>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <new>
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

static_assert(!std::is_copy_constructible_v<Image>);
static_assert(!std::is_copy_assignable_v<Image>);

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

TEST(Get_encoding, MapsTheSuffixAfterTheLastDotOfTheFilesOwnName)
{
    struct Case {
        const char* name;
        Suffix::Encoding kind;
    };
    const Case cases[] = {
        {"photo.jpg", Suffix::jpg},
        {"photo.JPG", Suffix::jpg},
        {"photo.jpeg", Suffix::jpg},
        {"photo.JPEG", Suffix::jpg},
        {"anim.gif", Suffix::gif},
        {"anim.GIF", Suffix::gif},
        {"pic.bmp", Suffix::bmp},
        {"pic.BMP", Suffix::bmp},
        {"photo", Suffix::none},
        // Dots in folders, and more than one in the name
        {"./photo.jpg", Suffix::jpg},
        {"../img/photo.jpg", Suffix::jpg},
        {"/home/ada/.local/share/anim.gif", Suffix::gif},
        {"IMG_2024.01.05.jpg", Suffix::jpg},
        {"photo.tar.gif", Suffix::gif},
        {"my.dir/photo", Suffix::none},
        {"../photo", Suffix::none},
        {"C:\\Users\\ada\\my.pictures\\pic.BMP", Suffix::bmp},
        {"my.dir\\photo", Suffix::none},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Graph_lib::get_encoding(k.name), k.kind);
    }
}

TEST(Get_encoding, ThrowsForASuffixNotInTheTable)
{
    for (const char* name : {"photo.Jpg", "photo.png", "photo.", "photo.jpg.png", "../img/photo.png",
                             "my.dir/photo.", ".."}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Graph_lib::get_encoding(name), std::out_of_range);
    }
}

// A newcomer's first program that names a PNG ends with this message.
TEST(Get_encoding, SaysWhichSuffixOfWhichFileIsUnknownAndWhichAreKnown)
{
    struct Case {
        const char* name;
        const char* suffix;
    };
    const Case cases[] = {
        {"pic.png", "png"},
        {"my.dir/pic.png", "png"},
        {"pic.", ""},
        {"archive.tar.gz", "gz"},
        {"../my.pictures/IMG_2024.01.05.Jpg", "Jpg"},
        {"C:\\my.dir\\pic.webp", "webp"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        try {
            Graph_lib::get_encoding(k.name);
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(e.what(), "Image: no image kind for the suffix \"" + std::string(k.suffix) + "\" of \"" +
                                    k.name + "\" (known: jpg, jpeg, gif, bmp)");
        }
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

// The folders' dots do not hide the file's kind: the picture shows.
TEST(Image, ShowsAPictureUnderAFolderWithDots)
{
    const Scratch_folder files("image_test");
    std::filesystem::create_directory(files / "my.dir");
    const std::string copy = files / "my.dir/IMG_2024.01.05.jpg";
    std::filesystem::copy_file(fixture("good.jpg"), copy);
    for (const std::string& name : {copy, files.path + "/./my.dir/../my.dir/IMG_2024.01.05.jpg"}) {
        SCOPED_TRACE(name);
        const Image img({10, 20}, name);
        EXPECT_EQ(img.caption_text(), "");
        EXPECT_EQ(drawing(img), Calls{"rgb_image 10 20 7 4 0 0"});
    }
}

TEST(Image, AnUnknownSuffixOfAnExistingFileThrows)
{
    EXPECT_THROW(Image({0, 0}, fixture("pic.dat")), std::out_of_range);
}

// The caption is drawn in the image's line colour, even an invisible one; the
// placeholder in the toolkit's foreground colour, which the toolkit's empty
// image sets itself; the toolkit's colour comes back afterwards.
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
        const Calls expected = {"color 88",
                                "text " + quoted("cannot open " + quoted("missing.gif")) + " 10 20",
                                "color 0", "rect 10 20 30 20", "color 56"};
        EXPECT_EQ(rec.calls_of({"color", "text", "rect"}), expected);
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
    int w, h;  // the picture the toolkit recovers; 0 x 0 for none, drawn as nothing
};

const Broken broken_files[] = {
    // Not of their kind
    {"empty.jpg", 0, 0},
    {"empty.gif", 0, 0},
    {"junk.jpg", 0, 0},
    {"junk.gif", 0, 0},
    {"gif_inside.jpg", 0, 0},
    {"jpeg_inside.gif", 0, 0},
    // GIFs cut short: the readers would leave pixels unwritten
    {"gif_header_only.gif", 0, 0},
    {"gif_cut_in_extension.gif", 0, 0},
    {"gif_cut_in_descriptor.gif", 0, 0},
    {"gif_cut_in_data.gif", 0, 0},
    {"gif_cut_in_last_block.gif", 0, 0},
    {"gif_without_terminator.gif", 0, 0},
    {"gif_data_ends_early.gif", 0, 0},
    {"gif_trailer_first.gif", 0, 0},
    {"gif_without_trailer.gif", 7, 4},
    // A transparent colour must be one of the picture's colours: FLTK 1.3's
    // reader would paint one beyond them from memory it never wrote
    {"gif_transparent.gif", 7, 4},
    {"gif_transparent_beyond_colors.gif", 0, 0},
    // GIFs interlaced: the readers skip rows of pictures 2 to 4 rows high
    {"gif_interlaced_3_rows.gif", 0, 0},
    {"gif_interlaced_5_rows.gif", 7, 5},
    // Graphic control extensions: the readers must agree on the transparent
    // colour (1.3 keeps an earlier one's), and take only blocks of 4 bytes
    {"gif_two_control_extensions.gif", 0, 0},
    {"gif_two_control_extensions_agreeing.gif", 7, 4},
    {"gif_control_extension_of_5_bytes.gif", 0, 0},
    // Colours: no more than the codes can name, or the readers' own table
    {"gif_256_colours_transparent_100.gif", 0, 0},
    {"gif_256_colours_transparent_255.gif", 0, 0},
    {"gif_256_colours_transparent_1.gif", 7, 4},
    {"gif_without_colour_table.gif", 7, 4},
    {"gif_without_colour_table_of_256.gif", 0, 0},
    // LZW data: empty at the start, with codes not yet defined, or with a
    // code size beyond the format's 2 to 8 (both found by fuzzing: the
    // reader overflowed its stack, and overran its tables)
    {"gif_data_starts_empty.gif", 0, 0},
    {"gif_lzw_undefined_code.gif", 0, 0},
    {"gif_code_size_56.gif", 0, 0},
    // Declared sizes
    {"gif_huge.gif", 0, 0},
    {"gif_zero_width.gif", 0, 0},
    {"gif_too_large.gif", 0, 0},
    {"gif_large_screen.gif", 7, 4},
    {"jpeg_huge.jpg", 0, 0},
    {"jpeg_huge_cut.jpg", 0, 0},
    {"jpeg_zero_height.jpg", 0, 0},
    {"jpeg_one_row_too_many.jpg", 0, 0},
    // Segments of length 0 or 1, which libjpeg skips as nothing, before sizes
    // too large (the toolkit's size in an int wraps at the first) and alone
    {"jpeg_comment_0_huge.jpg", 0, 0},
    {"jpeg_comment_1_huge.jpg", 0, 0},
    {"jpeg_app1_0_huge.jpg", 0, 0},
    {"jpeg_app1_1_huge.jpg", 0, 0},
    {"jpeg_comment_0_65500.jpg", 0, 0},
    {"jpeg_comment_0_20000.jpg", 0, 0},
    {"jpeg_comment_0_9000.jpg", 0, 0},
    {"jpeg_comment_0_8193.jpg", 0, 0},
    {"jpeg_comment_0_65_scans.jpg", 0, 0},
    {"jpeg_comment_0_2000_scans.jpg", 0, 0},
    {"jpeg_comment_0.jpg", 0, 0},
    // Layouts the walk does not take
    {"jpeg_short_frame.jpg", 0, 0},
    {"jpeg_segment_past_end.jpg", 0, 0},
    {"jpeg_bytes_between_segments.jpg", 0, 0},
    {"jpeg_restart_between_segments.jpg", 0, 0},
    {"jpeg_two_frames.jpg", 0, 0},
    {"jpeg_unknown_marker.jpg", 0, 0},
    // What the toolkit's reader cannot decode into RGB, and scans libjpeg
    // refuses (libjpeg-turbo also a component named twice, which the
    // library FLTK bundles for Windows would take)
    {"jpeg_cmyk.jpg", 0, 0},
    {"jpeg_fractional_sampling.jpg", 0, 0},
    {"jpeg_without_quantization_table.jpg", 0, 0},
    {"jpeg_point_transform_14.jpg", 0, 0},
    {"jpeg_huffman_table_4.jpg", 0, 0},
    {"jpeg_component_twice_in_a_scan.jpg", 0, 0},
    {"jpeg_gray.jpg", 7, 4},
    // Arithmetic coding decodes as Huffman coding does
    {"jpeg_arithmetic.jpg", 7, 4},
    {"jpeg_arithmetic_progressive.jpg", 7, 4},
    // JPEGs cut short: the decoder fills in what is missing
    {"jpeg_cut_in_tables.jpg", 0, 0},
    {"jpeg_cut_in_data.jpg", 7, 4},
    // Scans, up to max_jpeg_scans; those after the end of the picture do not count
    {"jpeg_progressive.jpg", 7, 4},
    {"jpeg_64_scans.jpg", 7, 4},
    {"jpeg_65_scans.jpg", 0, 0},
    {"jpeg_2000_scans.jpg", 0, 0},
    {"jpeg_scans_after_end.jpg", 7, 4},
    // File sizes, up to max_file_bytes
    {"jpeg_largest_file.jpg", 7, 4},
    {"jpeg_file_too_large.jpg", 0, 0},
};

// Each shows what the toolkit could decode, or nothing, without a caption and
// without hanging, throwing or overrunning (the suite also runs under the
// sanitizers, and image_corpus_valgrind paints them under valgrind).
TEST(Image, BrokenFilesShowWhatDecodedOrNothing)
{
    for (const Broken& k : broken_files) {
        SCOPED_TRACE(k.file);
        Image img({10, 20}, fixture(k.file));
        img.set_color(Color::black);  // not the toolkit's colour, unset before any painting
        const Fl_Image& picture = img.picture_image();
        EXPECT_EQ(img.caption_text(), "");
        if (k.w) {
            EXPECT_EQ(picture.w(), k.w);
            EXPECT_EQ(picture.h(), k.h);
        } else {
            EXPECT_TRUE(picture.w() <= 0 || picture.h() <= 0 || picture.d() == 0)
                << picture.w() << " x " << picture.h() << " x " << picture.d();
        }
        img.set_mask({2, 1}, 3, 2);
        drawing(img);
    }
}

int reports = 0;  // what the toolkit reported, counted by count_report
void count_report(const char*, ...)
{
    ++reports;
}

// The toolkit's reader asks libjpeg for RGB, which it cannot make of the
// first three, and libjpeg refuses the scans of the others: the reader shows
// nothing and reports the file. Image refuses them at once and silently, as
// any refused file; a grey picture both show.
TEST(Image, RefusesSilentlyTheJpegsTheToolkitCannotShow)
{
    struct Case {
        const char* file;
        int w;
    };
    const Case cases[] = {
        {"jpeg_cmyk.jpg", 0},
        {"jpeg_fractional_sampling.jpg", 0},
        {"jpeg_without_quantization_table.jpg", 0},
        {"jpeg_point_transform_14.jpg", 0},
        {"jpeg_huffman_table_4.jpg", 0},
        {"jpeg_gray.jpg", 7},
    };
    const auto warning = Fl::warning;
    const auto error = Fl::error;
    Fl::warning = Fl::error = count_report;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        reports = 0;
        const Fl_JPEG_Image toolkit(fixture(k.file).c_str());
        EXPECT_EQ(toolkit.w(), k.w) << "the toolkit's reader";
        EXPECT_EQ(reports > 0, k.w == 0) << "the toolkit's reports";
        reports = 0;
        const Image img({0, 0}, fixture(k.file));
        EXPECT_EQ(img.picture_image().w(), k.w);
        drawing(img);
        EXPECT_EQ(reports, 0);
    }
    Fl::warning = warning;
    Fl::error = error;
}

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
