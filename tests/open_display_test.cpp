// Graph_lib::open_display: the display opened as the toolkit's own fl_open_display opens it (the locale
// the environment names, X errors as the toolkit's warnings, a lost connection and a missing display as
// its fatal errors), each held to the toolkit itself, and with no atom asked for one by one.
// GoogleTest first: X11 defines None and Bool as macros.
#include <gtest/gtest.h>

#include "Window.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/platform.H>

#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

// ---- Atoms asked for one by one ----

// The X requests the calls below sent: an atom that Xlib has in its cache
// costs none, any other a round trip.
int atom_requests = 0;

template <class Real, class... Args>
auto counting_requests(const char* name, Display* d, Args... args)
{
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, name));
    const unsigned long before = NextRequest(d);
    const auto result = real(d, args...);
    if (NextRequest(d) != before) ++atom_requests;
    return result;
}

// The program's own, in place of Xlib's, for the toolkit and Xlib alike.
extern "C" Atom XInternAtom(Display* d, const char* name, Bool only_if_exists)
{
    return counting_requests<Atom (*)(Display*, const char*, Bool)>("XInternAtom", d, name, only_if_exists);
}

extern "C" Status XInternAtoms(Display* d, char** names, int count, Bool only_if_exists, Atom* atoms)
{
    return counting_requests<Status (*)(Display*, char**, int, Bool, Atom*)>("XInternAtoms", d, names, count,
                                                                            only_if_exists, atoms);
}

namespace {

// ---- What a child process says ----

std::string formatted(const char* format, va_list args)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    return text;
}

void say_warning(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::printf("warning: %s\n", formatted(format, args).c_str());
    va_end(args);
}

// A fatal error ends the child as the toolkit's would, saying what it was.
[[noreturn]] void say_fatal(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::printf("fatal: %s\n", formatted(format, args).c_str());
    va_end(args);
    std::fflush(stdout);
    _exit(0);
}

// What the scenario prints on standard output in a child process that opens
// the display with `open`, and the way it ended.
std::string said_after(void (*open)(), void (*scenario)(void (*open)()))
{
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], 1);
        Fl::warning = say_warning;
        Fl::fatal = say_fatal;
        scenario(open);
        std::fflush(stdout);
        _exit(0);
    }
    close(ends[1]);
    std::string said;
    pollfd ready{ends[0], POLLIN, 0};
    for (char buffer[256]; poll(&ready, 1, 10000) > 0;) {
        const ssize_t n = read(ends[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return said + (WIFEXITED(status) ? "" : "died of signal " + std::to_string(WTERMSIG(status)));
}

void toolkit_open()
{
    fl_open_display();
}

// ---- The scenarios ----

void locale_named(void (*open)())
{
    setenv("LC_CTYPE", "C.UTF-8", 1);
    std::setlocale(LC_CTYPE, "C");
    open();
    std::printf("locale %s\n", std::setlocale(LC_CTYPE, nullptr));
}

// Xlib's own handler would end the program on the first X error.
void an_x_error(void (*open)())
{
    open();
    XDestroyWindow(fl_display, 0);
    XSync(fl_display, False);
    std::printf("went on\n");
}

void a_lost_connection(void (*open)())
{
    open();
    shutdown(ConnectionNumber(fl_display), SHUT_RDWR);
    XSync(fl_display, False);
    std::printf("went on\n");
}

void no_display(void (*open)())
{
    setenv("DISPLAY", ":9999", 1);
    open();
    std::printf("opened\n");
}

TEST(Open_display, BehavesAsTheToolkitsOwnOpening)
{
    struct Case {
        const char* name;
        void (*scenario)(void (*)());
        const char* toolkit_says;  // to tell a toolkit that changed from a test that broke
    };
    const Case cases[] = {
        {"the locale the environment names", locale_named, "locale C.UTF-8\n"},
        {"an X error", an_x_error, "warning: X_DestroyWindow: BadWindow (invalid Window parameter) 0x0\nwent on\n"},
        {"a lost connection", a_lost_connection, "fatal: X I/O error\n"},
        {"no display", no_display, "fatal: Can't open display: :9999\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string toolkit = said_after(toolkit_open, k.scenario);
        EXPECT_EQ(toolkit, k.toolkit_says);
        EXPECT_EQ(said_after(Graph_lib::open_display, k.scenario), toolkit);
    }
}

// The toolkit asks the server for each atom it needs in a round trip of its
// own as it opens the display and shows a window; Graph_lib::open_display
// asks for them all in one request. A toolkit that asks for one more fails this.
TEST(Open_display, AsksForTheToolkitsAtomsInOneRequest)
{
    const auto show_a_window = [](void (*open)()) {
        atom_requests = 0;
        open();
        Fl_Window window(100, 100, "Atoms");
        window.show();
        for (int i = 0; i < 10; ++i) Fl::check();
        std::printf("%d\n", atom_requests);
    };
    EXPECT_GT(std::stoi(said_after(toolkit_open, show_a_window)), 20) << "the count misses the toolkit's";
    EXPECT_EQ(said_after(Graph_lib::open_display, show_a_window), "1\n");
}

}  // namespace
