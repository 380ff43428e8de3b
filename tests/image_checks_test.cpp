// Tests of the image checks alone, on files too costly to decode in a test:
// pictures of the largest size, and scans up to and past the decoder's work.
#include <gtest/gtest.h>

#include "Image.h"
#include "Image_checks.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Graph_lib::Image;

std::vector<unsigned char> fixture_bytes(const std::string& name)
{
    std::ifstream in(std::string(IMAGE_FIXTURES) + '/' + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Jpeg_checks, TakeTheLargestOrdinaryPicturesAndRefuseMoreWork)
{
    struct Case {
        const char* file;
        bool safe;
    };
    const Case cases[] = {
        {"jpeg_largest.jpg", true},
        {"jpeg_one_row_too_many.jpg", false},
        {"jpeg_largest_progressive.jpg", true},
        {"jpeg_largest_8_arithmetic_dc_scans.jpg", true},
        {"jpeg_largest_60_arithmetic_dc_scans.jpg", false},
        {"jpeg_64_scans.jpg", true},
        {"jpeg_65_scans.jpg", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        const std::vector<unsigned char> bytes = fixture_bytes(k.file);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(Graph_lib::jpeg_is_safe(bytes), k.safe);
    }
}

// What is refused for work is refused by the work alone: the 60 scans are
// within the scan limit and the picture within the pixel limit.
TEST(Jpeg_checks, CountTheWorkOfEveryScan)
{
    const auto few = Graph_lib::jpeg_cost(fixture_bytes("jpeg_largest_8_arithmetic_dc_scans.jpg"));
    const auto many = Graph_lib::jpeg_cost(fixture_bytes("jpeg_largest_60_arithmetic_dc_scans.jpg"));
    ASSERT_TRUE(few && many);
    EXPECT_EQ(few->scans, 8);
    EXPECT_EQ(many->scans, 60);
    EXPECT_EQ(many->pixels, Image::max_pixels);
    EXPECT_LE(few->work, Image::max_jpeg_work);
    EXPECT_GT(many->work, Image::max_jpeg_work);
    EXPECT_GT(many->work, 7 * few->work);
}

// The file with n zero bytes more in its last scan's coded data, which the
// decoder reads as code.
std::vector<unsigned char> with_more_data(std::vector<unsigned char> bytes, std::size_t n)
{
    const unsigned char sos[] = {0xff, 0xda};
    const auto scan = std::find_end(bytes.begin(), bytes.end(), sos, sos + 2);
    const auto data = scan + 2 + (scan[2] << 8 | scan[3]);
    bytes.insert(data, n, 0);
    return bytes;
}

// Each kind of scan of the largest picture, up to its work and past it, all
// within the scan and pixel limits: refinements walk their band in every
// block, arithmetic DC scans decide and write in every block, refinement
// data costs more than other code; DC refinements and first AC scans in
// end-of-band runs are cheap.
TEST(Jpeg_checks, HoldEachKindOfScanToItsWork)
{
    struct Case {
        const char* name;
        const char* file;
        std::size_t more_data;
        bool safe;
    };
    const Case cases[] = {
        {"19 Huffman refinements", "jpeg_largest_19_refinements.jpg", 0, true},
        {"20 Huffman refinements", "jpeg_largest_20_refinements.jpg", 0, false},
        {"62 Huffman refinements in a few kB", "jpeg_largest_62_refinements.jpg", 0, false},
        {"a refinement of 35 MiB", "jpeg_largest_1_refinements.jpg", 35u << 20, true},
        {"a refinement of 40 MiB", "jpeg_largest_1_refinements.jpg", 40u << 20, false},
        {"15 arithmetic DC scans", "jpeg_largest_15_arithmetic_dc_scans.jpg", 0, true},
        {"16 arithmetic DC scans", "jpeg_largest_16_arithmetic_dc_scans.jpg", 0, false},
        {"64 Huffman DC refinements", "jpeg_largest_64_dc_refinements.jpg", 0, true},
        {"64 first Huffman AC scans", "jpeg_largest_64_band_scans.jpg", 0, true},
        {"one sequential scan of 63 MiB", "jpeg_largest.jpg", 63u << 20, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::vector<unsigned char> bytes = with_more_data(fixture_bytes(k.file), k.more_data);
        const auto cost = Graph_lib::jpeg_cost(bytes);
        ASSERT_TRUE(cost);
        EXPECT_EQ(cost->pixels, Image::max_pixels);
        EXPECT_LE(cost->scans, Image::max_jpeg_scans);
        EXPECT_LE(static_cast<long long>(bytes.size()), Image::max_file_bytes);
        EXPECT_EQ(Graph_lib::jpeg_is_safe(bytes), k.safe) << cost->work << " of " << Image::max_jpeg_work;
    }
}

// Scans after the end of the picture are never read.
TEST(Jpeg_checks, StopAtTheEndOfThePicture)
{
    const auto alone = Graph_lib::jpeg_cost(fixture_bytes("good.jpg"));
    const auto followed = Graph_lib::jpeg_cost(fixture_bytes("jpeg_scans_after_end.jpg"));
    ASSERT_TRUE(alone && followed);
    EXPECT_EQ(followed->scans, alone->scans);
    EXPECT_EQ(followed->work, alone->work);
}

TEST(Jpeg_checks, RefuseWhatIsNotAJpeg)
{
    for (const char* file : {"empty.jpg", "junk.jpg", "good.gif", "jpeg_cut_in_tables.jpg"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(Graph_lib::jpeg_cost(fixture_bytes(file)));
    }
}

}  // namespace
