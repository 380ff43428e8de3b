// Monkey test: thousands of random clicks on random boards, with the rules checked after each.
//
// Every click goes down the toolkit's own path: the event position and button
// are set as the toolkit sets them for a real click, and the tile's button
// handles the push and the release, which runs the game's click handler. The
// mines are laid again by this test's own engine, so a seed replays a run
// exactly: set BLASTFIELD_MONKEY_SEED to the seed a failure printed.
#include "BlastfieldWindow.h"
#include "messages.h"
#include "printers.h"
#include "stdout_capture.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using Graph_lib::Point;

namespace {

constexpr int total_clicks = 12000;

unsigned monkey_seed()
{
    const char* given = std::getenv("BLASTFIELD_MONKEY_SEED");
    return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 20240611u;
}

// One game: the window, the mines as this test laid them, and the clicks.
class Game {
public:
    Game(std::mt19937& rng, int w, int h, int mines)
        : width(w), height(h), mines(mines),
          win(std::make_unique<BlastfieldWindow>(Point{0, 0}, w, h, mines, "monkey"))
    {
        lay_mines(rng);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    int tiles() const { return width * height; }
    Point corner(int k) const { return Point{k % width * cellSize, k / width * cellSize}; }
    const Tile& tile(int k) const { return win->at(corner(k)); }
    // The tile's toolkit button: tiles are the window's children, row by row.
    Fl_Button& button(int k) const { return *static_cast<Fl_Button*>(win->child(k)); }
    const BlastfieldWindow& window() const { return *win; }

    // Presses and releases `mouse` over xy, as the toolkit does for a real click.
    void click(Point xy, int mouse)
    {
        Fl::e_x = xy.x;
        Fl::e_y = xy.y;
        Fl::e_keysym = FL_Button + mouse;
        Fl_Button& b = button(xy.x / cellSize + xy.y / cellSize * width);
        b.handle(FL_PUSH);
        b.handle(FL_RELEASE);
    }

    int mined_neighbours(int k) const
    {
        int count = 0;
        for (Point p : win->adjacentPoints(corner(k)))
            if (tile(p.x / cellSize + p.y / cellSize * width).get_isMine()) ++count;
        return count;
    }

    int count_tiles(bool (*pick)(const Tile&)) const
    {
        int n = 0;
        for (int k = 0; k < tiles(); ++k)
            if (pick(tile(k))) ++n;
        return n;
    }

    // Won, by the game's own rule stated tile by tile: every mine flagged
    // and every other tile open.
    bool won() const
    {
        for (int k = 0; k < tiles(); ++k)
            if (tile(k).getState() != (tile(k).get_isMine() ? Cell::flagged : Cell::open)) return false;
        return true;
    }

    const int width;
    const int height;
    const int mines;

private:
    std::unique_ptr<BlastfieldWindow> win;

    void lay_mines(std::mt19937& rng)
    {
        std::vector<int> order(tiles());
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), rng);
        for (int i = 0; i < tiles(); ++i)
            win->at(corner(order[i])).set_isMine(i < mines);
    }
};

// The label colour of each count, 1 to 8.
constexpr int count_colours[] = {FL_BLUE, FL_RED, FL_DARK_GREEN, FL_DARK_MAGENTA,
                                 FL_DARK_BLUE, FL_DARK_CYAN, FL_DARK_RED, FL_DARK_YELLOW};

std::string label_of(const Fl_Button& b)
{
    return b.label() ? b.label() : "";
}

// What tile k's button must show for its state.
void expect_tile_shows_its_state(const Game& game, int k)
{
    SCOPED_TRACE("tile " + std::to_string(k));
    const Tile& t = game.tile(k);
    const Fl_Button& b = game.button(k);
    switch (t.getState()) {
    case Cell::closed:
        EXPECT_EQ(b.value(), 0);
        EXPECT_EQ(label_of(b), "");
        break;
    case Cell::flagged:
        EXPECT_EQ(b.value(), 0);
        EXPECT_EQ(label_of(b), "@<");
        EXPECT_EQ(b.labelcolor(), FL_BLUE);
        break;
    case Cell::open:
        EXPECT_EQ(b.value(), 1);
        if (t.get_isMine()) {
            EXPECT_EQ(label_of(b), "X");
            EXPECT_EQ(b.labelcolor(), FL_RED);
            break;
        }
        int n = game.mined_neighbours(k);
        EXPECT_EQ(label_of(b), n == 0 ? "" : std::to_string(n));
        if (n > 0) {
            EXPECT_EQ(b.labelcolor(), static_cast<Fl_Color>(count_colours[n - 1]));
        }
        break;
    }
}

