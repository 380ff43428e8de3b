// The game's board on either toolkit: its labels' colours, and the board and shapes at scale 2 (the
// shipped game's are in blastfield_smoke_test).
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "BlastfieldWindow.h"
#include "Graph.h"
#include "Toolkit_compat.h"
#include "pixels.h"
#include "test_toolkit.h"
#include "window_system.h"

#include <FL/Fl.H>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

using Graph_lib::Point;

// ---- Labels and shapes read from pictures ----

// The box around the pixels of a picture's w x h area at (x, y) that match.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

template <class Match>
Ink ink_in(const Pixels& picture, int x, int y, int w, int h, Match match)
{
    Ink ink;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (!match(picture.at(i, j))) continue;
            ink.left = std::min(ink.left, i);
            ink.right = std::max(ink.right, i);
            ink.top = std::min(ink.top, j);
            ink.bottom = std::max(ink.bottom, j);
            ++ink.count;
        }
    return ink;
}

Rgb rgb_of(Fl_Color c)
{
    const unsigned v = Fl::get_color(c);
    return {int(v >> 24 & 0xff), int(v >> 16 & 0xff), int(v >> 8 & 0xff)};
}

bool close_to(Rgb p, Rgb q)
{
    return std::abs(p.r - q.r) <= 24 && std::abs(p.g - q.g) <= 24 && std::abs(p.b - q.b) <= 24;
}

// Close to the toolkit's colour c: the label's own pixels, not its smoothed edges.
auto near(Fl_Color c)
{
    return [want = rgb_of(c)](Rgb p) { return close_to(p, want); };
}

// Anything but the tile's face: the label with its smoothed edges.
auto off_face()
{
    return [face = rgb_of(FL_BACKGROUND_COLOR)](Rgb p) { return !close_to(p, face); };
}

// One label on the board: the tile at (column, row) and its colour on screen.
struct Label {
    const char* name;
    int column, row;
    Fl_Color shown;
};

// The eight counts in the first row, then a mine and a flag. Dark yellow
// contrasts too little with the pressed grey, so the toolkit draws the 8 black
// (FLTK 1.3 always did; the game keeps that on 1.4).
const Label labels[] = {
    {"1", 0, 0, FL_BLUE},         {"2", 1, 0, FL_RED},        {"3", 2, 0, FL_DARK_GREEN},
    {"4", 3, 0, FL_DARK_MAGENTA}, {"5", 4, 0, FL_DARK_BLUE},  {"6", 5, 0, FL_DARK_CYAN},
    {"7", 6, 0, FL_DARK_RED},     {"8", 7, 0, FL_BLACK},      {"mine", 0, 1, FL_RED},
    {"flag", 1, 1, FL_BLUE},
};

// The game's board as its start-up makes it, with every kind of label shown.
struct Every_label : ::testing::Test {
    Every_label()
    {
        Graph_lib::Toolkit::keep_legacy_label_contrast();
        Fl::background(200, 200, 200);
    }
    BlastfieldWindow board{Point{0, 0}, 10, 10, 0, "every label"};

    void show_every_label()
    {
        for (int n = 1; n <= 8; ++n) board.at({(n - 1) * cellSize, 0}).open(n);
        Tile& mine = board.at({0, cellSize});
        mine.set_isMine(true);
        mine.open();
        board.at({cellSize, cellSize}).flag();
    }
};

// The label inside the tile, its frame and focus dots left out (the 8 is as
// black as the frame), matched by match.
template <class Match>
Ink label_ink(const Pixels& picture, const Label& k, int scale, Match match)
{
    const int side = cellSize * scale;
    const int margin = 5 * scale;
    return ink_in(picture, k.column * side + margin, k.row * side + margin, side - 2 * margin,
                  side - 2 * margin, match);
}

// ---- Where the toolkits truly differ: both answers in one table ----

// What measure gives on FLTK 1.3, on FLTK 1.4, and on FLTK 1.4 drawing
// through Cairo (its Wayland build, on either backend). Each row is a test of
// its own, so it starts from a toolkit that has drawn nothing.
struct Difference {
    const char* name;
    int (*measure)();
    int on_fltk_1_3, on_fltk_1_4, on_fltk_1_4_cairo;
};

void PrintTo(const Difference& d, std::ostream* os)
{
    *os << d.name;
}

int colour_of_a_shape_made_once_a_window_shows()
{
    const Graph_lib::Window win{Point{0, 0}, 60, 60, "shown"};
    return Graph_lib::Circle{Point{10, 10}, 5}.color().as_int();
}

int font_size_once_a_window_shows()
{
    const Graph_lib::Window win{Point{0, 0}, 60, 60, "shown"};
    return Graph_lib::Toolkit::current_font_size();
}

// Whether the red X of a one-tile board shows red by the toolkit's own rule.
int red_x_by_the_default_contrast_rule()
{
    Fl::background(200, 200, 200);
    BlastfieldWindow board{Point{0, 0}, 1, 1, 1, "default contrast"};
    board.at({0, 0}).open();
    return label_ink(Pixels(board), Label{"mine", 0, 0, FL_RED}, 1, near(FL_RED)).count > 0;
}

