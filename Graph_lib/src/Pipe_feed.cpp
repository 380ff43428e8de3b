// Pipe_feed: the pipe, its writer thread, and closing what readers leave open.
#include "Pipe_feed.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Graph_lib {

namespace {

[[noreturn]] void fail(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Writes the bytes until they are all written or nobody reads any more, then
// closes the pipe, which the reader sees as the end of the file. SIGPIPE is
// blocked in this thread only: a reader that stops early is no error.
void feed(int fd, std::span<const unsigned char> bytes)
{
    sigset_t broken_pipe;
    sigemptyset(&broken_pipe);
    sigaddset(&broken_pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR) break;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    close(fd);
}

// Whether descriptor fd reads from the pipe that `pipe` describes.
bool reads_pipe(int fd, const struct stat& pipe)
{
    struct stat st;
    return fstat(fd, &st) == 0 && st.st_dev == pipe.st_dev && st.st_ino == pipe.st_ino &&
           (fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY;
}

}  // namespace

Pipe_feed::Pipe_feed(std::span<const unsigned char> bytes)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) fail("no pipe for an image reader");
    // A larger pipe means fewer switches between writer and reader; where
    // the system refuses, the default size does.
    fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
    try {
        writer = std::thread(feed, ends[1], bytes);
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    read_end = ends[0];
    path = "/proc/self/fd/" + std::to_string(read_end);
}

// The writer stops once no descriptor reads the pipe; a reader that threw
// left its own open, so each is found by what it reads.
Pipe_feed::~Pipe_feed()
{
    struct stat pipe;
    const bool known = fstat(read_end, &pipe) == 0;
    if (DIR* fds = known ? opendir("/proc/self/fd") : nullptr) {
        while (const dirent* entry = readdir(fds)) {
            const int fd = std::atoi(entry->d_name);
            if (fd != read_end && fd != dirfd(fds) && entry->d_name[0] != '.' && reads_pipe(fd, pipe))
                close(fd);
        }
        closedir(fds);
    }
    close(read_end);
    writer.join();
}

}  // namespace Graph_lib