void expect_board_consistent(const Game& game)
{
    EXPECT_EQ(game.window().getFlaggedTiles(),
              game.count_tiles([](const Tile& t) { return t.getState() == Cell::flagged; }));
    EXPECT_EQ(game.window().getOpenedTiles(),
              game.count_tiles(
                  [](const Tile& t) { return t.getState() == Cell::open && !t.get_isMine(); }));
    for (int k = 0; k < game.tiles(); ++k) expect_tile_shows_its_state(game, k);
}

struct Tally {
    int clicks = 0;
    int wins = 0;
    int losses = 0;
};

// One random click and everything it must and must not have changed.
void click_and_check(Game& game, std::mt19937& rng, Stdout_capture& out, Tally& tally)
{
    static constexpr int mice[] = {FL_LEFT_MOUSE, FL_LEFT_MOUSE, FL_RIGHT_MOUSE,
                                   FL_RIGHT_MOUSE, FL_MIDDLE_MOUSE};
    int k = std::uniform_int_distribution<int>(0, game.tiles() - 1)(rng);
    int mouse = mice[std::uniform_int_distribution<int>(0, 4)(rng)];
    std::uniform_int_distribution<int> within(0, cellSize - 1);
    Point xy{game.corner(k).x + within(rng), game.corner(k).y + within(rng)};

    bool won_before = game.won();
    bool opens_mine = mouse == FL_LEFT_MOUSE && game.tile(k).get_isMine() &&
                      game.tile(k).getState() == Cell::closed;
    game.click(xy, mouse);
    bool wins = game.won() && !won_before;

    SCOPED_TRACE("click " + std::to_string(tally.clicks) + " with mouse " +
                 std::to_string(mouse) + " at " + testing::PrintToString(xy));
    EXPECT_EQ(out.take(), (opens_mine ? losing : "") + (wins ? winning : ""));
    expect_board_consistent(game);
    ++tally.clicks;
    tally.wins += wins;
    tally.losses += opens_mine;
}

// Small boards come often, so that random play wins now and then.
Game random_game(std::mt19937& rng)
{
    int w = std::uniform_int_distribution<int>(1, 11)(rng);
    int h = std::uniform_int_distribution<int>(1, 7)(rng);
    int tiles = w * h;
    int mines = 0;
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
    case 0: mines = 0; break;
    case 1: mines = tiles; break;
    default: mines = std::uniform_int_distribution<int>(1, std::max(1, tiles / 5))(rng);
    }
    return Game(rng, w, h, mines);
}

TEST(Monkey, RandomClicksKeepCountersLabelsAndMessagesRight)
{
    const unsigned seed = monkey_seed();
    std::cerr << "monkey seed " << seed << " (replay with BLASTFIELD_MONKEY_SEED=" << seed
              << ")\n";
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    Stdout_capture out;
    Tally tally;
    while (tally.clicks < total_clicks && !HasFailure()) {
        Game game = random_game(rng);
        SCOPED_TRACE(std::to_string(game.width) + " x " + std::to_string(game.height) +
                     " board with " + std::to_string(game.mines) + " mines");
        int clicks = std::uniform_int_distribution<int>(1, 3 * game.tiles() + 3)(rng);
        for (int i = 0; i < clicks && !HasFailure(); ++i) click_and_check(game, rng, out, tally);
    }
    std::cerr << tally.clicks << " clicks, " << tally.wins << " wins, " << tally.losses
              << " losses\n";
    // Both outcomes must have been reached, or the message checks proved little.
    if (HasFailure()) return;
    EXPECT_GT(tally.wins, 0);
    EXPECT_GT(tally.losses, 0);
}

}  // namespace
