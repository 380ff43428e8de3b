// Tests of the game window's board: its tiles, point geometry, mine placement and fixed size.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "BlastfieldWindow.h"
#include "Toolkit_compat.h"
#include "centre.h"
#include "printers.h"
#include "window_system.h"
#include "real_input.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>

#include <stdexcept>
#include <type_traits>
#include <vector>

namespace {

using Graph_lib::Point;

// Checks the game board through its window, from tile layout up to rejected constructor arguments.
// Most tests share a fixture that opens a fresh 7 x 4 window with 3 mines, while those on other
// sizes or mine counts build their own. Tiles are reached by pixel: a point goes to at(), which
// gives the tile whose mine flag or position is then checked. Tiles are 30 pixels square and
// numbered row by row, which the expected numbers below rely on.
static_assert(!std::is_copy_constructible_v<BlastfieldWindow>);

// Width and height must be the board's own: at() wraps past the right edge, so too large a width
// would count tiles of the next row again.
int mines_on(BlastfieldWindow& win, int width, int height)
{
    int count = 0;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) count += win.at(centre(c, r)).get_isMine();
    return count;
}

// A 7 x 4 board: wide and low, so a swapped width and height shows. The
// windows here open at (520, 0), clear of those that real-input tests click in.
struct Board : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so mines set by one test don't reach another.
    BlastfieldWindow win{Point{520, 0}, 7, 4, 3, "board"};
};

TEST_F(Board, TilesCoverTheWindowRowByRow)
{
    EXPECT_EQ(win.Width(), 210);
    EXPECT_EQ(win.Height(), 120);
    EXPECT_EQ(Point(win.w(), win.h()), Point(210, 120));
    // Stops the test on a wrong count, since the loop reads children 0 to 27.
    ASSERT_EQ(win.children(), 28);
    for (int k = 0; k < 28; ++k) {
        SCOPED_TRACE(k);
        const Fl_Widget* button = win.child(k);
        // Child 8 is in column 8 % 7 = 1 and row 8 / 7 = 1, so it belongs at (30, 30).
        EXPECT_EQ(Point(button->x(), button->y()), Point(k % 7 * cellSize, k / 7 * cellSize));
        EXPECT_EQ(Point(button->w(), button->h()), Point(cellSize, cellSize));
    }
}

TEST_F(Board, AtFindsTheTileUnderAPoint)
{
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 7; ++c) {
            SCOPED_TRACE(testing::Message() << "column " << c << " row " << r);
            const Point corner{c * cellSize, r * cellSize};
            EXPECT_EQ(win.at(corner).position, corner);
            // 29 is the last pixel inside a 30 pixel tile. Comparing addresses shows that both
            // points reach the same tile object, not merely equal ones.
            EXPECT_EQ(&win.at(Point{corner.x + 29, corner.y + 29}), &win.at(corner));
        }
    }
    const BlastfieldWindow& view = win;
    EXPECT_EQ(&view.at(Point{100, 70}), &win.at(Point{100, 70}));
    // Tile 8 is the second row's second tile: opening it presses child 8.
    win.at(Point{45, 50}).open();
    EXPECT_EQ(static_cast<Fl_Button*>(win.child(8))->value(), 1);
}

TEST_F(Board, AtPastTheLastTileThrowsRangeError)
{
    struct Case {
        const char* name;
        Point xy;
    };
    // (0, 120) falls in row 4, which would be tile 28, one past the last. (900, 90) is column 30
    // of row 3, which would be tile 3 * 7 + 30 = 51.
    for (const Case& c : {Case{"below the board", Point{0, 120}}, Case{"far right", Point{900, 90}}}) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(win.at(c.xy), Range_error);
    }
    // Right of the board is not checked: it wraps to the next row.
    EXPECT_EQ(win.at(Point{210, 0}).position, Point(0, 30));
}

TEST_F(Board, InRangeExcludesTheRightAndBottomEdges)
{
    struct Case {
        Point xy;
        bool on;
    };
    // With width and height swapped, (209, 119) would fall off the board and (0, 209) would be on
    // it.
    const Case cases[] = {
        {{0, 0}, true},     {{209, 119}, true}, {{210, 0}, false}, {{0, 120}, false},
        {{119, 0}, true},   {{0, 209}, false},  {{-1, 0}, false},  {{0, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.xy));
        EXPECT_EQ(win.inRange(c.xy), c.on);
    }
}

