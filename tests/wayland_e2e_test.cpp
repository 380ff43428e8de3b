// Plays the game on a Wayland compositor of its own, with real clicks through it: the shipped program at
// scales 1 and 2 (its app id, title, fixed size, board in device pixels and a loss), and a board in this
// process played to the win; and a killed test leaves no compositor or game behind.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "BlastfieldWindow.h"
#include "Toolkit_compat.h"
#include "messages.h"
#include "polling.h"
#include "stdout_capture.h"
#include "weston.h"

#include <FL/Fl.H>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr unsigned long tile_grey = 0xc8c8c8;  // the game's background, 200/200/200
constexpr int left_button = 1;
constexpr int right_button = 3;

// ---- The board in a picture of the output ----

// A stretch [begin, end) of device pixels along one line.
struct Span {
    int begin, end;
    int middle() const { return (begin + end) / 2; }
};

// The grey insides of a line of tiles: the runs of tile grey along a row (or
// a column) of the picture, at least `least` pixels long.
std::vector<Span> grey_runs(const Weston::Picture& p, bool along_row, int line, int least)
{
    std::vector<Span> runs;
    const int length = along_row ? p.width : p.height;
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const bool grey = i < length && (along_row ? p.at(i, line) : p.at(line, i)) == tile_grey;
        if (grey && start < 0) start = i;
        if (!grey && start >= 0) {
            if (i - start >= least) runs.push_back({start, i});
            start = -1;
        }
    }
    return runs;
}

// The board as the compositor shows it: for each column and row of tiles,
// the span of its grey inside, found through the second row and column (the
// first tile may carry the dotted focus box). Empty when no grey shows, or
// when that row or column lies beyond the picture: no board yet.
struct Board_on_screen {
    std::vector<Span> columns, rows;

    Board_on_screen(const Weston::Picture& p, int scale)
    {
        const auto first = std::find(p.rgb.begin(), p.rgb.end(), tile_grey);
        if (first == p.rgb.end()) return;
        const int x = static_cast<int>(first - p.rgb.begin()) % p.width;
        const int y = static_cast<int>(first - p.rgb.begin()) / p.width;
        const int inside_second = cellSize * scale + cellSize * scale / 2 - 4 * scale;
        if (x + inside_second >= p.width || y + inside_second >= p.height) return;
        columns = grey_runs(p, true, y + inside_second, cellSize * scale / 2);
        rows = grey_runs(p, false, x + inside_second, cellSize * scale / 2);
    }
    // Where to click tile (c, r), and a pixel of its frame that opening it changes.
    int x(int c) const { return columns[c].middle(); }
    int y(int r) const { return rows[r].middle(); }
    unsigned long frame_pixel(const Weston::Picture& p, int c, int r) const
    {
        return p.at(columns[c].begin - 1, y(r));
    }
};

// The distances between neighbouring spans' starts.
std::vector<int> pitches(const std::vector<Span>& spans)
{
    std::vector<int> d;
    for (std::size_t i = 1; i < spans.size(); ++i) d.push_back(spans[i].begin - spans[i - 1].begin);
    return d;
}

// Takes pictures until two in a row show the whole board in one place, and
// keeps the last in `picture` and `board`: the board may still move on the
// output as its window gets its frame. pump() lets the program showing the
// board handle its events between pictures. Whether it came to rest in 10 s.
template <class Pump>
bool board_at_rest(Weston& weston, int scale, Pump pump, Weston::Picture& picture,
                   std::optional<Board_on_screen>& board)
{
    std::optional<Board_on_screen> last;
    return poll_until(10s, [&] {
        pump();
        picture = weston.picture();
        board.emplace(picture, scale);
        const bool whole = board->columns.size() == 10 && board->rows.size() == 10;
        const bool still = whole && last && last->x(0) == board->x(0) && last->y(0) == board->y(0);
        if (whole)
            last = board;
        else
            last.reset();
        return still;
    });
}

// How long a click or a move of the pointer may take to show: far more
// than it takes, so that only one that never shows fails.
constexpr auto patience = 10s;

// Clicks at (x, y) once; whether done() came to hold.
template <class Done>
bool click_shows(Weston& weston, int x, int y, int button, Done done)
{
    weston.click(x, y, button);
    return poll_until(patience, done);
}

// Moves the pointer onto (x, y), from the output's corner; whether entered()
// came to hold.
template <class Entered>
bool hover_shows(Weston& weston, int x, int y, Entered entered)
{
    weston.picture();  // the pointer goes off to the corner
    weston.hover(x, y);
    return poll_until(patience, entered);
}

