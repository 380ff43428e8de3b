// Named_bytes: the sealed memory file, the pipe and its writer, and closing what readers leave open.
#include "Named_bytes.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Graph_lib {

namespace {

[[noreturn]] void fail(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Writes the bytes until all are written or the descriptor takes no more.
bool write_all(int fd, std::span<const unsigned char> bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR) return false;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    return true;
}

// Whether a file of this many bytes may be written: a larger one would end
// the program with SIGXFSZ.
bool within_file_size_limit(std::size_t size)
{
    rlimit limit{};
    return getrlimit(RLIMIT_FSIZE, &limit) == 0 &&
           (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= size);
}

// The pipe's writer. SIGPIPE is blocked in this thread only: a reader that
// stops early is no error. Closing the pipe is the reader's end of file.
void feed(int fd, std::span<const unsigned char> bytes)
{
    sigset_t broken_pipe;
    sigemptyset(&broken_pipe);
    sigaddset(&broken_pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);
    write_all(fd, bytes);
    close(fd);
}

// Whether descriptor d reads the file that `file` describes.
bool reads(int d, const struct stat& file)
{
    struct stat st;
    return fstat(d, &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino &&
           (fcntl(d, F_GETFL) & O_ACCMODE) == O_RDONLY;
}

}  // namespace

Named_bytes::Named_bytes(std::span<const unsigned char> bytes)
{
    if (!hold_in_memory(bytes)) feed_through_pipe(bytes);
    path = "/proc/self/fd/" + std::to_string(fd);
}

// Sealed, so that not even this process can change what the reader reads.
bool Named_bytes::hold_in_memory(std::span<const unsigned char> bytes)
{
    if (!within_file_size_limit(bytes.size())) return false;
    fd = memfd_create("graph_lib-image", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd >= 0 && write_all(fd, bytes) &&
        fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) == 0)
        return true;
    if (fd >= 0) close(fd);
    fd = -1;
    return false;
}

void Named_bytes::feed_through_pipe(std::span<const unsigned char> bytes)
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
    fd = ends[0];
}

// A pipe's writer stops once no descriptor reads the pipe; a reader that
// threw left its own open, so each is found by what it reads.
Named_bytes::~Named_bytes()
{
    struct stat file;
    const bool known = fstat(fd, &file) == 0;
    if (DIR* fds = known ? opendir("/proc/self/fd") : nullptr) {
        while (const dirent* entry = readdir(fds)) {
            const int d = std::atoi(entry->d_name);
            if (entry->d_name[0] != '.' && d != fd && d != dirfd(fds) && reads(d, file)) close(d);
        }
        closedir(fds);
    }
    close(fd);
    if (writer.joinable()) writer.join();
}

}  // namespace Graph_lib
