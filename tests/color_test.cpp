// Tests of the colour value: its constructors, fields and named toolkit indices.
#include <gtest/gtest.h>

#include "Color.h"
#include "printers.h"

namespace {

using Graph_lib::Color;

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
    EXPECT_EQ(static_cast<int>(Color::invisible), 0);
    EXPECT_EQ(static_cast<int>(Color::visible), 255);
}

TEST(Color, SetVisibilityKeepsTheIndex)
{
    Color colour(Color::dark_cyan);
    colour.set_visibility(Color::invisible);
    EXPECT_EQ(colour, Color(Color::dark_cyan, Color::invisible));
    EXPECT_EQ(colour.visibility(), 0);
    colour.set_visibility(Color::visible);
    EXPECT_EQ(colour, Color(140));
}

TEST(Color, NamedColoursAreTheToolkitIndices)
{
    struct Case {
        const char* name;
        Color::Color_type named;
        int index;
    };
    const Case cases[] = {
        {"red", Color::red, 88},
        {"blue", Color::blue, 216},
        {"dark_red", Color::dark_red, 72},
        {"dark_green", Color::dark_green, 60},
        {"dark_yellow", Color::dark_yellow, 76},
        {"dark_blue", Color::dark_blue, 136},
        {"dark_magenta", Color::dark_magenta, 152},
        {"dark_cyan", Color::dark_cyan, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Color(c.named).as_int(), c.index);
        EXPECT_EQ(Color(c.named), Color(c.index));
    }
}

}  // namespace
