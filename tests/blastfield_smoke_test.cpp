// Starts the real game, finds its window through X, checks it and closes it as a window manager would.
#include "child_process.h"
#include "running_game.h"
#include "x_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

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

}  // namespace
