// Jpeg_maker: JPEG files written coefficient by coefficient, for the decoder's costliest cases.
#pragma once

#include <vector>

using Jpeg_bytes = std::vector<unsigned char>;

// What every 8 x 8 block of every component holds.
enum class Block_content {
    flat,              // nothing: the cheapest blocks
    last_coefficient,  // only coefficient 63: the longest run of zeros before it
    dense,             // every coefficient ±1 at random: about the most code a picture of
                       // the largest size can have within the largest file
    dense_refined,     // every coefficient ±2 or ±3 at random: with a point transform of 1,
                       // each takes a random correction bit in a refinement
};

// One scan: its components, spectral band (Ss to Se) and bits (Ah, Al).
struct Scan {
    std::vector<int> components;
    int ss = 0, se = 63, ah = 0, al = 0;
};

// A colour picture of width x height (three components, none subsampled), in
// one sequential scan or the progressive scans given.
struct Jpeg_recipe {
    int width = 0, height = 0;
    bool arithmetic = false;
    Block_content content = Block_content::flat;
    std::vector<Scan> scans;
};

Jpeg_bytes make_jpeg(const Jpeg_recipe& r);

// The picture with its last scan (header and data) `repeats` more times, as a
// hostile file has it: the decoder only warns, and decodes each copy.
Jpeg_bytes with_last_scan_repeated(Jpeg_bytes bytes, int repeats);

// An ordinary picture: a smooth pattern with some noise, as a photograph has,
// in one Huffman-coded scan at quality 90, the chroma halved both ways.
Jpeg_bytes make_photo_jpeg(int width, int height);
