// BlastfieldWindow: building the board, its geometry and the play rules.
#include "BlastfieldWindow.h"

#include "Platform.h"

#include <FL/Fl.H>

#include <iostream>
#include <limits>

using namespace Graph_lib;

namespace {

// The board's size in pixels, checked before the base window exists, so a bad
// board never shows a window. Pixel coordinates reach one tile past the board
// (an edge tile's neighbour points), and tile indices and counts reach
// width x height: all are ints.
Point board_pixels(int width, int height, int mines)
{
    constexpr long long int_max = std::numeric_limits<int>::max();
    if (width < 1 || height < 1) error("BlastfieldWindow: width and height must be at least 1");
    if ((width + 1LL) * cellSize > int_max || (height + 1LL) * cellSize > int_max)
        error("BlastfieldWindow: too many columns or rows to measure the board in pixels");
    const long long tiles = static_cast<long long>(width) * height;
    if (tiles > int_max) error("BlastfieldWindow: more tiles than an int can count");
    if (mines > tiles) error("BlastfieldWindow: more mines than tiles");
    return Point{width * cellSize, height * cellSize};
}

// What the game tells on standard output, in UTF-8.
constexpr const char* losing_message =
    "Du tapte! Du suger!\n\n\n\nNesten like mye som jeg gj\xC3\xB8r p\xC3\xA5 grafikk...";
constexpr const char* winning_message = "Du vant! Grattis med livet <3";

// Whether xy lies on the toolkit button that fired. When the move onto
// another tile and the release reach the toolkit together, as in a quick
// flick, the pressed button fires with the pointer already elsewhere. A
// direct call that names no button is taken at its point.
bool on_firing_button(const void* button, Point xy)
{
    if (!button) return true;
    const auto& b = *static_cast<const Fl_Widget*>(button);
    return b.x() <= xy.x && xy.x < b.x() + b.w() && b.y() <= xy.y && xy.y < b.y() + b.h();
}

}  // namespace

BlastfieldWindow::BlastfieldWindow(Point xy, int width, int height, int mines,
                                   const std::string& title)
    // Checked once for each argument, as their order is unspecified; each
    // call makes the same checks in the same order.
    : Window(xy, board_pixels(width, height, mines).x, board_pixels(width, height, mines).y, title),
      width(width), height(height), mines(mines)
{
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            tiles.push_back(new Tile(Point{c * cellSize, r * cellSize}, cellSize, cb_click));
            attach(tiles.back());
        }
    }
    placeMines();
    resizable(nullptr);
    size_range(x_max(), y_max(), x_max(), y_max());
    Platform::fit_frame_to_fixed_size(*this);
}

BlastfieldWindow::~BlastfieldWindow() = default;

void BlastfieldWindow::placeMines()
{
    for (int placed = 0; placed < mines;) {
        Tile& t = tiles[randint(width * height - 1)];
        if (!t.get_isMine()) {
            t.set_isMine(true);
            ++placed;
        }
    }
}

bool BlastfieldWindow::inRange(Point xy) const
{
    return 0 <= xy.x && xy.x < Width() && 0 <= xy.y && xy.y < Height();
}

int BlastfieldWindow::tileIndex(Point xy) const
{
    return xy.x / cellSize + (xy.y / cellSize) * width;
}

Tile& BlastfieldWindow::at(Point xy)
{
    return tiles[tileIndex(xy)];
}

const Tile& BlastfieldWindow::at(Point xy) const
{
    return tiles[tileIndex(xy)];
}

Vector<Point> BlastfieldWindow::adjacentPoints(Point xy) const
{
    Vector<Point> points;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            Point p{xy.x + dx * cellSize, xy.y + dy * cellSize};
            if (inRange(p)) points.push_back(p);
        }
    }
    return points;
}

int BlastfieldWindow::countMines(Vector<Point> points) const
{
    int count = 0;
    for (Point p : points)
        if (at(p).get_isMine()) ++count;
    return count;
}

void BlastfieldWindow::cb_click(void* button, void* window)
{
    Point xy{Fl::event_x(), Fl::event_y()};
    int mouse = Fl::event_button();
    auto& win = reference_to<BlastfieldWindow>(window);
    if (!win.inRange(xy) || !on_firing_button(button, xy)) return;
    if (mouse == FL_RIGHT_MOUSE)
        win.flagTile(xy);
    else if (mouse == FL_LEFT_MOUSE)
        win.openTile(xy);
    win.flush();
}

// Depth first, exactly as a call per neighbour would go, but on a list of its
// own: the call stack would need a frame for every tile of the area. The
// neighbours go on last to first, so the first one's area is opened first; a
// tile is checked again when taken, as an earlier area may have opened it.
void BlastfieldWindow::openTile(Point xy)
{
    Vector<Point> pending{xy};
    while (!pending.empty()) {
        const Point p = pending.back();
        pending.pop_back();
        if (!openOne(p)) continue;
        const Vector<Point> next = adjacentPoints(p);
        for (auto q = next.rbegin(); q != next.rend(); ++q)
            if (at(*q).getState() == Cell::closed) pending.push_back(*q);
    }
}

bool BlastfieldWindow::openOne(Point xy)
{
    Tile& t = at(xy);
    if (t.getState() != Cell::closed) return false;
    if (t.get_isMine()) {
        std::cout << losing_message << std::flush;
        t.open();
        return false;
    }
    ++openedTiles;
    check_win();
    int n = countMines(adjacentPoints(xy));
    if (n > 0) {
        t.open(n);
        return false;
    }
    t.open();
    return true;
}

void BlastfieldWindow::flagTile(Point xy)
{
    Tile& t = at(xy);
    if (t.getState() == Cell::flagged) --flaggedTiles;
    if (t.getState() == Cell::closed) {
        ++flaggedTiles;
        check_win();
    }
    t.flag();
}

void BlastfieldWindow::check_win()
{
    if (flaggedTiles == mines && flaggedTiles + openedTiles == width * height)
        std::cout << winning_message << std::endl;
}
