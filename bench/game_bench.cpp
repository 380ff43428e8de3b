// Benchmarks of the game: the flood fill's rules alone, and painting the opened board.
#include "BlastfieldWindow.h"
#include "paint.h"

#include <FL/Fl.H>
#include <benchmark/benchmark.h>

#include <memory>

using Graph_lib::Point;

namespace {

// A 64 x 36 board whose one mine sits in the bottom-right corner, so that
// opening the top-left corner floods the whole board but that tile.
std::unique_ptr<BlastfieldWindow> corner_mine_board()
{
    auto win = std::make_unique<BlastfieldWindow>(Point{0, 0}, 64, 36, 1, "Flood fill");
    for (int y = 0; y < win->Height(); y += cellSize)
        for (int x = 0; x < win->Width(); x += cellSize) win->at(Point{x, y}).set_isMine(false);
    win->at(Point{win->Width() - 1, win->Height() - 1}).set_isMine(true);
    return win;
}

// The rules' work only: the window is shown but never painted while timed.
void BM_flood_fill_rules(benchmark::State& state)
{
    int opened = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto win = corner_mine_board();
        state.ResumeTiming();
        win->openTile(Point{0, 0});
        state.PauseTiming();
        opened = win->getOpenedTiles();
        win.reset();
        Fl::check();  // drop the closed window's pending events
        state.ResumeTiming();
    }
    state.counters["opened"] = opened;
}
BENCHMARK(BM_flood_fill_rules)->Unit(benchmark::kMillisecond);

// One full painting of the flooded board, the X server's part included.
void BM_paint_flooded_board(benchmark::State& state)
{
    auto win = corner_mine_board();
    wait_until_shown(*win);
    win->openTile(Point{0, 0});
    for (auto _ : state) paint_now(*win);
}
BENCHMARK(BM_paint_flooded_board)->Unit(benchmark::kMillisecond);

}  // namespace
