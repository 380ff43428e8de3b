// Gif_maker: the picture's pixels, then the GIF blocks around their LZW codes.
#include "gif_maker.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <unordered_map>

namespace {

using Bytes = std::vector<unsigned char>;

// Codes packed least significant bit first into sub-blocks of 255 bytes.
class Code_writer {
public:
    explicit Code_writer(Bytes& out) : out(out) {}
    // Fewer than 8 bits wait between calls, so a code of at most 12 bits makes at most 19. Code
    // 256 at width 9 writes the byte 0x00 and leaves a single 1 bit; code 5 at width 9 then goes
    // in above it and gives the byte 0x0b.
    void put(int code, int width)
    {
        bits |= static_cast<unsigned long>(code) << count;
        for (count += width; count >= 8; count -= 8, bits >>= 8) byte(bits & 0xff);
    }
    void finish()
    {
        if (count > 0) byte(bits & 0xff);
        // An empty block must not be flushed: its length byte would be 0, which a reader takes for
        // the end of the sub-blocks.
        if (!block.empty()) flush();
        out.push_back(0);
    }

private:
    Bytes& out;
    Bytes block;
    unsigned long bits = 0;
    int count = 0;

    void byte(unsigned long b)
    {
        block.push_back(static_cast<unsigned char>(b));
        if (block.size() == 255) flush();
    }
    void flush()
    {
        out.push_back(static_cast<unsigned char>(block.size()));
        out.insert(out.end(), block.begin(), block.end());
        block.clear();
    }
};

// Plain LZW, with a clear code as the 12-bit table fills.
void compress(const Bytes& pixels, Bytes& out)
{
    constexpr int code_size = 8, clear = 1 << code_size, end = clear + 1;
    out.push_back(code_size);
    Code_writer codes(out);
    std::unordered_map<int, int> table;  // prefix code << 8 | pixel -> code
    int width = code_size + 1, next = end + 1;
    codes.put(clear, width);
    // Read before any test of the size, so the picture needs at least one pixel.
    int prefix = pixels[0];
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        // With pixels 5, 5, 5 the second pixel's key is new, so 5 is written and the pair becomes
        // code 258; the third pixel finds that key and only makes 258 the prefix.
        const int key = prefix << 8 | pixels[i];
        if (auto found = table.find(key); found != table.end()) {
            prefix = found->second;
            continue;
        }
        codes.put(prefix, width);
        table.emplace(key, next);
        // The decoder enters each string a code later, so it widens its
        // codes one code after this entry.
        if (next == 1 << width) ++width;
        // Code 4095 is the last that fits 12 bits, so the clear code still goes out at that width
        // before the restart at 9.
        if (++next == 4096) {
            codes.put(clear, width);
            table.clear();
            width = code_size + 1;
            next = end + 1;
        }
        prefix = pixels[i];
    }
    codes.put(prefix, width);
    codes.put(end, width);
    codes.finish();
}

// v must lie within 0 to 65535: 300 goes out as 0x2c, 0x01.
void little_endian(Bytes& out, int v)
{
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>(v >> 8));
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
                // Each channel adds a base-6 digit: levels 2, 3 and 2 make 2 * 36 + 3 * 6 + 2 =
                // 92, and the highest index is 215.
                index = index * 6 + static_cast<int>(std::clamp(2.5 + 2.5 * wave + noise(rng), 0.0, 5.0) + 0.5);
            }
            pixels[static_cast<std::size_t>(y) * width + x] = static_cast<unsigned char>(index);
        }
    Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
    little_endian(out, width);
    little_endian(out, height);
    out.insert(out.end(), {0xf7, 0, 0});  // a global table of 256 colours
    // Splits an index into the same digits: 92 gives the colour 102, 153, 102. Entries from 216 on
    // are black padding up to the 256 announced.
    for (int i = 0; i < 256; ++i)
        for (int level : {i / 36 % 6, i / 6 % 6, i % 6}) out.push_back(static_cast<unsigned char>(i < 216 ? level * 51 : 0));
    out.push_back(0x2c);
    for (int v : {0, 0, width, height}) little_endian(out, v);
    out.push_back(0);
    compress(pixels, out);
    out.push_back(0x3b);
    return out;
}
