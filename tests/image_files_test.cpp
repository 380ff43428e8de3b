// Tests of the image shape on files only POSIX systems have or do: FIFOs,
// sockets and devices, a file watched as it is read, file size and memory
// limits, a process killed while it decodes.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "Image.h"
#include "Toolkit_compat.h"
#include "image_fixtures.h"
#include "scratch_folder.h"
#include "test_toolkit.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <new>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Graph_lib::Image;
namespace Suffix = Graph_lib::Suffix;

// ---- Files that are not regular files, and files that change ----

// Reads what the child writes until it ends, for at most five seconds;
// false when it did not end in time.
bool read_until_end(int fd, std::string& text)
{
    pollfd ready{fd, POLLIN, 0};
    for (char buffer[256]; poll(&ready, 1, 5000) > 0;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return true;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return false;
}

// What `run` says, found in a child process, so that a file that blocks or
// kills it fails the test instead of hanging or ending it: "hangs" when the
// child is still at it after five seconds (it is then killed), "died" when it
// ended without saying anything.
std::string said_in_a_child(const std::function<std::string()>& run)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        const std::string said = run();
        if (write(pipe_ends[1], said.data(), said.size())) _exit(0);
        _exit(1);
    }
    close(pipe_ends[1]);
    std::string said;
    if (!read_until_end(pipe_ends[0], said)) {
        kill(child, SIGKILL);
        said = "hangs";
    }
    waitpid(child, nullptr, 0);
    close(pipe_ends[0]);
    return said.empty() ? "died" : said;
}

// The picture's size and the caption, as "7 x 4" or "30 x 20, cannot open ...".
std::string shown(const Image& img)
{
    const Fl_Image& picture = img.picture_image();
    const std::string size = std::to_string(picture.w()) + " x " + std::to_string(picture.h());
    return img.caption_text().empty() ? size : size + ", " + img.caption_text();
}

// What can_open and an Image of the file as a GIF say, in a child process.
std::string seen_in_a_child(const std::string& file)
{
    return said_in_a_child([&] {
        const bool opens = Graph_lib::can_open(file);
        return (opens ? "opens, " : "does not open, ") + shown(Image({10, 20}, file, Suffix::gif));
    });
}