TEST_F(Board, NeighbourPointsComeInAFixedOrder)
{
    struct Case {
        const char* name;
        Point xy;
        std::vector<Point> expected;
    };
    // The order is by column from left to right, and top to bottom within a column. Neighbours are
    // the given point shifted by 30 pixels, not tile corners: (45, 50) starts with (15, 20). The
    // point itself and those off the board are left out.
    const Case cases[] = {
        {"inner", {45, 50}, {{15, 20}, {15, 50}, {15, 80}, {45, 20}, {45, 80}, {75, 20}, {75, 50}, {75, 80}}},
        {"top left corner", {5, 5}, {{5, 35}, {35, 5}, {35, 35}}},
        {"top edge", {45, 5}, {{15, 5}, {15, 35}, {45, 35}, {75, 5}, {75, 35}}},
        {"right edge", {195, 50}, {{165, 20}, {165, 50}, {165, 80}, {195, 20}, {195, 80}}},
        {"bottom edge", {45, 110}, {{15, 80}, {15, 110}, {45, 80}, {75, 80}, {75, 110}}},
        {"bottom right corner", {200, 110}, {{170, 80}, {170, 110}, {200, 80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector<Point> got = win.adjacentPoints(c.xy);
        EXPECT_EQ(std::vector<Point>(got.begin(), got.end()), c.expected);
    }
}

TEST_F(Board, CountMinesCountsEachPointOnAMine)
{
    // Clears the mines the constructor placed, so that only the two set below can count.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 7; ++c) win.at(centre(c, r)).set_isMine(false);
    win.at(centre(0, 0)).set_isMine(true);
    win.at(centre(2, 1)).set_isMine(true);
    struct Case {
        const char* name;
        Vector<Point> points;
        int expected;
    };
    // The mines are at column 0, row 0 and column 2, row 1. Column 1, row 0 touches both; column
    // 3, row 2 touches only the second. In the last row both points lie in tile 0, and its mine
    // counts once for each.
    const Case cases[] = {
        {"none given", {}, 0},
        {"around a tile between both", win.adjacentPoints(centre(1, 0)), 2},
        {"around a tile next to one", win.adjacentPoints(centre(3, 2)), 1},
        {"far from both", win.adjacentPoints(centre(6, 3)), 0},
        {"the same mine twice", {centre(0, 0), Point{1, 1}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(win.countMines(c.points), c.expected);
    }
}

TEST(BoardTen, GeometryOfTheShippedSize)
{
    // Ten tiles of 30 pixels make 300, so 299 is the last coordinate on the board.
    BlastfieldWindow win{Point{520, 0}, 10, 10, 3, "ten"};
    EXPECT_TRUE(win.inRange(Point{299, 299}));
    EXPECT_FALSE(win.inRange(Point{300, 0}));
    EXPECT_FALSE(win.inRange(Point{0, 300}));
    EXPECT_FALSE(win.inRange(Point{-1, 0}));
    EXPECT_EQ(win.at(Point{45, 50}).position, Point(30, 30));  // tile 11
    EXPECT_EQ(win.at(Point{299, 299}).position, Point(270, 270));  // tile 99
    EXPECT_EQ(mines_on(win, 10, 10), 3);
}

TEST(BoardMines, ExactlyTheGivenNumberOfDistinctTilesAreMined)
{
    struct Case {
        int width;
        int height;
        int mines;
    };
    // The mine counts include none, all but one and all of the tiles; on a full board, a tile
    // mined twice would leave another without a mine.
    for (const Case& c : {Case{7, 4, 0}, Case{7, 4, 1}, Case{7, 4, 27}, Case{7, 4, 28},
                          Case{1, 1, 1}, Case{1, 5, 2}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", " << c.mines);
        for (int run = 0; run < 3; ++run) {
            BlastfieldWindow win{Point{520, 0}, c.width, c.height, c.mines, "mines"};
            EXPECT_EQ(mines_on(win, c.width, c.height), c.mines);
        }
    }
}

TEST_F(Board, CannotBeResized)
{
    if (Graph_lib::Toolkit::backend() == Graph_lib::Toolkit::Backend::wayland)
        GTEST_SKIP() << "the size limits go to the compositor, not to X; wayland_e2e_test reads what it was asked";
    ASSERT_TRUE(real_input::wait_until_mapped(win));
    EXPECT_EQ(win.resizable(), nullptr);
    const auto limits = window_system::size_limits(win);
    // The limits are dereferenced below, so the test must stop here when there are none.
    ASSERT_TRUE(limits) << "no smallest and largest size asked of the window system";
    EXPECT_EQ(Point(limits->min_width, limits->min_height), Point(210, 120));
    EXPECT_EQ(Point(limits->max_width, limits->max_height), Point(210, 120));
    // An empty result means no answer about the frame, and the check is then left out.
    if (const std::optional<bool> resizing = window_system::frame_offers_resizing(win)) {
        EXPECT_FALSE(*resizing) << "the frame has a resizing border or a maximize button";
    }
    EXPECT_EQ(Point(win.w(), win.h()), Point(210, 120));
}

TEST(BoardChecks, BadSizesAndTooManyMinesThrowBeforeAnyWindowShows)
{
    struct Case {
        const char* name;
        int width;
        int height;
        int mines;
    };
    // 71582789 tiles of 30 pixels need 2147483670, past the largest int, 2147483647. One tile
    // fewer gives 2147483640, which fits, yet must be refused too. 46341 x 46341 fits in pixels on
    // each side, but its 2147488281 tiles exceed an int.
    const Case cases[] = {
        {"no columns", 0, 4, 0},  {"no rows", 7, 0, 0},           {"negative width", -3, 4, 0},
        {"negative height", 7, -1, 0}, {"one mine too many", 7, 4, 29},
        {"two mines on one tile", 1, 1, 2},
        {"too wide to measure in pixels", 71582789, 1, 0},
        {"too tall to measure in pixels", 1, 71582789, 0},
        {"one tile short of too wide", 71582788, 1, 0},
        {"more tiles than an int counts", 46341, 46341, 0},
    };
    // With no window shown at the start, one found after a failed construction must come from that
    // construction.
    ASSERT_EQ(Fl::first_window(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outer parentheses keep the preprocessor from splitting the braced arguments at their
        // commas.
        EXPECT_THROW((BlastfieldWindow{Point{520, 0}, c.width, c.height, c.mines, "bad"}),
                     std::runtime_error);
        EXPECT_EQ(Fl::first_window(), nullptr);
    }
}

}  // namespace
