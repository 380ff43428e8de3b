// Valgrind test: the real game under memcheck, clicked and closed as a player would.
//
// Any memcheck error, and any block definitely lost by this project's code,
// fails the test. Blocks that fontconfig allocates for its own configuration
// and never frees are suppressed in tests/sanitizer/valgrind.supp, each entry
// with its reason: they are the library's, and nothing here can free them.
#include "child_process.h"
#include "x_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr int error_exit = 99;
constexpr unsigned long flag_blue = 0x0000ff;  // the toolkit's FL_BLUE, the flag's colour

std::string find_in_path(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

std::string read_file(const std::string& name)
{
    std::ifstream in(name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Valgrind, TheGameRunsClickedAndClosedWithoutErrorsOrLeaks)
{
#ifdef BLASTFIELD_SANITIZED
    GTEST_SKIP() << "this build uses the sanitizers, which cannot run under valgrind";
#endif
    const std::string valgrind = find_in_path("valgrind");
    if (valgrind.empty()) GTEST_SKIP() << "valgrind is not installed (scripts/test installs it)";
    X_session x;
    ASSERT_TRUE(x.connected()) << "no X display";

    const std::string log = "valgrind_test.log";
    Child_process game({valgrind, "--leak-check=full", "--errors-for-leak-kinds=definite",
                        "--error-exitcode=" + std::to_string(error_exit), "--num-callers=30",
                        "--suppressions=" BLASTFIELD_SOURCE_DIR "/tests/sanitizer/valgrind.supp",
                        "--log-file=" + (std::filesystem::current_path() / log).string(),
                        BLASTFIELD_GAME});
    unsigned long w = x.wait_for_window(game.pid(), 40s);
    ASSERT_NE(w, 0u) << "the game's window did not appear\n" << game.error_output();

    // A flag shows up in blue: proof that the clicks reach the game.
    x.click(w, 15, 15, 3);
    EXPECT_TRUE(x.wait_for_colour(w, 0, 0, 30, 30, flag_blue, true, 20s));
    x.click(w, 285, 285, 1);
    x.click(w, 135, 165, 1);
    x.click(w, 15, 15, 3);
    EXPECT_TRUE(x.wait_for_colour(w, 0, 0, 30, 30, flag_blue, false, 20s));
    x.close(w);

    std::optional<int> status = game.wait_for_exit(40s);
    ASSERT_TRUE(status.has_value()) << "the game did not end when its window was closed";
    const std::string report = read_file(log);
    EXPECT_NE(report.find("ERROR SUMMARY: 0 errors"), std::string::npos) << report;
    EXPECT_EQ(*status, 0) << report;
}

}  // namespace
