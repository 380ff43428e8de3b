// Image_file: opening without blocking, reading once, and handing the checked bytes to the toolkit.
#include "Image_file.h"

#include "Image_checks.h"
#include "Toolkit_compat.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Graph_lib {

Image_file::Image_file(const std::string& name) : name(name)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer; O_NOCTTY keeps
    // a terminal from becoming the program's. The descriptor itself is
    // checked, so nothing can replace the file between the check and the read.
    fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        fd = -1;
    }
}

Image_file::~Image_file()
{
    if (fd >= 0) close(fd);
}

// Reads to the end, whatever size the file claimed when it was opened.
std::optional<Image_file::Bytes> Image_file::contents()
{
    constexpr std::size_t chunk = 1 << 16;
    Bytes bytes;
    for (;;) {
        const std::size_t have = bytes.size();
        if (have > static_cast<std::size_t>(Image::max_file_bytes)) return std::nullopt;
        bytes.resize(have + chunk);
        const ssize_t n = read(fd, bytes.data() + have, chunk);
        if (n < 0 && errno != EINTR) return std::nullopt;
        bytes.resize(have + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n == 0) return bytes;
    }
}

Fl_Image* Image_file::decoded(Suffix::Encoding e)
{
    if (e != Suffix::jpg && e != Suffix::gif) return nullptr;
    const std::optional<Bytes> bytes = contents();
    if (!bytes) return new Bad_image(0, 0);
    if (e == Suffix::jpg)
        return jpeg_is_safe(*bytes) ? Toolkit::jpeg_from_memory(bytes->data(), bytes->size())
                                    : new Bad_image(0, 0);
    return gif_is_safe(*bytes) ? Toolkit::gif_from_memory(name.c_str(), bytes->data(), bytes->size())
                               : new Bad_image(0, 0);
}

}  // namespace Graph_lib
