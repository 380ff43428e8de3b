// Tests of a tile's states and what its button shows in each: label, label colour and value.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "Tile.h"
#include "Window.h"
#include "exposed.h"
#include "printers.h"

#include <FL/Fl_Button.H>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using Graph_lib::Color;
using Graph_lib::Point;

using Exposed_tile = Exposed<Tile>;

// The toolkit button behind a tile. The tests attach a tile to a window before they look at its
// button.
Fl_Button& button(const Exposed_tile& t)
{
    return t.control_as<Fl_Button>();
}

// What a tile shows and is, read from the tile and its toolkit button.
struct Look {
    Cell state;
    std::string label;
    int colour;
    int value;
};

// Lets EXPECT_EQ compare whole looks, so a change in any of the four parts fails a test, including
// parts the step under test should have left alone.
bool operator==(const Look& a, const Look& b)
{
    return a.state == b.state && a.label == b.label && a.colour == b.colour && a.value == b.value;
}

// GoogleTest finds this by argument-dependent lookup and prints both looks when a comparison
// fails; the state appears as its number.
void PrintTo(const Look& l, std::ostream* os)
{
    *os << "{state " << static_cast<int>(l.state) << ", \"" << l.label << "\", colour "
        << l.colour << ", value " << l.value << '}';
}

Look look_of(Exposed_tile& t)
{
    // The toolkit may hold a null label. It is read as "", so a tile with no label and one with an
    // empty label look the same.
    const char* shown = button(t).label();
    return {t.getState(), shown ? shown : "", static_cast<int>(button(t).labelcolor()),
            button(t).value()};
}

// The toolkit's default label colour, which an untouched tile keeps.
const int untouched = static_cast<int>(FL_FOREGROUND_COLOR);
const Look closed_look{Cell::closed, "", untouched, 0};

// The windows open clear of those that real-input tests click in.
struct Tiles : ::testing::Test {
    // Declared first, so it is built before the tiles and destroyed after them.
    Graph_lib::Window win{Point{520, 0}, 120, 60, "tiles"};
    Exposed_tile safe{Point{0, 0}, 30, nullptr};
    // The last argument makes this tile a mine; safe leaves it out and is none.
    Exposed_tile mine{Point{30, 0}, 30, nullptr, true};

    void SetUp() override
    {
        win.attach(safe);
        win.attach(mine);
    }
};

TEST_F(Tiles, StartClosedRaisedAndBlank)
{
    EXPECT_EQ(look_of(safe), closed_look);
    EXPECT_EQ(look_of(mine), closed_look);
    EXPECT_FALSE(safe.get_isMine());
    EXPECT_TRUE(mine.get_isMine());
    // Point serves as a width and height pair here, so one comparison covers both.
    EXPECT_EQ(Point(button(safe).w(), button(safe).h()), Point(30, 30));
}

