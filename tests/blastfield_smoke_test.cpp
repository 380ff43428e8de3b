// Starts the real game, finds its window through X, checks it, plays it and closes it as a window manager would.
#include "BlastfieldWindow.h"
#include "child_process.h"
#include "messages.h"
#include "running_game.h"
#include "x_session.h"

#include <gtest/gtest.h>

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
    const std::optional<X_session::Size_limits> limits = x.size_limits(w);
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

}  // namespace