// ---- What the game asked of the compositor ----

// The requests of a client's WAYLAND_DEBUG=client log ("-> object@id.request(args)"),
// as the compositor received them.
struct Requests {
    std::string app_id, title;
    std::string min_size, max_size;  // the last of each, "w, h"
    int window_buffer_width = 0, window_buffer_height = 0, window_buffer_scale = 0;

    explicit Requests(const std::string& log)
    {
        const std::regex request(R"(-> (\w+)@(\d+)\.(\w+)\((.*)\))");
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (std::regex_search(line, m, request)) note(m[1], m[2], m[3], m[4]);
        }
    }

private:
    std::map<std::string, std::pair<int, int>> buffers;  // each buffer id's latest size
    std::string window_surface;                           // the id of the window's surface

    void note(const std::string& type, const std::string& id, const std::string& name, const std::string& args)
    {
        std::smatch m;
        if (name == "set_app_id") app_id = unquoted(args);
        if (name == "set_title") title = unquoted(args);
        if (name == "set_min_size") min_size = args;
        if (name == "set_max_size") max_size = args;
        if (name == "get_xdg_surface" && std::regex_search(args, m, std::regex(R"(wl_surface@(\d+))")))
            window_surface = m[1];
        if (name == "create_buffer" &&
            std::regex_search(args, m, std::regex(R"(wl_buffer@(\d+), \d+, (\d+), (\d+))")))
            buffers[m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
        if (type != "wl_surface" || id != window_surface) return;
        if (name == "attach" && std::regex_search(args, m, std::regex(R"(wl_buffer@(\d+))"))) {
            window_buffer_width = buffers[m[1]].first;
            window_buffer_height = buffers[m[1]].second;
        }
        if (name == "set_buffer_scale") window_buffer_scale = std::stoi(args);
    }

    static std::string unquoted(const std::string& s)
    {
        return s.size() >= 2 ? s.substr(1, s.size() - 2) : s;
    }
};

// ---- The shipped game ----

std::vector<std::string> with(std::vector<std::string> env, const std::string& variable)
{
    env.push_back(variable);
    return env;
}

// The shipped game on a compositor at `scale`: its requests, its board on the
// screen, then clicks on every closed tile, row by row, until one is a mine.
void play_the_shipped_game_to_a_loss(int scale)
{
    Weston weston(scale);
    ASSERT_EQ(weston.problem(), "");
    Child_process game({BLASTFIELD_GAME}, with(weston.client_environment(), "WAYLAND_DEBUG=client"));
    std::optional<Board_on_screen> board;
    Weston::Picture before;
    ASSERT_TRUE(board_at_rest(weston, scale, [] {}, before, board))
        << "no board of 10 x 10 tiles showed and stayed in place; the game said: " << game.error_output().substr(0, 2000);
    // Clicks count once the compositor has made the window the active one,
    // and sends it the pointer.
    ASSERT_TRUE(poll_until(5s, [&] {
        return std::regex_search(game.error_output(), std::regex(R"(wl_keyboard@\d+\.enter\()"));
    })) << "the window never got the keyboard focus";
    ASSERT_TRUE(hover_shows(weston, board->x(0), board->y(0), [&] {
        return std::regex_search(game.error_output(), std::regex(R"(wl_pointer@\d+\.enter\()"));
    })) << "the pointer never entered the window";

    // Tiles 30 pixels apart for the game are 30 x scale device pixels apart on the screen.
    EXPECT_EQ(pitches(board->columns), std::vector<int>(9, cellSize * scale));
    EXPECT_EQ(pitches(board->rows), std::vector<int>(9, cellSize * scale));
    const Requests asked(game.error_output());
    EXPECT_EQ(asked.app_id, "blastfield");
    EXPECT_EQ(asked.title, "Blastfield");
    EXPECT_EQ(asked.window_buffer_width, 300 * scale) << "the board is drawn at the output's scale";
    EXPECT_EQ(asked.window_buffer_height, 300 * scale);
    EXPECT_EQ(asked.window_buffer_scale, scale);
    EXPECT_NE(asked.min_size, "");
    EXPECT_EQ(asked.min_size, asked.max_size) << "the window cannot be resized";

    for (int r = 0; r < 10 && game.output().empty(); ++r)
        for (int c = 0; c < 10 && game.output().empty(); ++c) {
            const unsigned long closed = board->frame_pixel(before, c, r);
            if (board->frame_pixel(weston.picture(), c, r) != closed) continue;  // opened by a flood
            // A mine shows its X on a raised tile: the message tells of it.
            ASSERT_TRUE(click_shows(weston, board->x(c), board->y(r), left_button, [&] {
                return board->frame_pixel(weston.picture(), c, r) != closed || !game.output().empty();
            })) << "tile (" << c << ", " << r << ") did not open";
        }
    EXPECT_EQ(game.output(), losing);
}

