// Plays the game in this process with real input (through X, or Windows' input queue): a loss, a win,
// ignored clicks, flicks, keys. The shipped program's own play is in blastfield_smoke_test.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "BlastfieldWindow.h"
#include "Keyboard.h"
#include "centre.h"
#include "messages.h"
#include "pixels.h"
#include "printers.h"
#include "stdout_capture.h"
#include "real_input.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Graph_lib::Point;
using namespace std::chrono_literals;

constexpr int left_button = 1;
constexpr int middle_button = 2;
constexpr int right_button = 3;

// The shipped 10 x 10 board with 3 mines at random places, placed where the
// other tests' windows do not go, so that no window covers the one clicked.
struct Play : ::testing::Test {
    BlastfieldWindow win{Point{800, 600}, 10, 10, 3, "play"};
    std::vector<Point> mines;  // (column, row)
    std::vector<Point> safe;

    void SetUp() override
    {
        keep_keyboard_off_tiles();  // as the game's start-up does
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) (tile(c, r).get_isMine() ? mines : safe).push_back({c, r});
        ASSERT_EQ(mines.size(), 3u);
        ASSERT_TRUE(real_input::wait_until_mapped(win));
    }

    Tile& tile(Point cell) { return tile(cell.x, cell.y); }
    Tile& tile(int c, int r) { return win.at(centre(c, r)); }
    Fl_Button& button(Point cell)
    {
        return *static_cast<Fl_Button*>(win.child(cell.y * 10 + cell.x));
    }
    std::string label(Point cell)
    {
        const char* text = button(cell).label();
        return text ? text : "";
    }
    void click(Point cell, int button) { real_input::click(win, centre(cell.x, cell.y), button); }

    // Each tile's state as a digit, row by row, to compare whole boards.
    std::string states()
    {
        std::string s;
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) s += static_cast<char>('0' + static_cast<int>(tile(c, r).getState()));
        return s;
    }
    // Each tile's button value, row by row: '1' pressed in, '0' raised.
    std::string values()
    {
        std::string s;
        for (int k = 0; k < 100; ++k) s += button(Point{k % 10, k / 10}).value() ? '1' : '0';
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
    Stdout_capture out;
    click(mines[0], left_button);
    EXPECT_EQ(out.take(), losing);
    EXPECT_EQ(tile(mines[0]).getState(), Cell::open);
    EXPECT_EQ(label(mines[0]), "X");
    EXPECT_EQ(button(mines[0]).value(), 1);
    std::string expected(100, '0');
    expected[mines[0].y * 10 + mines[0].x] = '1';
    EXPECT_EQ(states(), expected);
}

TEST_F(Play, FlaggingTheMinesAndOpeningTheRestWins)
{
    SCOPED_TRACE(layout());
    Stdout_capture out;
    for (Point m : mines) click(m, right_button);
    for (Point s : safe)
        if (tile(s).getState() == Cell::closed) click(s, left_button);
    EXPECT_EQ(out.take(), winning);
    for (Point m : mines) EXPECT_EQ(label(m), "@<");
    EXPECT_EQ(win.getFlaggedTiles(), 3);
    EXPECT_EQ(win.getOpenedTiles(), 97);
}

TEST_F(Play, RightClickTogglesAFlagAndMiddleClickDoesNothing)
{
    SCOPED_TRACE(layout());
    const Point cell = safe[0];
    Stdout_capture out;
    click(cell, right_button);
    EXPECT_EQ(tile(cell).getState(), Cell::flagged);
    EXPECT_EQ(label(cell), "@<");
    click(cell, right_button);
    EXPECT_EQ(tile(cell).getState(), Cell::closed);
    const std::string before = states();
    for (Point p : {mines[0], safe[0], safe[1]}) click(p, middle_button);
    EXPECT_EQ(states(), before);
    EXPECT_EQ(out.take(), "");
    EXPECT_EQ(win.getFlaggedTiles(), 0);
    EXPECT_EQ(win.getOpenedTiles(), 0);
}

