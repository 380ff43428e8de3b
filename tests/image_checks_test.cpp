// Tests of the image checks alone, on files too costly to decode in a test:
// pictures of the largest size, and scans up to and past the decoder's work.
#include <gtest/gtest.h>

#include "Image.h"
#include "Image_checks.h"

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
