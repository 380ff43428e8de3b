// Start-up of the real game: its window's class and icon as a desktop reads them,
// the message without a display, and frames identical to the toolkit's default start.
#include "child_process.h"
#include "running_game.h"
#include "x_session.h"

#include <FL/Fl_PNG_Image.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr unsigned long flag_blue = 0x0000ff;  // the toolkit's FL_BLUE, the flag's colour
constexpr unsigned long tile_grey = 0xc8c8c8;  // the game's background, 200/200/200

// What a shell command writes to standard output.
std::string command_output(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
}

std::string xprop(unsigned long w, const std::string& arguments)
{
    return command_output("xprop -id " + std::to_string(w) + " " + arguments);
}

// The numbers after the "=" of an xprop line such as "_NET_WM_ICON = 48, 48, ...".
std::vector<unsigned long> xprop_numbers(const std::string& line)
{
    std::vector<unsigned long> numbers;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return numbers;
    std::istringstream in(line.substr(equals + 1));
    for (std::string item; std::getline(in, item, ',');) numbers.push_back(std::stoul(item));
    return numbers;
}

// The menu's 48-pixel icon as _NET_WM_ICON holds it: width, height, then
// each pixel as 0xAARRGGBB, row by row.
std::vector<unsigned long> expected_icon()
{
    Fl_PNG_Image png(BLASTFIELD_SOURCE_DIR "/data/blastfield-48.png");
    std::vector<unsigned long> icon{static_cast<unsigned long>(png.w()), static_cast<unsigned long>(png.h())};
    const auto* p = reinterpret_cast<const unsigned char*>(png.data()[0]);
    for (int i = 0; i < png.w() * png.h(); ++i, p += png.d()) {
        const unsigned long alpha = png.d() == 4 ? p[3] : 0xff;
        icon.push_back(alpha << 24 | static_cast<unsigned long>(p[0]) << 16 | p[1] << 8 | p[2]);
    }
    return icon;
}

TEST(Startup, TheWindowCarriesTheGameClassAndIcon)
{
    Running_game run({BLASTFIELD_GAME});
    ASSERT_NE(run.window, 0u) << run.problem();
    auto& [x, game, w] = run;

    // The instance name is what the desktop entry's StartupWMClass names.
    EXPECT_EQ(xprop(w, "WM_CLASS"), "WM_CLASS(STRING) = \"blastfield\", \"Blastfield\"\n");
    const std::vector<unsigned long> icon = xprop_numbers(xprop(w, "-notype -f _NET_WM_ICON 32c _NET_WM_ICON"));
    const std::vector<unsigned long> expected = expected_icon();
    ASSERT_EQ(expected.size(), 2u + 48 * 48);
    ASSERT_EQ(icon.size(), expected.size()) << "_NET_WM_ICON should hold exactly the 48 x 48 icon";
    EXPECT_TRUE(icon == expected) << "_NET_WM_ICON differs from data/blastfield-48.png";
}

// The toolkit warns "XOpenIM() failed" when XMODIFIERS names an input method
// server that is not there; the game takes no text and needs none.
TEST(Startup, StartsWithoutAWordWhenTheInputMethodServerIsMissing)
{
    std::vector<std::string> env = current_environment();
    env.push_back("XMODIFIERS=@im=blastfield-test-no-such-server");
    Running_game run({BLASTFIELD_GAME}, env);
    ASSERT_NE(run.window, 0u) << run.problem();
    auto& [x, game, w] = run;
    x.close(w);
    const std::optional<int> status = game.wait_for_exit(5s);
    ASSERT_TRUE(status) << "the game did not exit after being asked to close";
    EXPECT_EQ(*status, 0);
    EXPECT_EQ(game.error_output(), "");
    EXPECT_EQ(game.output(), "");
}

// ---- No display ----

std::vector<std::string> environment_with_display(const char* display)
{
    std::vector<std::string> env;
    for (const std::string& e : current_environment())
        if (e.rfind("DISPLAY=", 0) != 0) env.push_back(e);
    if (display) env.push_back(std::string("DISPLAY=") + display);
    return env;
}

TEST(Startup, WithoutADisplayItSaysWhatIsMissingOnStandardErrorAndFails)
{
    struct Case {
        const char* name;
        const char* display;  // nullptr: not set at all
        const char* message;
    };
    const Case cases[] = {
        {"DISPLAY not set", nullptr,
         "blastfield: DISPLAY is not set; the game needs an X display to show its board\n"},
        {"DISPLAY empty", "", "blastfield: DISPLAY is not set; the game needs an X display to show its board\n"},
        {"no server there", ":9999", "blastfield: cannot open the X display \":9999\"\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Child_process game({BLASTFIELD_GAME}, environment_with_display(k.display));
        const std::optional<int> status = game.wait_for_exit(10s);
        ASSERT_TRUE(status) << "the game did not give up";
        EXPECT_EQ(*status, 1);
        EXPECT_EQ(game.error_output(), k.message);
        EXPECT_EQ(game.output(), "") << "standard output is for the outcome only";
    }
}

// ---- Same frames as the toolkit's default start ----

// What w shows once it has stopped changing for a while; empty if it never does.
std::vector<unsigned long> settled_frame(X_session& x, unsigned long w)
{
    std::vector<unsigned long> last = x.pixels(w);
    for (int tries = 0; tries < 50; ++tries) {
        std::this_thread::sleep_for(200ms);
        std::vector<unsigned long> now = x.pixels(w);
        if (!now.empty() && now == last) return now;
        last = std::move(now);
    }
    return {};
}

bool shows(const std::vector<unsigned long>& frame, unsigned long rgb)
{
    return std::find(frame.begin(), frame.end(), rgb) != frame.end();
}

// The frames a player sees: the board as it comes up, with a flag on the
// top-left tile, and with the flag taken off again.
std::vector<std::vector<unsigned long>> frames_of(X_session& x, const char* program)
{
    Child_process game({program});
    const unsigned long w = x.wait_for_window(game.pid(), 10s);
    if (!w) return {};
    std::vector<std::vector<unsigned long>> frames{settled_frame(x, w)};
    for (bool flagged : {true, false}) {
        x.click(w, 15, 15, 3);
        x.wait_for_colour(w, 0, 0, 30, 30, flag_blue, flagged, 5s);
        frames.push_back(settled_frame(x, w));
    }
    x.close(w);
    game.wait_for_exit(5s);
    return frames;
}

TEST(Startup, TheQuickStartShowsTheSameFramesAsTheToolkitsDefaultStart)
{
    X_session x;
    ASSERT_TRUE(x.connected()) << "no X display";
    const auto quick = frames_of(x, BLASTFIELD_GAME);
    const auto plain = frames_of(x, BLASTFIELD_PLAIN_START);
    ASSERT_EQ(quick.size(), 3u) << "the game mapped no window";
    ASSERT_EQ(plain.size(), 3u) << "the plain start mapped no window";
    const char* names[] = {"the first frame", "a flag placed", "the flag taken off"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_EQ(quick[i].size(), 300u * 300u) << "no settled frame";
        EXPECT_TRUE(shows(quick[i], tile_grey));
        EXPECT_EQ(shows(quick[i], flag_blue), i == 1);
        EXPECT_TRUE(quick[i] == plain[i]) << "the quick start's pixels differ from the plain start's";
    }
}

}  // namespace
