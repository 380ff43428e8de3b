// Image_file: an image file opened without blocking, read once within limits, checked and decoded.
#pragma once

#include "Image.h"
#include "Platform.h"

#include <FL/Fl_Image.H>

#include <optional>
#include <string>
#include <vector>

namespace Graph_lib {

// A regular file opened for reading without blocking; a name that does not
// open, a directory, FIFO, device or socket is not open. Its bytes are read
// once, from the file opened here, and the checks (Image_checks) and the
// toolkit's reader both see those bytes, so a file that changes meanwhile
// cannot slip a second content past the checks. Owns the file; not copyable.
class Image_file {
public:
    using Bytes = std::vector<unsigned char>;

    explicit Image_file(const std::string& name);
    Image_file(const Image_file&) = delete;
    Image_file& operator=(const Image_file&) = delete;

    bool is_open() const { return file.is_open(); }

    // The toolkit image of the file read as the given kind: what the toolkit
    // decodes, or an empty image when the file is over Image::max_file_bytes,
    // cannot be read or fails the checks; nullptr for a kind with no reader.
    // Call once, on an open file.
    Fl_Image* decoded(Suffix::Encoding e);

private:
    Platform::Regular_file file;
    std::string name;

    std::optional<Bytes> contents();
};

}  // namespace Graph_lib
