// Platform_posix: regular files and sealed memory files, on POSIX.
#include "Platform.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Graph_lib::Platform {

namespace {

[[noreturn]] void fail(int error, const char* what)
{
    throw std::system_error(error, std::generic_category(), what);
}

// Writes all the bytes, retrying interrupted and partial writes; the error, or 0.
int write_all(int fd, std::span<const unsigned char> bytes)
{
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR) return errno;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Writing past the file size limit would end the program with SIGXFSZ.
bool within_file_size_limit(std::size_t size)
{
    rlimit limit{};
    return getrlimit(RLIMIT_FSIZE, &limit) == 0 && (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= size);
}

// Whether descriptor d reads the file that `file` describes.
bool reads(int d, const struct stat& file)
{
    struct stat st;
    return fstat(d, &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino &&
           (fcntl(d, F_GETFL) & O_ACCMODE) == O_RDONLY;
}

}  // namespace

// ---- Regular_file ----

// Without O_NONBLOCK, opening a FIFO waits for a writer; O_NOCTTY keeps a
// terminal from becoming the program's.
Regular_file::Regular_file(const std::string& name)
{
    const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (fd < 0) return;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return;
    }
    handle = fd;
}

Regular_file::~Regular_file()
{
    if (is_open()) close(static_cast<int>(handle));
}

std::optional<std::size_t> Regular_file::read(std::span<unsigned char> into)
{
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(handle), into.data(), into.size());
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) return std::nullopt;
    }
}

// ---- Memory_file ----

// Sealed, so that not even this process can change what the reader reads.
// The name is opened once here, so that a missing /proc or a full descriptor
// table is an error now, not a reader that quietly reads nothing.
Memory_file::Memory_file(const char* label, std::span<const unsigned char> bytes)
{
    if (!within_file_size_limit(bytes.size())) fail(EFBIG, "the file size limit is below the memory file's bytes");
    fd = memfd_create(label, MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0) fail(errno, "no memory file");
    int error = write_all(fd, bytes);
    if (!error && fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
        error = errno;
    path = "/proc/self/fd/" + std::to_string(fd);
    const int opened = error ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (!error && opened < 0) error = errno;
    if (opened >= 0) close(opened);
    if (error) {
        close(fd);
        fail(error, "the memory file cannot be opened by name");
    }
}

Memory_file::~Memory_file()
{
    close(fd);
}

void Memory_file::close_readers() const
{
    struct stat file;
    if (fstat(fd, &file) != 0) return;
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return;
    while (const dirent* entry = readdir(fds)) {
        const int d = std::atoi(entry->d_name);
        if (entry->d_name[0] != '.' && d != fd && d != dirfd(fds) && reads(d, file)) close(d);
    }
    closedir(fds);
}

}  // namespace Graph_lib::Platform
