// Starts the real game, finds its window through X, checks it, plays it and closes it as a window manager would;
// its labels' colours and its size at a scaling factor of 2 on either toolkit.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "BlastfieldWindow.h"
#include "child_process.h"
#include "messages.h"
#include "pixels.h"
#include "running_game.h"
#include "test_toolkit.h"
#include "x_session.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

TEST(BlastfieldSmoke, ShowsAFixedBoardIgnoresArgumentsAndClosesCleanly)
{
    Running_game run({BLASTFIELD_GAME, "--junk", "-x", "42", "extra argument"});
    ASSERT_NE(run.window, 0u) << run.problem();
    auto& [x, game, w] = run;
    EXPECT_EQ(x.title(w), "Blastfield");
    const X_session::Frame f = x.frame(w);
    EXPECT_EQ(f.x, 200);
    EXPECT_EQ(f.y, 300);
    EXPECT_EQ(f.width, 300);
    EXPECT_EQ(f.height, 300);

    // It cannot be resized: the smallest and the largest size are its own.
    const std::optional<window_system::Size_limits> limits = x.size_limits(w);
    ASSERT_TRUE(limits) << "no minimum and maximum size hints";
    EXPECT_EQ(limits->min_width, 300);
    EXPECT_EQ(limits->min_height, 300);
    EXPECT_EQ(limits->max_width, 300);
    EXPECT_EQ(limits->max_height, 300);

    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(game.output(), "");

    x.close(w);
    const std::optional<int> status = game.wait_for_exit(5s);
    ASSERT_TRUE(status) << "the game did not exit after being asked to close";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(game.output(), "");
}

// The shipped game with its standard output a file. A message left in the
// stream's buffer reaches the file only when the game exits normally, so each
// one must be in the file while the game still runs, and survive its kill.
TEST(PlayTheGame, EachLossIsInTheOutputFileAtOnceAndSurvivesAKill)
{
    Running_game run({BLASTFIELD_GAME});
    ASSERT_NE(run.window, 0u) << run.problem();
    auto& [x, game, w] = run;

    // Left clicks on every tile open each of the three mines exactly once.
    x.click_every_tile(w, 10, 10, cellSize, 1);
    const std::string three_losses = losing + losing + losing;
    EXPECT_TRUE(game.wait_for_output(three_losses, 10s)) << "written so far: " << game.output();

    kill(game.pid(), SIGKILL);
    EXPECT_EQ(game.wait_for_exit(5s), std::optional<int>(128 + SIGKILL));
    EXPECT_EQ(game.output(), three_losses);
}


// The game ignores its arguments, whatever their bytes: it still shows its
// window, writes nothing, and ends with status 0 when the window is closed.
TEST(Bad_arguments, TheGameIgnoresArgumentsOfAnyBytes)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"bytes that are not UTF-8", {"\xff\xfe", "\xc3", "caf\xe9", "\xed\xa0\x80"}},
        {"control characters", {"\x01\x02\x7f", "\x1b[31mred", "tab\there\nnew line"}},
        {"empty arguments", {"", "", ""}},
        {"toolkit-looking options", {"-display", ":999", "-geometry", "1x1", "-iconic"}},
        {"one very long argument", {std::string(100000, 'x')}},
        {"many arguments", std::vector<std::string>(2000, "-")},
    };
    X_session x;
    ASSERT_TRUE(x.connected()) << "no X display";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> argv{BLASTFIELD_GAME};
        argv.insert(argv.end(), k.args.begin(), k.args.end());
        Child_process game(argv);
        unsigned long w = x.wait_for_window(game.pid(), 20s);
        ASSERT_NE(w, 0u) << "no window\n" << game.error_output();
        x.close(w);
        std::optional<int> status = game.wait_for_exit(20s);
        ASSERT_TRUE(status.has_value()) << "did not end when its window was closed";
        EXPECT_EQ(*status, 0) << game.error_output();
    }
}

// ---- The toolkit versions, in the shipped game ----

bool is_red(Rgb c)
{
    return c.r >= 0xe0 && c.g <= 0x40 && c.b <= 0x40;
}

// How many pixels of the X window w look red, read from the screen after
// raising w above any other test's window.
int red_pixels_on_screen(X_session& x, unsigned long w)
{
    const std::vector<unsigned long> pixels = x.pixels(w);
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](unsigned long p) {
        return is_red({int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)});
    }));
}

// The toolkit draws a label that contrasts too little with its box in black or
// white. By FLTK 1.4's own rule red on the pressed grey tile is such a label;
// the game's start-up keeps FLTK 1.3's rule, so opening every tile shows the
// mines' red X (and any red 2) in red.
TEST(Label_colours, TheGameShowsRedLabelsOnPressedTilesInRed)
{
    Running_game run({BLASTFIELD_GAME});
    ASSERT_NE(run.window, 0u) << run.problem();
    auto& [x, game, w] = run;
    x.click_every_tile(w, 10, 10, cellSize, 1);
    int red = 0;
    for (auto end = std::chrono::steady_clock::now() + 10s;
         (red = red_pixels_on_screen(x, w)) == 0 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(50ms);
    EXPECT_GT(red, 0) << "no red label shows: the toolkit recoloured it";
    x.close(w);
    EXPECT_TRUE(game.wait_for_exit(5s));
}

// How a user gets it: the toolkit reads FLTK_SCALING_FACTOR when it starts.
TEST(Scaled_game, FltkScalingFactorTwoShowsTheGameAt600By600Pixels)
{
    if (!Test_toolkit::can_scale_screens)
        GTEST_SKIP() << "this toolkit (FLTK 1.3) has no FLTK_SCALING_FACTOR";
    std::vector<std::string> env = current_environment();
    env.push_back("FLTK_SCALING_FACTOR=2");
    Running_game run({BLASTFIELD_GAME}, env);
    ASSERT_NE(run.window, 0u) << run.problem();
    auto& [x, game, w] = run;
    const X_session::Frame f = x.frame(w);
    EXPECT_EQ(f.width, 600);
    EXPECT_EQ(f.height, 600);
    // A right click in the first tile's 60 x 60 device pixels flags it.
    x.click(w, 45, 45, 3);
    EXPECT_TRUE(x.wait_for_colour(w, 0, 0, 60, 60, 0x0000ff, true, 10s));
    x.close(w);
    EXPECT_TRUE(game.wait_for_exit(5s));
}

}  // namespace
