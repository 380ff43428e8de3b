// Plays the game in this process with real mouse clicks through X: a loss, a win, ignored clicks.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "BlastfieldWindow.h"
#include "printers.h"
#include "x_input.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Graph_lib::Point;

const std::string losing =
    "Du tapte! Du suger!\n\n\n\nNesten like mye som jeg gj\xC3\xB8r p\xC3\xA5 grafikk...";
const std::string winning = "Du vant! Grattis med livet <3\n";

constexpr int left_button = 1;
constexpr int middle_button = 2;
constexpr int right_button = 3;

Point centre(int c, int r)
{
    return {c * cellSize + cellSize / 2, r * cellSize + cellSize / 2};
}

// The shipped 10 x 10 board with 3 mines at random places, placed where the
// other tests' windows do not go, so that no window covers the one clicked.
struct Play : ::testing::Test {
    BlastfieldWindow win{Point{800, 600}, 10, 10, 3, "play"};
    std::vector<Point> mines;  // (column, row)
    std::vector<Point> safe;

    void SetUp() override
    {
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) (tile(c, r).get_isMine() ? mines : safe).push_back({c, r});
        ASSERT_EQ(mines.size(), 3u);
        ASSERT_TRUE(x_input::wait_until_mapped(win));
    }

    Tile& tile(Point cell) { return tile(cell.x, cell.y); }
    Tile& tile(int c, int r) { return win.at(centre(c, r)); }
    std::string label(Point cell)
    {
        const char* text = win.child(cell.y * 10 + cell.x)->label();
        return text ? text : "";
    }
    void click(Point cell, int button) { x_input::click(win, centre(cell.x, cell.y), button); }

    // Each tile's state as a digit, row by row, to compare whole boards.
    std::string states()
    {
        std::string s;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) s += static_cast<char>('0' + static_cast<int>(tile(c, r).getState()));
        return s;
    }
    std::string layout() const
    {
        std::ostringstream out;
        out << "mines at";
        for (Point m : mines) out << " (" << m.x << ", " << m.y << ')';
        return out.str();
    }
};

TEST_F(Play, ClickingAMineLoses)
{
    SCOPED_TRACE(layout());
    testing::internal::CaptureStdout();
    click(mines[0], left_button);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), losing);
    EXPECT_EQ(tile(mines[0]).getState(), Cell::open);
    EXPECT_EQ(label(mines[0]), "X");
    EXPECT_EQ(static_cast<Fl_Button*>(win.child(mines[0].y * 10 + mines[0].x))->value(), 1);
    std::string expected(100, '0');
    expected[mines[0].y * 10 + mines[0].x] = '1';
    EXPECT_EQ(states(), expected);
}

TEST_F(Play, FlaggingTheMinesAndOpeningTheRestWins)
{
    SCOPED_TRACE(layout());
    testing::internal::CaptureStdout();
    for (Point m : mines) click(m, right_button);
    for (Point s : safe)
        if (tile(s).getState() == Cell::closed) click(s, left_button);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), winning);
    for (Point m : mines) EXPECT_EQ(label(m), "@<");
    EXPECT_EQ(win.getFlaggedTiles(), 3);
    EXPECT_EQ(win.getOpenedTiles(), 97);
}

TEST_F(Play, RightClickTogglesAFlagAndMiddleClickDoesNothing)
{
    SCOPED_TRACE(layout());
    const Point cell = safe[0];
    testing::internal::CaptureStdout();
    click(cell, right_button);
    EXPECT_EQ(tile(cell).getState(), Cell::flagged);
    EXPECT_EQ(label(cell), "@<");
    click(cell, right_button);
    EXPECT_EQ(tile(cell).getState(), Cell::closed);
    const std::string before = states();
    for (Point p : {mines[0], safe[0], safe[1]}) click(p, middle_button);
    EXPECT_EQ(states(), before);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(win.getFlaggedTiles(), 0);
    EXPECT_EQ(win.getOpenedTiles(), 0);
}

// A window wider and taller than the board whose clicks go to the board's
// click handler, so that the handler sees points on and past the board's edge
// in real events.
class Relay_window : public Fl_Window {
public:
    Relay_window(BlastfieldWindow& b) : Fl_Window(100, 500, 400, 400, "relay"), board(b)
    {
        end();
        show();
    }

    int handle(int event) override
    {
        if (event == FL_PUSH) return 1;
        if (event != FL_RELEASE) return Fl_Window::handle(event);
        BlastfieldWindow::cb_click(nullptr, &board);
        return 1;
    }

private:
    BlastfieldWindow& board;
};

TEST_F(Play, ClicksOnTheRightAndBottomEdgesAreIgnored)
{
    Relay_window relay{win};
    ASSERT_TRUE(x_input::wait_until_mapped(relay));
    struct Case {
        Point xy;
        int flagged;
    };
    const Case cases[] = {{{300, 15}, 0}, {{15, 300}, 0}, {{300, 300}, 0}, {{299, 15}, 1},
                          {{15, 299}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.xy));
        x_input::click(relay, c.xy, right_button);
        EXPECT_EQ(win.getFlaggedTiles(), c.flagged);
    }
    EXPECT_EQ(tile(9, 0).getState(), Cell::flagged);
    EXPECT_EQ(tile(0, 9).getState(), Cell::flagged);
}

}  // namespace