// The move to another tile and the release reach the toolkit together, as in
// a quick flick: the pressed tile's button fires while the pointer is over the
// other tile. Neither tile may change.
TEST_F(Play, AFlickFromOneTileOntoAnotherChangesNothing)
{
    SCOPED_TRACE(layout());
    struct Case {
        const char* name;
        Point from;
        Point to;
        int button;
    };
    const Case cases[] = {
        {"left, from a safe tile onto a mine", safe[0], mines[0], left_button},
        {"left, from a mine onto a safe tile", mines[0], safe[0], left_button},
        {"right, from one tile onto another", safe[0], safe[1], right_button},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stdout_capture out;
        real_input::flick(win, centre(c.from.x, c.from.y), centre(c.to.x, c.to.y), c.button);
        EXPECT_EQ(out.take(), "");
        EXPECT_EQ(states(), std::string(100, '0'));
        EXPECT_EQ(values(), std::string(100, '0'));
    }
    EXPECT_EQ(win.getFlaggedTiles(), 0);
    EXPECT_EQ(win.getOpenedTiles(), 0);

    // A flick that stays on its tile is a click.
    const Point corner{safe[0].x * cellSize, safe[0].y * cellSize};
    real_input::flick(win, centre(safe[0].x, safe[0].y), Point{corner.x + 1, corner.y + 28},
                   right_button);
    EXPECT_EQ(tile(safe[0]).getState(), Cell::flagged);
}

bool same_picture(const Pixels& a, const Pixels& b)
{
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

// A click leaves the keyboard focus on its tile. Space on a focused toolkit
// button presses it from the keyboard, and arrows and Tab move the focus. On
// a tile no key may change anything: not its look (not even for a moment),
// state, counters, output, or where the focus is.
TEST_F(Play, KeysOnTheFocusedTileChangeNothing)
{
    SCOPED_TRACE(layout());
    struct State {
        const char* name;
        int button;  // the click that focuses the tile and sets its state
        Cell state;
    };
    // The tile opened last, so that its flood fill cannot open the others.
    const State states_to_try[] = {
        {"closed", middle_button, Cell::closed},
        {"flagged", right_button, Cell::flagged},
        {"opened", left_button, Cell::open},
    };
    struct Key {
        const char* name;
        int key;
    };
    const Key keys[] = {{"space", ' '}, {"right", FL_Right}, {"down", FL_Down},
                        {"tab", FL_Tab}, {"enter", FL_Enter}, {"x", 'x'}};
    for (size_t i = 0; i < std::size(states_to_try); ++i) {
        const State& s = states_to_try[i];
        SCOPED_TRACE(s.name);
        const Point cell = safe[i];
        click(cell, s.button);
        ASSERT_EQ(tile(cell).getState(), s.state);
        EXPECT_EQ(Fl::focus(), &button(cell));
        const std::string before_states = states();
        const std::string before_values = values();
        const Pixels before_look{win};
        const int flagged = win.getFlaggedTiles();
        const int opened = win.getOpenedTiles();

        for (const Key& k : keys) {
            SCOPED_TRACE(k.name);
            Stdout_capture out;
            real_input::press_key(win, k.key);
            // Within the moment a key press keeps a toolkit button pressed in.
            const std::string values_after_key = values();
            EXPECT_EQ(out.take(), "");
            EXPECT_EQ(values_after_key, before_values);
        }
        real_input::pump(200ms);
        EXPECT_EQ(values(), before_values);
        EXPECT_EQ(states(), before_states);
        EXPECT_EQ(Fl::focus(), &button(cell));
        EXPECT_TRUE(same_picture(Pixels{win}, before_look));
        EXPECT_EQ(win.getFlaggedTiles(), flagged);
        EXPECT_EQ(win.getOpenedTiles(), opened);
    }
    // The opened tile still takes clicks, and stays pressed in.
    click(safe[2], left_button);
    EXPECT_EQ(button(safe[2]).value(), 1);
    click(safe[0], left_button);
    EXPECT_EQ(tile(safe[0]).getState(), Cell::open);
}

TEST_F(Play, EscapeStillClosesTheWindowWhileATileHasTheFocus)
{
    click(safe[0], middle_button);
    ASSERT_EQ(Fl::focus(), &button(safe[0]));
    real_input::press_key(win, FL_Escape);
    EXPECT_FALSE(win.shown());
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
    ASSERT_TRUE(real_input::wait_until_mapped(relay));
    struct Case {
        Point xy;
        int flagged;
    };
    const Case cases[] = {{{300, 15}, 0}, {{15, 300}, 0}, {{300, 300}, 0}, {{299, 15}, 1},
                          {{15, 299}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.xy));
        real_input::click(relay, c.xy, right_button);
        EXPECT_EQ(win.getFlaggedTiles(), c.flagged);
    }
    EXPECT_EQ(tile(9, 0).getState(), Cell::flagged);
    EXPECT_EQ(tile(0, 9).getState(), Cell::flagged);
}

}  // namespace
