// Jpeg_maker: JPEG files written coefficient by coefficient, for the decoder's costliest cases.
#pragma once

#include <vector>

using Jpeg_bytes = std::vector<unsigned char>;

// What every 8 x 8 block of every component holds.
enum class Block_content {
    flat,              // nothing: the cheapest blocks
    last_coefficient,  // only coefficient 63: the longest run of zeros before it
    dense,             // every coefficient 1 or -1 at random: about the most code a picture of
                       // the largest size can have within the largest file
};

// One scan: the components it covers and its spectral band (Ss to Se).
struct Scan {
    std::vector<int> components;
    int ss = 0, se = 63;
};

// A colour picture of width x height (three components, none subsampled),
// in one sequential scan, or in the scans given (progressive when they split
// the band).
struct Jpeg_recipe {
    int width = 0, height = 0;
    bool arithmetic = false;
    Block_content content = Block_content::flat;
    std::vector<Scan> scans;
};

Jpeg_bytes make_jpeg(const Jpeg_recipe& r);

// The picture with its last scan (header and data) appended `repeats` more
// times before the end, as a hostile file has it: the decoder only warns that
// the progression is odd, and decodes each copy.
Jpeg_bytes with_last_scan_repeated(Jpeg_bytes bytes, int repeats);

// An ordinary picture: a smooth pattern with some noise, as a photograph has,
// in one Huffman-coded scan at quality 90, the chroma halved both ways.
Jpeg_bytes make_photo_jpeg(int width, int height);
