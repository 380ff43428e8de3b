// Starts the real game, finds its window through Xlib, checks it and closes it as a window manager would.
// GoogleTest first: the X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The game started with some arguments it must ignore, its standard output
// going to a temporary file. Killed and reaped on destruction if it still
// runs, so a failing test never leaves it behind. Not copyable.
class Game {
public:
    Game()
    {
        char pattern[] = "/tmp/blastfield-smoke-XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0) throw std::runtime_error("mkstemp failed");
        close(fd);
        output_file = pattern;
        std::vector<std::string> args{BLASTFIELD_GAME, "--junk", "-x", "42", "extra argument"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, pattern, O_WRONLY | O_TRUNC, 0);
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed) throw std::runtime_error("cannot start " + args[0]);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game()
    {
        if (!status) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        std::remove(output_file.c_str());
    }

    pid_t id() const { return pid; }

    std::string output() const
    {
        std::ifstream in(output_file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The raw wait status once the game has ended, or nothing after timeout.
    std::optional<int> wait_for_exit(std::chrono::milliseconds timeout)
    {
        const auto end = Clock::now() + timeout;
        while (!status && Clock::now() < end) {
            int s = 0;
            if (waitpid(pid, &s, WNOHANG) == pid)
                status = s;
            else
                std::this_thread::sleep_for(20ms);
        }
        return status;
    }

private:
    pid_t pid = -1;
    std::string output_file;
    std::optional<int> status;
};

// Other tests' windows come and go on the same display; one may vanish
// between listing it and reading it. Such errors are expected.
int ignore_x_error(Display*, XErrorEvent*)
{
    return 0;
}

long pid_of(Display* d, ::Window w)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &left, &data) == Success && data) {
        if (format == 32 && count == 1) pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

std::string name_of(Display* d, ::Window w)
{
    char* name = nullptr;
    std::string result;
    if (XFetchName(d, w, &name) && name) {
        result = name;
        XFree(name);
    }
    return result;
}

bool viewable(Display* d, ::Window w)
{
    XWindowAttributes a;
    return XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable;
}

// The viewable top-level window titled "Blastfield" of process pid, or 0.
::Window find_game_window(Display* d, pid_t pid)
{
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    ::Window found = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        if (pid_of(d, children[i]) == pid && name_of(d, children[i]) == "Blastfield" &&
            viewable(d, children[i]))
            found = children[i];
    if (children) XFree(children);
    return found;
}

::Window wait_for_game_window(Display* d, pid_t pid, std::chrono::milliseconds timeout)
{
    const auto end = Clock::now() + timeout;
    ::Window w = 0;
    while (!(w = find_game_window(d, pid)) && Clock::now() < end) std::this_thread::sleep_for(50ms);
    return w;
}

// What a window manager's close button sends.
void ask_to_close(Display* d, ::Window w)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &event);
    XFlush(d);
}

struct Display_connection {
    Display* d = XOpenDisplay(nullptr);
    Display_connection() = default;
    Display_connection(const Display_connection&) = delete;
    Display_connection& operator=(const Display_connection&) = delete;
    ~Display_connection()
    {
        if (d) XCloseDisplay(d);
    }
};

TEST(BlastfieldSmoke, ShowsAFixedBoardIgnoresArgumentsAndClosesCleanly)
{
    Display_connection x;
    ASSERT_NE(x.d, nullptr) << "no X display";
    XSetErrorHandler(ignore_x_error);
    Game game;

    const ::Window w = wait_for_game_window(x.d, game.id(), 10s);
    ASSERT_NE(w, 0u) << "no mapped window titled \"Blastfield\"";

    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(x.d, w, &a));
    EXPECT_EQ(a.width, 300);
    EXPECT_EQ(a.height, 300);
    int sx = 0, sy = 0;
    ::Window child = 0;
    XTranslateCoordinates(x.d, w, DefaultRootWindow(x.d), 0, 0, &sx, &sy, &child);
    EXPECT_EQ(sx, 200);
    EXPECT_EQ(sy, 300);

    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(x.d, w, &hints, &supplied));
    ASSERT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
    EXPECT_EQ(hints.min_width, 300);
    EXPECT_EQ(hints.min_height, 300);
    EXPECT_EQ(hints.max_width, 300);
    EXPECT_EQ(hints.max_height, 300);

    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(game.output(), "");

    ask_to_close(x.d, w);
    const std::optional<int> status = game.wait_for_exit(5s);
    ASSERT_TRUE(status) << "the game did not exit after being asked to close";
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(game.output(), "");
}

}  // namespace