const Difference differences[] = {
    // The driver FLTK 1.4 makes starts black; FLTK 1.3's is given the foreground.
    {"ShapeColourOnceAWindowShows", colour_of_a_shape_made_once_a_window_shows,
     FL_FOREGROUND_COLOR, FL_BLACK, FL_BLACK},
    // FLTK 1.4 answers -1 while it has no font; its Cairo driver starts at 0.
    {"FontSizeOnceAWindowShows", font_size_once_a_window_shows, 0, -1, 0},
    // Why the game's start-up picks FLTK 1.3's rule.
    {"RedXByTheDefaultContrastRule", red_x_by_the_default_contrast_rule, 1, 0, 0},
};

struct Toolkit_difference : ::testing::TestWithParam<Difference> {};

TEST_P(Toolkit_difference, GivesEachToolkitsOwnAnswer)
{
    const Difference& d = GetParam();
    const int expected = Test_toolkit::draws_through_cairo ? d.on_fltk_1_4_cairo
                         : Test_toolkit::fltk_1_4          ? d.on_fltk_1_4
                                                           : d.on_fltk_1_3;
    EXPECT_EQ(d.measure(), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Toolkit_difference, ::testing::ValuesIn(differences),
                         [](const auto& row) { return std::string(row.param.name); });

// ---- Every label's colour, on either toolkit ----

TEST_F(Every_label, ShowsInTheSameColourOnEitherToolkit)
{
    show_every_label();
    const Pixels picture(board);
    for (const Label& k : labels) {
        SCOPED_TRACE(k.name);
        EXPECT_GT(label_ink(picture, k, 1, near(k.shown)).count, 0);
    }
}

// ---- At a screen scale of 2 ----

TEST_F(Every_label, IsDrawnAtTwiceItsSizeAtAScaleOfTwo)
{
    if (!Test_toolkit::can_scale_screens)
        GTEST_SKIP() << "this toolkit (FLTK 1.3) draws every screen at a scale of 1";
    show_every_label();
    const Pixels at_one(board, Pixels::Unit::device);
    Test_toolkit::scale_screen(0, 2);
    Fl::check();
    const Pixels at_two(board, Pixels::Unit::device);

    EXPECT_EQ(at_two.width(), 600);
    EXPECT_EQ(at_two.height(), 600);
    const window_system::Pixel_size pixels = window_system::pixel_size(board);
    EXPECT_EQ(pixels.width, 600);
    EXPECT_EQ(pixels.height, 600);
    // The board still has 10 x 10 tiles of 30 window pixels.
    EXPECT_EQ(board.w(), 300);
    EXPECT_TRUE(board.inRange({299, 299}));

    for (const Label& k : labels) {
        SCOPED_TRACE(k.name);
        EXPECT_GT(label_ink(at_one, k, 1, near(k.shown)).count, 0);
        EXPECT_GT(label_ink(at_two, k, 2, near(k.shown)).count, 0)
            << "the label lost its colour at scale 2";
        const Ink one = label_ink(at_one, k, 1, off_face());
        const Ink two = label_ink(at_two, k, 2, off_face());
        // Glyphs and symbols are drawn anew at each size, so within a few
        // pixels, not exactly twice.
        EXPECT_NEAR(two.height(), 2 * one.height(), window_system::glyph_slack());
        EXPECT_NEAR(two.width(), 2 * one.width(), window_system::glyph_slack());
        // Centred in its tile of 60 device pixels, as in its tile of 30.
        EXPECT_NEAR(two.left + two.right, 2 * (one.left + one.right), 8);
        EXPECT_NEAR(two.top + two.bottom, 2 * (one.top + one.bottom), 8);
    }
}

TEST(Scaled_shapes, AreDrawnAtTwiceTheirSize)
{
    if (!Test_toolkit::can_scale_screens)
        GTEST_SKIP() << "this toolkit (FLTK 1.3) draws every screen at a scale of 1";
    Test_toolkit::scale_screen(0, 2);
    Graph_lib::Window win{Point{0, 0}, 100, 80, "scaled shapes"};
    win.color(FL_WHITE);
    Graph_lib::Rectangle box{Point{10, 10}, 30, 20};
    box.set_color(Graph_lib::Color::red);
    box.set_fill_color(Graph_lib::Color::red);
    Graph_lib::Circle ring{Point{50, 10}, 15};
    ring.set_color(Graph_lib::Color::blue);
    win.attach(box);
    win.attach(ring);
    const Pixels picture(win, Pixels::Unit::device);
    ASSERT_EQ(picture.width(), 200);
    const Ink red = ink_in(picture, 0, 0, 200, 160, near(FL_RED));
    EXPECT_EQ(red.left, 20);
    EXPECT_EQ(red.top, 20);
    EXPECT_EQ(red.width(), 60);
    EXPECT_EQ(red.height(), 40);
    const Ink blue = ink_in(picture, 0, 0, 200, 160, near(FL_BLUE));
    EXPECT_NEAR(blue.left, 100, 2);
    EXPECT_NEAR(blue.width(), 60, 3);
    EXPECT_NEAR(blue.height(), 60, 3);
}

}  // namespace