TEST_F(Tiles, TransitionsShowTheirStateOnTheButton)
{
    struct Case {
        const char* name;
        bool on_mine;
        std::function<void(Tile&)> steps;
        Look expected;
    };
    // flag toggles: the second call returns the tile to closed and clears the label but leaves the
    // colour at 216, not untouched. A flagged tile ignores open, with or without a count, and an
    // open tile ignores both flag and open. So open(2), open(5), open() ends as after the first
    // call: "2", 88, value 1. setAdjMines sets label and colour only, so the tile stays closed
    // with value 0.
    const Case cases[] = {
        {"open a mine", true, [](Tile& t) { t.open(); }, {Cell::open, "X", 88, 1}},
        {"open a safe tile", false, [](Tile& t) { t.open(); }, {Cell::open, "", untouched, 1}},
        {"open with a count", false, [](Tile& t) { t.open(3); }, {Cell::open, "3", 60, 1}},
        {"open with a count ignores the mine", true, [](Tile& t) { t.open(4); },
         {Cell::open, "4", 152, 1}},
        {"flag", false, [](Tile& t) { t.flag(); }, {Cell::flagged, "@<", 216, 0}},
        {"flag a mine", true, [](Tile& t) { t.flag(); }, {Cell::flagged, "@<", 216, 0}},
        {"flag twice keeps the colour", false, [](Tile& t) { t.flag(); t.flag(); },
         {Cell::closed, "", 216, 0}},
        {"open a flagged tile", true, [](Tile& t) { t.flag(); t.open(); },
         {Cell::flagged, "@<", 216, 0}},
        {"open a flagged tile with a count", false, [](Tile& t) { t.flag(); t.open(3); },
         {Cell::flagged, "@<", 216, 0}},
        {"flag an opened tile", false, [](Tile& t) { t.open(2); t.flag(); },
         {Cell::open, "2", 88, 1}},
        {"open an opened tile again", false, [](Tile& t) { t.open(2); t.open(5); t.open(); },
         {Cell::open, "2", 88, 1}},
        {"open an opened mine again", true, [](Tile& t) { t.open(); t.open(6); },
         {Cell::open, "X", 88, 1}},
        {"count without opening", false, [](Tile& t) { t.setAdjMines(7); },
         {Cell::closed, "7", 72, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window and tile for each case, so no state carries over from the row before. The
        // tile is declared after the window and so is destroyed first.
        Graph_lib::Window board{Point{520, 0}, 60, 60, c.name};
        Exposed_tile tile{Point{0, 0}, 30, nullptr, c.on_mine};
        board.attach(tile);
        c.steps(tile);
        EXPECT_EQ(look_of(tile), c.expected);
        // The tile's own text has to agree with the label its button shows.
        EXPECT_EQ(tile.text(), c.expected.label);
    }
}

TEST_F(Tiles, EachCountShowsInItsOwnColour)
{
    // Indexed by count minus one: open(3) takes expected[2], dark green, the 60 of the transitions
    // table.
    const Color expected[] = {Color::blue,     Color::red,       Color::dark_green,
                              Color::dark_magenta, Color::dark_blue, Color::dark_cyan,
                              Color::dark_red, Color::dark_yellow};
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        Exposed_tile tile{Point{60, 0}, 30, nullptr};
        win.attach(tile);
        tile.open(n);
        // The parentheses around Look keep the macro from splitting its arguments at the commas
        // inside the braces.
        EXPECT_EQ(look_of(tile), (Look{Cell::open, std::to_string(n), expected[n - 1].as_int(), 1}));
    }
}

TEST_F(Tiles, ACountOutsideOneToEightThrowsAndChangesNothing)
{
    // The values just outside both ends of the range, and a negative one. The same tile serves
    // every round and is checked after each call, so a throw that came after a partial change
    // would show.
    for (int n : {0, 9, -1}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(safe.open(n), std::out_of_range);
        EXPECT_EQ(look_of(safe), closed_look);
        EXPECT_THROW(safe.setAdjMines(n), std::out_of_range);
        EXPECT_EQ(look_of(safe), closed_look);
    }
}

TEST_F(Tiles, ChangingTheMineChangesNothingShown)
{
    // Flagged first, so that there is a label and a colour that turning the tile into a mine could
    // disturb.
    safe.flag();
    safe.set_isMine(true);
    EXPECT_TRUE(safe.get_isMine());
    EXPECT_EQ(look_of(safe), (Look{Cell::flagged, "@<", 216, 0}));
    mine.set_isMine(false);
    // open goes by what the tile is now, not by how it was constructed: a former mine opens blank,
    // without the X.
    mine.open();
    EXPECT_EQ(look_of(mine), (Look{Cell::open, "", untouched, 1}));
}

TEST_F(Tiles, SetLabelShowsTheTextAndSetLabelColorTheColour)
{
    // These 36 characters are usually too many for a string's internal buffer, and the temporary
    // is gone before the look is read. The label must therefore not depend on the caller's string.
    safe.set_label("label " + std::string(30, '-'));
    safe.set_label_color(Color::dark_blue);
    // State and value stay those of a closed tile; 136 is the toolkit number of dark blue.
    EXPECT_EQ(look_of(safe), (Look{Cell::closed, "label " + std::string(30, '-'), 136, 0}));
}

}  // namespace
