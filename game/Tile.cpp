// Tile: state changes, labels and the two lookup tables behind them.
#include "Tile.h"

#include <FL/Fl_Button.H>

#include <map>
#include <utility>

using namespace Graph_lib;

namespace {

// The label colour of an opened tile by its count of mined neighbours.
const std::map<int, Color> minesToColor{
    {1, Color::blue},       {2, Color::red},       {3, Color::dark_green},
    {4, Color::dark_magenta}, {5, Color::dark_blue}, {6, Color::dark_cyan},
    {7, Color::dark_red},   {8, Color::dark_yellow},
};

// The label by state; "@<" is the toolkit's left arrow symbol, the flag mark.
const std::map<Cell, std::string> cellToSymbol{
    {Cell::closed, ""},
    {Cell::open, ""},
    {Cell::flagged, "@<"},
};

}  // namespace

Tile::Tile(Point pos, int size, Callback cb, bool mine)
    : Button(pos, size, size, "", cb), isMine(mine), state(Cell::closed)
{
}

Tile::~Tile() = default;

void Tile::set_label(std::string s)
{
    Button::set_label(std::move(s));
    redraw();
}

void Tile::set_label_color(Color c)
{
    control->labelcolor(c.as_int());
    redraw();
}

void Tile::press_in()
{
    reference_to<Fl_Button>(control).set();
    state = Cell::open;
}

void Tile::show_count(int n, Color c)
{
    set_label(std::to_string(n));
    set_label_color(c);
}

void Tile::open()
{
    if (state != Cell::closed) return;
    press_in();
    if (isMine) {
        set_label("X");
        set_label_color(Color::red);
    }
}

void Tile::open(int n)
{
    if (state != Cell::closed) return;
    // Looked up before anything changes, so a bad count leaves the tile closed.
    const Color c = minesToColor.at(n);
    press_in();
    show_count(n, c);
}

void Tile::flag()
{
    switch (state) {
    case Cell::closed:
        state = Cell::flagged;
        set_label(cellToSymbol.at(state));
        set_label_color(Color::blue);
        break;
    case Cell::flagged:
        state = Cell::closed;
        set_label(cellToSymbol.at(state));
        break;
    case Cell::open:
        break;
    }
}

void Tile::setAdjMines(int n)
{
    show_count(n, minesToColor.at(n));
}
