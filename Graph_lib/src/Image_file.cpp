// Image_file: reading once within the limit, and handing the checked bytes to the toolkit.
#include "Image_file.h"

#include "Image_checks.h"
#include "Toolkit_compat.h"

namespace Graph_lib {

Image_file::Image_file(const std::string& name) : file(name), name(name) {}

// Reads to the end, whatever size the file claimed when it was opened.
std::optional<Image_file::Bytes> Image_file::contents()
{
    constexpr std::size_t chunk = 1 << 16;
    Bytes bytes;
    for (;;) {
        const std::size_t have = bytes.size();
        if (have > static_cast<std::size_t>(Image::max_file_bytes)) return std::nullopt;
        bytes.resize(have + chunk);
        const std::optional<std::size_t> n = file.read({bytes.data() + have, chunk});
        if (!n) return std::nullopt;
        bytes.resize(have + *n);
        if (*n == 0) return bytes;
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
