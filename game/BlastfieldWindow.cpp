// BlastfieldWindow: building the board, its geometry and the play rules.
#include "BlastfieldWindow.h"

#include <FL/Fl.H>

#include <iostream>

using namespace Graph_lib;

namespace {

// Checked before the base window exists, so a bad board never shows a window.
int checked_width(int width, int height, int mines)
{
    if (width < 1 || height < 1) error("BlastfieldWindow: width and height must be at least 1");
    if (static_cast<long long>(mines) > static_cast<long long>(width) * height)
        error("BlastfieldWindow: more mines than tiles");
    return width;
}

constexpr const char* losing_message =
    "Du tapte! Du suger!\n\n\n\nNesten like mye som jeg gj\xC3\xB8r p\xC3\xA5 grafikk...";

}  // namespace

BlastfieldWindow::BlastfieldWindow(Point xy, int width, int height, int mines,
                                   const std::string& title)
    : Window(xy, checked_width(width, height, mines) * cellSize, height * cellSize, title),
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

void BlastfieldWindow::cb_click(void*, void* window)
{
    Point xy{Fl::event_x(), Fl::event_y()};
    int button = Fl::event_button();
    auto& win = reference_to<BlastfieldWindow>(window);
    if (!win.inRange(xy)) return;
    if (button == FL_RIGHT_MOUSE)
        win.flagTile(xy);
    else if (button == FL_LEFT_MOUSE)
        win.openTile(xy);
    win.flush();
}

void BlastfieldWindow::openTile(Point xy)
{
    Tile& t = at(xy);
    if (t.getState() != Cell::closed) return;
    if (t.get_isMine()) {
        std::cout << losing_message;
        t.open();
        return;
    }
    ++openedTiles;
    check_win();
    int n = countMines(adjacentPoints(xy));
    if (n > 0) {
        t.open(n);
        return;
    }
    t.open();
    for (Point p : adjacentPoints(xy)) openTile(p);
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
        std::cout << "Du vant! Grattis med livet <3" << std::endl;
}
