// Gif_maker: the picture's pixels, then the GIF blocks around their LZW codes.
#include "gif_maker.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <unordered_map>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr int code_size = 8, clear = 1 << code_size, end = clear + 1;

// Plain LZW codes of the pixels, with a clear code as the 12-bit table fills,
// packed least significant bit first.
Bytes lzw_codes(const Bytes& pixels)
{
    Bytes packed;
    unsigned long bits = 0;
    int count = 0, width = code_size + 1, next = end + 1;
    const auto put = [&](int code) {
        bits |= static_cast<unsigned long>(code) << count;
        for (count += width; count >= 8; count -= 8, bits >>= 8) packed.push_back(static_cast<unsigned char>(bits));
    };
    std::unordered_map<int, int> table;  // prefix code << 8 | pixel -> code
    put(clear);
    int prefix = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const int key = prefix << 8 | pixels[i];
        if (auto found = table.find(key); found != table.end()) {
            prefix = found->second;
            continue;
        }
        put(prefix);
        table.emplace(key, next);
        // The decoder enters each string a code later, so it widens its
        // codes one code after this entry.
        if (next == 1 << width) ++width;
        if (++next == 4096) {
            put(clear);
            table.clear();
            width = code_size + 1;
            next = end + 1;
        }
        prefix = pixels[i];
    }
    put(prefix);
    put(end);
    if (count > 0) packed.push_back(static_cast<unsigned char>(bits));
    return packed;
}

}  // namespace

std::vector<unsigned char> make_photo_gif(int width, int height)
{
    Bytes pixels(static_cast<std::size_t>(width) * height);
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> noise(-0.08, 0.08);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int index = 0;
            for (int k = 0; k < 3; ++k) {
                const double wave = std::sin(x * (0.004 + 0.002 * k)) * std::cos(y * (0.003 + 0.001 * k));
                index = index * 6 + static_cast<int>(std::clamp(2.5 + 2.5 * wave + noise(rng), 0.0, 5.0) + 0.5);
            }
            pixels[static_cast<std::size_t>(y) * width + x] = static_cast<unsigned char>(index);
        }
    Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
    const auto little_endian = [&](int v) { for (int b : {v, v >> 8}) out.push_back(static_cast<unsigned char>(b)); };
    little_endian(width);
    little_endian(height);
    out.insert(out.end(), {0xf7, 0, 0});  // a global table of 256 colours
    for (int i = 0; i < 256; ++i)
        for (int level : {i / 36 % 6, i / 6 % 6, i % 6}) out.push_back(static_cast<unsigned char>(i < 216 ? level * 51 : 0));
    out.push_back(0x2c);
    for (int v : {0, 0, width, height}) little_endian(v);
    out.insert(out.end(), {0, code_size});
    // The codes in sub-blocks of up to 255 bytes, then the empty one.
    const Bytes codes = lzw_codes(pixels);
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, codes.size() - at);
        out.push_back(static_cast<unsigned char>(length));
        out.insert(out.end(), codes.data() + at, codes.data() + at + length);
    }
    out.insert(out.end(), {0, 0x3b});
    return out;
}
