// Tests of the play rules on boards with hand-placed mines: flood fill, flags, counters, win and loss.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "BlastfieldWindow.h"
#include "centre.h"
#include "messages.h"
#include "printers.h"
#include "stdout_capture.h"

#include <FL/Fl_Button.H>

#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Graph_lib::Point;

// What the rules wrote to standard output while act ran, byte for byte.
std::string output_of(const std::function<void()>& act)
{
    Stdout_capture out;
    act();
    return out.take();
}

// Routes std::cout into a string for its lifetime and calls on_flush each
// time the stream is flushed, while the flushing code is still running.
class Flush_watch : public std::stringbuf {
public:
    explicit Flush_watch(std::function<void()> f = [] {})
        : on_flush(std::move(f)), saved(std::cout.rdbuf(this))
    {
    }
    Flush_watch(const Flush_watch&) = delete;
    Flush_watch& operator=(const Flush_watch&) = delete;
    ~Flush_watch() override { std::cout.rdbuf(saved); }

    // Everything written up to the last flush.
    const std::string& flushed() const { return at_last_flush; }

protected:
    int sync() override
    {
        at_last_flush = str();
        on_flush();
        return 0;
    }

private:
    std::function<void()> on_flush;
    std::streambuf* saved;
    std::string at_last_flush;
};

// A board whose mines the test chooses. The window is built with `mines` at
// random places, then every tile is cleared and only `mined` (column, row)
// cells are set, so the window's own count stays `mines`. It opens clear of
// the windows that real-input tests click in.
struct Rules : ::testing::Test {
    int width = 7;
    int height = 4;
    std::unique_ptr<BlastfieldWindow> win;

    void build(int w, int h, int mines, const std::vector<Point>& mined)
    {
        width = w;
        height = h;
        win = std::make_unique<BlastfieldWindow>(Point{520, 0}, w, h, mines, "rules");
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) tile(c, r).set_isMine(false);
        for (Point m : mined) tile(m.x, m.y).set_isMine(true);
    }

    Tile& tile(int c, int r) { return win->at(centre(c, r)); }
    Fl_Button& button(int c, int r)
    {
        return *static_cast<Fl_Button*>(win->child(r * width + c));
    }
    void open(int c, int r) { win->openTile(centre(c, r)); }
    void flag(int c, int r) { win->flagTile(centre(c, r)); }

    void open_every_safe_tile()
    {
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                if (!tile(c, r).get_isMine()) open(c, r);
    }

    // One string per row: '.' closed, 'f' flagged, ' ' opened and blank,
    // otherwise the opened tile's label ("X" or a count).
    std::vector<std::string> picture()
    {
        std::vector<std::string> rows;
        for (int r = 0; r < height; ++r) {
            std::string row;
            for (int c = 0; c < width; ++c) row += symbol(c, r);
            rows.push_back(row);
        }
        return rows;
    }

private:
    char symbol(int c, int r)
    {
        switch (tile(c, r).getState()) {
        case Cell::closed:
            return '.';
        case Cell::flagged:
            return 'f';
        case Cell::open:
            break;
        }
        const char* label = button(c, r).label();
        return label && *label ? label[0] : ' ';
    }
};

// On this 4 x 3 board the fill from the top left corner counts the tile in
// column 2, row 2 last; an order of the neighbours other than left column,
// own column, right column (each top to bottom), or a breadth-first fill,
// ends elsewhere. The win is written while that tile is counted, before it
// opens, so at that moment it is the only safe tile still closed.
TEST_F(Rules, FloodFillIsDepthFirstInNeighbourOrder)
{
    build(4, 3, 1, {{3, 2}});
    flag(3, 2);
    std::vector<std::string> at_win;
    std::string written;
    {
        Flush_watch watch{[&] { at_win = picture(); }};
        open(0, 0);
        written = watch.str();
    }
    EXPECT_EQ(written, winning);
    EXPECT_EQ(at_win, (std::vector<std::string>{"    ", "  11", "  .f"}));
    EXPECT_EQ(picture(), (std::vector<std::string>{"    ", "  11", "  1f"}));
    EXPECT_EQ(button(2, 2).labelcolor(), FL_BLUE);
    EXPECT_EQ(win->getOpenedTiles(), 11);
    EXPECT_EQ(win->getFlaggedTiles(), 1);
}

// The fill must not need the stack in proportion to the area: opened one
// tile deeper per call, this board overflows the 8 MiB of a usual stack.
TEST_F(Rules, FloodFillOpensAHugeBoardWithoutMines)
{
    build(350, 350, 0, {});
    std::string written;
    {
        Flush_watch watch;
        open(0, 0);
        written = watch.str();
    }
    EXPECT_EQ(written, winning);
    EXPECT_EQ(win->getOpenedTiles(), 350 * 350);
    EXPECT_EQ(tile(349, 349).getState(), Cell::open);
    EXPECT_EQ(button(349, 349).value(), 1);
}