TEST(Wayland_game, AtScaleOneItAsksForItsAppIdTitleAndSizeAndALossIsTold)
{
    play_the_shipped_game_to_a_loss(1);
}

// The board of 300 x 300 pixels is drawn into 600 x 600 device pixels,
// its tiles 60 device pixels apart: crisp, not enlarged by the compositor.
TEST(Wayland_game, AtScaleTwoTheBoardIs600By600DevicePixelsAndALossIsTold)
{
    play_the_shipped_game_to_a_loss(2);
}

// Nothing the quick start does for X, nor its compose table, makes anything complain.
TEST(Wayland_game, ShowsItsBoardWithoutAWordOnStandardError)
{
    Weston weston(1);
    ASSERT_EQ(weston.problem(), "");
    Child_process game({BLASTFIELD_GAME}, weston.client_environment());
    ASSERT_TRUE(poll_until(10s, [&] { return Board_on_screen(weston.picture(), 1).columns.size() == 10; }))
        << "no board showed; the game said: " << game.error_output();
    EXPECT_EQ(game.error_output(), "");
    EXPECT_EQ(game.output(), "");
}

// ---- No display, and a compositor without a seat ----

std::vector<std::string> without_displays()
{
    std::vector<std::string> env;
    for (const std::string& e : current_environment())
        if (e.rfind("DISPLAY=", 0) != 0 && e.rfind("WAYLAND_DISPLAY=", 0) != 0) env.push_back(e);
    return env;
}

