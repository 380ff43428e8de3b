// Gif_maker: an ordinary 256-colour GIF, LZW-compressed as encoders do, for the benchmarks.
#pragma once

#include <vector>

// A photograph-like picture (a smooth pattern with some noise) of
// width x height in a 6 x 6 x 6 colour cube, with the usual 12-bit LZW codes.
std::vector<unsigned char> make_photo_gif(int width, int height);