TEST_F(Rules, FloodFillStopsAtNumbersAndFlagsWhichStayFlagged)
{
    struct Case {
        const char* name;
        std::vector<Point> flags;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no flags", {}, {"  2....", "  3....", "  3....", "  2...."}},
        {"a flag inside the area", {{0, 3}}, {"  2....", "  3....", "  3....", "f 2...."}},
        {"flags on the border", {{2, 0}, {2, 1}}, {"  f....", "  f....", "  3....", "  2...."}},
        {"a wall of flags", {{1, 0}, {1, 1}, {1, 2}, {1, 3}},
         {" f.....", " f.....", " f.....", " f....."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(7, 4, 4, {{3, 0}, {3, 1}, {3, 2}, {3, 3}});
        for (Point f : c.flags) flag(f.x, f.y);
        EXPECT_EQ(output_of([&] { open(0, 0); }), "");
        EXPECT_EQ(picture(), c.expected);
        EXPECT_EQ(win->getFlaggedTiles(), static_cast<int>(c.flags.size()));
        int opened = 0;
        for (const std::string& row : picture())
            for (char s : row) opened += s != '.' && s != 'f';
        EXPECT_EQ(win->getOpenedTiles(), opened);
    }
}

TEST_F(Rules, CountersFollowFlagsAndOpenedSafeTiles)
{
    build(7, 4, 2, {{6, 0}, {0, 3}});
    flag(2, 2);
    EXPECT_EQ(win->getFlaggedTiles(), 1);
    flag(2, 2);
    EXPECT_EQ(win->getFlaggedTiles(), 0);
    EXPECT_EQ(tile(2, 2).getState(), Cell::closed);

    open(5, 0);
    EXPECT_EQ(win->getOpenedTiles(), 1);
    output_of([&] { open(6, 0); });
    EXPECT_EQ(win->getOpenedTiles(), 1);

    // A left click on a flagged tile and a right click on an opened one.
    flag(0, 3);
    open(0, 3);
    flag(5, 0);
    EXPECT_EQ(win->getFlaggedTiles(), 1);
    EXPECT_EQ(win->getOpenedTiles(), 1);
    EXPECT_EQ(picture(), (std::vector<std::string>{".....1X", ".......", ".......", "f......"}));
}

TEST_F(Rules, LosingIsWrittenOncePerMineOpened)
{
    build(7, 4, 2, {{6, 0}, {0, 3}});
    ASSERT_EQ(losing.size(), 67u);
    EXPECT_EQ(output_of([&] { open(6, 0); }), losing);
    EXPECT_EQ(picture(), (std::vector<std::string>{"......X", ".......", ".......", "......."}));
    EXPECT_EQ(button(6, 0).labelcolor(), FL_RED);
    EXPECT_EQ(button(6, 0).value(), 1);
    EXPECT_EQ(output_of([&] { open(6, 0); }), "");
    EXPECT_EQ(output_of([&] { open(0, 3); }), losing);
    EXPECT_EQ(win->getOpenedTiles(), 0);
    // The board stays live, and a lost game can no longer be won.
    EXPECT_EQ(output_of([&] { open_every_safe_tile(); }), "");
    EXPECT_EQ(win->getOpenedTiles(), 26);
}

// Standard output may be a file that a killed game never flushes: each
// message must be flushed as it is written, whole.
TEST_F(Rules, EachOutcomeMessageIsFlushedAsItIsWritten)
{
    build(7, 4, 2, {{6, 0}, {0, 3}});
    Flush_watch watch;
    open(6, 0);
    EXPECT_EQ(watch.flushed(), losing);
    open(0, 3);
    EXPECT_EQ(watch.flushed(), losing + losing);
    build(7, 4, 1, {{6, 3}});
    open_every_safe_tile();
    flag(6, 3);
    EXPECT_EQ(watch.flushed(), losing + losing + winning);
}

TEST_F(Rules, TheLastCorrectFlagWinsAndWinsAgainAfterReplacing)
{
    build(7, 4, 2, {{6, 0}, {0, 3}});
    EXPECT_EQ(output_of([&] { open_every_safe_tile(); }), "");
    EXPECT_EQ(output_of([&] { flag(6, 0); }), "");
    EXPECT_EQ(output_of([&] { flag(0, 3); }), winning);
    EXPECT_EQ(tile(0, 3).getState(), Cell::flagged);
    EXPECT_EQ(output_of([&] { flag(0, 3); }), "");
    EXPECT_EQ(output_of([&] { flag(0, 3); }), winning);
}

TEST_F(Rules, AWrongFlagPreventsTheWinUntilRemoved)
{
    build(7, 4, 1, {{6, 3}});
    flag(0, 0);
    EXPECT_EQ(output_of([&] { open_every_safe_tile(); }), "");
    EXPECT_EQ(win->getOpenedTiles(), 26);
    EXPECT_EQ(output_of([&] { flag(6, 3); }), "");
    EXPECT_EQ(output_of([&] { flag(6, 3); }), "");
    EXPECT_EQ(output_of([&] { flag(0, 0); }), "");
    EXPECT_EQ(output_of([&] { flag(6, 3); }), "");
    EXPECT_EQ(output_of([&] { open(0, 0); }), winning);
}

}  // namespace