// A toolkit built for Wayland tries the compositor first, then X.
TEST(Wayland_game, WithoutADisplayItNamesBothThatItTriedAndFails)
{
    struct Case {
        const char* name;
        std::vector<std::string> displays;
        const char* message;
    };
    const Case cases[] = {
        {"neither set", {},
         "blastfield: neither WAYLAND_DISPLAY nor DISPLAY is set; the game needs a Wayland compositor or an X "
         "display to show its board\n"},
        {"no compositor there", {"WAYLAND_DISPLAY=blastfield-no-such-compositor"},
         "blastfield: cannot reach the Wayland compositor \"blastfield-no-such-compositor\", and DISPLAY is not set\n"},
        {"neither there", {"WAYLAND_DISPLAY=blastfield-no-such-compositor", "DISPLAY=:9999"},
         "blastfield: cannot reach the Wayland compositor \"blastfield-no-such-compositor\" nor open the X display "
         "\":9999\"\n"},
        {"no X server there", {"DISPLAY=:9999"}, "blastfield: cannot open the X display \":9999\"\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::string> env = without_displays();
        env.insert(env.end(), k.displays.begin(), k.displays.end());
        Child_process game({BLASTFIELD_GAME}, env);
        const std::optional<int> status = game.wait_for_exit(10s);
        ASSERT_TRUE(status) << "the game did not give up";
        EXPECT_EQ(*status, 1);
        EXPECT_EQ(game.error_output(), k.message);
        EXPECT_EQ(game.output(), "");
    }
}

// weston's headless backend offers no seat, which the toolkit crashes on as
// it opens the display: the game says so instead, or shows its board on X.
TEST(Wayland_game, ACompositorWithoutASeatIsLeftForXOrNamed)
{
    const std::string socket = "blastfield-seatless-" + std::to_string(getpid());
    Child_process weston({WESTON, "--backend=headless-backend.so", "--socket=" + socket, "--idle-time=0"});
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    ASSERT_TRUE(poll_until(10s, [&] { return std::filesystem::exists(runtime + "/" + socket); }))
        << "weston did not start: " << weston.error_output();
    std::vector<std::string> env = with(without_displays(), "WAYLAND_DISPLAY=" + socket);
    {
        Child_process game({BLASTFIELD_GAME}, env);
        const std::optional<int> status = game.wait_for_exit(10s);
        ASSERT_TRUE(status) << "the game did not give up";
        EXPECT_EQ(*status, 1);
        EXPECT_EQ(game.error_output(), "blastfield: the Wayland compositor \"" + socket +
                                           "\" offers no seat (no pointer or keyboard), and DISPLAY is not set\n");
    }
    if (const char* host = std::getenv("BLASTFIELD_COMPOSITOR_HOST")) {
        Child_process game({BLASTFIELD_GAME}, with(env, std::string("DISPLAY=") + host));
        EXPECT_FALSE(game.wait_for_exit(2s)) << "the game ended: " << game.error_output();
        EXPECT_EQ(game.error_output(), "");
    }
    kill(weston.pid(), SIGTERM);
    weston.wait_for_exit(5s);
}

// ---- A board of this process, to the win ----

// The shipped board, in this process, on the test's own compositor: the toolkit
// connects to the compositor WAYLAND_DISPLAY names when it first draws.
TEST(Wayland_game, FlaggingTheMinesAndOpeningTheRestThroughTheCompositorWins)
{
    Weston weston(1);
    ASSERT_EQ(weston.problem(), "");
    setenv("WAYLAND_DISPLAY", weston.socket().c_str(), 1);
    ASSERT_EQ(Graph_lib::Toolkit::backend(), Graph_lib::Toolkit::Backend::wayland);
    Fl::background(200, 200, 200);
    BlastfieldWindow win{Graph_lib::Point{200, 300}, 10, 10, 3, "Blastfield"};
    std::optional<Board_on_screen> board;
    Weston::Picture shown;
    ASSERT_TRUE(board_at_rest(weston, 1, [] { Fl::wait(0.05); }, shown, board))
        << "the board did not show and stay in place";
    // Clicks count once the compositor sends the window the pointer.
    ASSERT_TRUE(hover_shows(weston, board->x(0), board->y(0), [&] {
        Fl::wait(0.01);
        return Fl::belowmouse() != nullptr;
    })) << "the pointer never entered the window";

    Stdout_capture out;
    const auto tile = [&](int c, int r) -> Tile& { return win.at({c * cellSize + 1, r * cellSize + 1}); };
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            Tile& t = tile(c, r);
            if (t.getState() != Cell::closed) continue;
            ASSERT_TRUE(click_shows(weston, board->x(c), board->y(r), t.get_isMine() ? right_button : left_button, [&] {
                Fl::wait(0.01);
                return t.getState() != Cell::closed;
            })) << "tile (" << c << ", " << r << ") did not change";
        }
    EXPECT_EQ(out.take(), winning);
}

// ---- Nothing outlives a test ----

// The processes whose command line or environment names the socket: a
// compositor made with it, a game sent to it. Zombies name nothing.
std::vector<std::string> processes_of(const std::string& socket)
{
    const auto names = [](const std::filesystem::path& file, const std::string& text) {
        std::ifstream in(file, std::ios::binary);
        const std::string all{std::istreambuf_iterator<char>(in), {}};
        return all.find(text) != std::string::npos;
    };
    std::vector<std::string> found;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored))
        if (names(entry.path() / "cmdline", "--socket=" + socket) ||
            names(entry.path() / "environ", "WAYLAND_DISPLAY=" + socket + '\0'))
            found.push_back(entry.path().filename());
    return found;
}

// A test killed while its compositor and game run, as ctest kills one that
// times out, takes both with it.
TEST(Wayland_harness, NoCompositorOrGameOutlivesAKilledTest)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t test = fork();
    ASSERT_GE(test, 0);
    if (test == 0) {
        close(ready[0]);
        Weston weston(1);
        Child_process game({BLASTFIELD_GAME}, weston.client_environment());
        const std::string said = weston.problem().empty() ? weston.socket() : "";
        [[maybe_unused]] const ssize_t n = write(ready[1], said.c_str(), said.size() + 1);
        for (;;) pause();
    }
    close(ready[1]);
    std::string socket;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c) socket += c;
    close(ready[0]);
    const bool both_up = !socket.empty() && poll_until(patience, [&] { return processes_of(socket).size() >= 2; });
    kill(test, SIGKILL);
    waitpid(test, nullptr, 0);
    ASSERT_TRUE(both_up) << "the compositor and the game did not both start";
    EXPECT_TRUE(poll_until(5s, [&] { return processes_of(socket).empty(); }))
        << processes_of(socket).size() << " processes of " << socket << " outlived their test";
}

}  // namespace
