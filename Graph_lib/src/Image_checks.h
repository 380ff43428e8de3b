// Image_checks: whether the toolkit's readers can be given a GIF or JPEG file's bytes.
#pragma once

#include <optional>
#include <span>

namespace Graph_lib {

using Byte_span = std::span<const unsigned char>;

// Whether both toolkit versions' GIF readers decode these bytes into the same
// whole picture of at most Image::max_pixels pixels: every pixel written, no
// colour beyond the picture's, and no work beyond that many pixels. Anything
// the walk does not fully understand is refused.
bool gif_is_safe(Byte_span bytes);

// What decoding a JPEG costs, as the checks count it.
struct Jpeg_cost {
    long long pixels = 0;  // the frame's width times its height, as libjpeg reads them
    int scans = 0;         // the scans the decoder reads before the picture ends
    long long work = 0;    // the decoder's work, in the units of Image::max_jpeg_work
};

// The cost of decoding these bytes as a JPEG, read with the libjpeg the
// toolkit's reader uses; nullopt for a file the walk does not fully
// understand: a missing start, a short or overlong segment, bytes between
// segments, a second frame, a frame or marker the decoder does not take.
std::optional<Jpeg_cost> jpeg_cost(Byte_span bytes);

// Whether the cost is known and within Image's pixel, scan and work limits.
bool jpeg_is_safe(Byte_span bytes);

}  // namespace Graph_lib
