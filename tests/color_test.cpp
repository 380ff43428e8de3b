// Tests of the colour value: its constructors, fields, and the index the toolkit gets.
#include <gtest/gtest.h>

#include "Color.h"
#include "Shape.h"
#include "printers.h"
#include "recording_driver.h"

#include <FL/fl_draw.H>

#include <string>

namespace {

using Graph_lib::Color;

// Equality takes in the visibility as well as the index: the last check tells two colours of index
// 216 apart by visibility alone. A colour made from an index or a name starts out visible.
TEST(Color, ANamedColourEqualsItsIndexInEveryField)
{
    EXPECT_EQ(Color(Color::blue), Color(216));
    EXPECT_EQ(Color(216).as_int(), 216);
    EXPECT_NE(Color(216).visibility(), 0);
    EXPECT_NE(Color(Color::blue), Color(Color::blue, Color::invisible));
}

TEST(Color, TransparencyAloneGivesIndexZero)
{
    struct Case {
        const char* name;
        Color::Transparency t;
        bool visible;
    };
    for (const Case& c : {Case{"invisible", Color::invisible, false},
                          Case{"visible", Color::visible, true}}) {
        SCOPED_TRACE(c.name);
        const Color colour(c.t);
        EXPECT_EQ(colour.as_int(), 0);
        EXPECT_EQ(colour.visibility() != 0, c.visible);
    }
    // The two enumerators' values are fixed as well, since visibility() hands out a number that
    // callers compare with 0.
    EXPECT_EQ(static_cast<int>(Color::invisible), 0);
    EXPECT_EQ(static_cast<int>(Color::visible), 255);
}

TEST(Color, SetVisibilityKeepsTheIndex)
{
    Color colour(Color::dark_cyan);
    // Going to invisible and back must leave index 140 in place, so hiding a colour loses nothing.
    colour.set_visibility(Color::invisible);
    EXPECT_EQ(colour, Color(Color::dark_cyan, Color::invisible));
    EXPECT_EQ(colour.visibility(), 0);
    colour.set_visibility(Color::visible);
    EXPECT_EQ(colour, Color(140));
}

// Whatever the index, the toolkit is asked for exactly that colour: toolkit
// RGB colours lie above INT_MAX, and come through the int as they went in.
TEST(Color, TheIndexReachesTheToolkitUnchanged)
{
    struct Case {
        const char* name;
        Color colour;
        Fl_Color drawn;
    };
    // fl_rgb_color(200, 10, 30) is 3356106240, which becomes -938861056 as an int and must turn
    // back into the same unsigned value. White, 4294967040, passes through as -256. The invisible
    // case shows that the index is handed over whatever the visibility.
    const Case cases[] = {
        {"named", Color::dark_magenta, FL_DARK_MAGENTA},
        {"a raw index", Color(255), 255},
        {"an RGB colour", Color(static_cast<int>(fl_rgb_color(200, 10, 30))),
         fl_rgb_color(200, 10, 30)},
        {"white, the largest RGB colour", Color(static_cast<int>(fl_rgb_color(255, 255, 255))),
         fl_rgb_color(255, 255, 255)},
        {"invisible", Color(Color::dark_red, Color::invisible), FL_DARK_RED},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Graph_lib::Shape s;
        s.set_color(k.colour);
        // Recording starts after the colour is set, so the first call on record is the one draw()
        // makes to select it.
        Recording_driver rec;
        s.draw();
        EXPECT_EQ(rec.calls().front(), "color " + std::to_string(k.drawn));
    }
}

}  // namespace