std::string fixture_bytes(const std::string& name)
{
    std::ifstream in(fixture(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Serves each of the contents in turn to whoever opens the FIFO, from a child
// process, which the destructor stops.
struct Fifo_writer {
    pid_t pid;
    Fifo_writer(const std::string& fifo, std::vector<std::string> contents) : pid(fork())
    {
        if (pid != 0) return;
        signal(SIGPIPE, SIG_IGN);
        for (const std::string& c : contents) {
            const int fd = open(fifo.c_str(), O_WRONLY);
            if (write(fd, c.data(), c.size()) < 0 || close(fd) != 0) continue;
        }
        _exit(0);
    }
    ~Fifo_writer()
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

// None of these holds a picture: each is refused at once, as a file that does
// not open is, and never blocks, even a FIFO with a writer waiting or one
// that would serve a good picture to the checks and a hostile one to the
// toolkit's reader.
TEST(Image, FilesThatAreNotRegularDoNotOpen)
{
    const Scratch_folder folder("image_test");
    ASSERT_FALSE(folder.path.empty());
    const std::string fifo = folder / "fifo.gif";
    const std::string fifo_with_data = folder / "fifo_with_data.gif";
    const std::string fifo_changing = folder / "fifo_changing.gif";
    const std::string socket_file = folder / "socket.gif";
    const std::string link_to_fifo = folder / "link_to_fifo.gif";
    for (const std::string& f : {fifo, fifo_with_data, fifo_changing})
        ASSERT_EQ(mkfifo(f.c_str(), 0600), 0) << f;
    std::filesystem::create_symlink(fifo, link_to_fifo);

    // A writer that holds the FIFO open with a picture waiting in it.
    const std::string good = fixture_bytes("good.gif");
    const int held = open(fifo_with_data.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(held, 0);
    ASSERT_EQ(write(held, good.data(), good.size()), static_cast<ssize_t>(good.size()));
    const Fifo_writer changing(fifo_changing, {good, fixture_bytes("gif_huge.gif")});

    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket_file.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"FIFO without a writer", fifo},
        {"FIFO with a picture waiting", fifo_with_data},
        {"FIFO serving a good picture, then a hostile one", fifo_changing},
        {"link to a FIFO", link_to_fifo},
        {"socket", socket_file},
        {"/dev/null", "/dev/null"},
        {"/dev/zero", "/dev/zero"},
        {"directory", fixture("directory.gif")},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(seen_in_a_child(k.file), "does not open, 30 x 20, cannot open " + quoted(k.file));
    }
    const std::string link_to_file = folder / "link_to_good.gif";
    std::filesystem::create_symlink(fixture("good.gif"), link_to_file);
    EXPECT_EQ(seen_in_a_child(link_to_file), "opens, 7 x 4") << "a link to a regular file";
    close(sock);
    close(held);
}

// How often a file is opened while an Image is made of it.
int opens_while_made(const std::string& file)
{
    const int watch = inotify_init1(IN_NONBLOCK);
    inotify_add_watch(watch, file.c_str(), IN_OPEN);
    { const Image img({0, 0}, file); }
    int opens = 0;
    alignas(inotify_event) char events[4096];
    for (ssize_t n; (n = read(watch, events, sizeof events)) > 0;) {
        for (char* at = events; at < events + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opens += (event->mask & IN_OPEN) != 0;
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    return opens;
}

// The checks and the toolkit's reader see the same bytes: the file is opened
// once, so a file that changes cannot show the reader other bytes. (Copies of
// the fixtures are watched, since other tests open the fixtures meanwhile.)
TEST(Image, ReadsTheFileOnce)
{
    const Scratch_folder files("image_test");
    for (const char* file : {"good.jpg", "good.gif", "gif_cut_in_data.gif", "jpeg_65_scans.jpg"}) {
        SCOPED_TRACE(file);
        const std::string copy = files / file;
        std::filesystem::copy_file(fixture(file), copy);
        EXPECT_EQ(opens_while_made(copy), 1);
    }
}

// ---- Nothing written, nothing left behind ----

// Nothing is written for the toolkit's readers, so a temporary folder that
// cannot be used stops no picture.
TEST(Image, ShowsPicturesWithoutWritingAnyFile)
{
    const std::string seen = said_in_a_child([] {
        setenv("TMPDIR", "/proc/self", 1);  // no folder can be made there
        return shown(Image({0, 0}, fixture("plasma.gif"))) + "; " + shown(Image({0, 0}, fixture("plasma.jpg")));
    });
    EXPECT_EQ(seen, "400 x 300; 400 x 300");
}

// What an Image of the file shows, or the exception it throws.
std::string shown_or_thrown(const std::string& file)
{
    try {
        return shown(Image({0, 0}, file));
    } catch (const std::system_error&) {
        return "system_error";
    }
}

int open_descriptors()
{
    const auto fds = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<int>(std::distance(begin(fds), end(fds)));
}

// Takes descriptors until only `n` are left to open.
void leave_descriptors_to_spare(int n)
{
    const rlimit descriptors{64, 64};
    setrlimit(RLIMIT_NOFILE, &descriptors);
    std::vector<int> taken;
    for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(fd);
    for (int i = 0; i < n; ++i) close(taken[taken.size() - 1 - static_cast<std::size_t>(i)]);
}

// A row of the tables below: how the process is limited, then what an Image
// of the file shows on FLTK 1.3 (FLTK 1.4 reads the bytes from memory, and
// shows the picture whatever the limits).
struct Limited {
    const char* name;
    std::function<void()> limit;
    std::string file;
    const char* on_fltk13;
};

void expect_within_limits(std::span<const Limited> rows)
{
    for (const Limited& k : rows) {
        SCOPED_TRACE(k.name);
        const std::string seen = said_in_a_child([&] {
            Graph_lib::Toolkit::backend();  // under Wayland it connects now, not within the limits
            k.limit();
            return shown_or_thrown(k.file);
        });
        EXPECT_EQ(seen, Test_toolkit::fltk_1_4 ? "400 x 300" : k.on_fltk13);
    }
}

void limit_file_size(rlim_t bytes)
{
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// FLTK 1.3's readers are handed the checked bytes as a memory file they open
// by name. Where none can be given, the Image throws: never an empty picture,
// never a signal that ends the program, never a wait on another process.
TEST(Image, UnderAFileSizeLimitThrowsSystemErrorOnFltk13)
{
    const Scratch_folder files("image_test");
    // A reader that stops at the end of the picture, long before the end of the file.
    const std::string trailing = files / "trailing_zeros.jpg";
    std::ofstream(trailing, std::ios::binary) << fixture_bytes("plasma.jpg") << std::string(16 << 20, '\0');
    const Limited rows[] = {
        {"a limit below the picture", [] { limit_file_size(16 << 10); }, fixture("plasma.gif"), "system_error"},
        {"a limit of 0", [] { limit_file_size(0); }, fixture("plasma.jpg"), "system_error"},
        {"a limit, and forks without exec in another thread meanwhile",
         [] {
             limit_file_size(16 << 10);
             std::thread([] {
                 for (;;) {
                     if (fork() == 0) {
                         prctl(PR_SET_PDEATHSIG, SIGKILL);
                         pause();
                     }
                     usleep(1000);
                 }
             }).detach();
         },
         trailing, "system_error"},
    };
    expect_within_limits(rows);
}

TEST(Image, WithoutADescriptorForTheMemoryFileThrowsSystemErrorOnFltk13)
{
#ifdef BLASTFIELD_SANITIZED
    GTEST_SKIP() << "the sanitizers check memory through a pipe of their own, which these rows leave no descriptor for";
#endif
    const Limited rows[] = {
        {"one descriptor to spare, for the file", [] { leave_descriptors_to_spare(1); }, fixture("plasma.gif"),
         "system_error"},
        {"two to spare: the file and the memory file, not its name", [] { leave_descriptors_to_spare(2); },
         fixture("plasma.gif"), "system_error"},
    };
    expect_within_limits(rows);
}

// Hides /proc from this process, in a mount namespace of its own (with a
// user namespace of its own when not root); whether it could.
bool hide_proc()
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
}

TEST(Image, WithoutProcThrowsSystemErrorOnFltk13)
{
    const std::string seen = said_in_a_child([] {
        Graph_lib::Toolkit::backend();
        if (!hide_proc()) return std::string("no mount namespace");
        return shown_or_thrown(fixture("plasma.gif"));
    });
    if (seen == "no mount namespace") GTEST_SKIP() << "this system lets the test make no mount namespace";
    EXPECT_EQ(seen, Test_toolkit::fltk_1_4 ? "400 x 300" : "system_error");
}

// A process killed while it decodes leaves nothing in its temporary folder.
TEST(Image, LeavesNothingBehindWhenKilledWhileDecoding)
{
    const Scratch_folder tmp("image_test");
    const pid_t child = fork();
    if (child == 0) {
        setenv("TMPDIR", tmp.path.c_str(), 1);
        for (;;) {
            const Image gif({0, 0}, fixture("plasma.gif"));
            const Image jpeg({0, 0}, fixture("plasma.jpg"));
        }
    }
    usleep(300'000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path));
}

// A reader that runs out of memory throws std::bad_alloc out of the
// constructor, and no descriptor it had stays open: of the memory file the
// reader is given on FLTK 1.3.
TEST(Image, AReaderOutOfMemoryThrowsAndLeavesNoDescriptorOpen)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    const std::string said = said_in_a_child([&] {
        // A toolkit built for Wayland connects to the compositor as it
        // picks its backend, which the image would have it do.
        Graph_lib::Toolkit::backend();
        const int before = open_descriptors();
        // Room for the checks and a reader, not for 8192 x 8192 pixels.
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t room = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE)) + (64u << 20);
        const rlimit memory{room, RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &memory);
        try {
            const Image img({0, 0}, fixture("jpeg_largest.jpg"));
            return std::string("no exception");
        } catch (const std::bad_alloc&) {
            return std::string(open_descriptors() == before ? "bad_alloc" : "bad_alloc, descriptors left open");
        }
    });
    EXPECT_EQ(said, "bad_alloc");
}

}  // namespace
