// make_icon_file: a build tool that packs the game's PNG icons into a Windows
// icon file (.ico) for the program's resources, each PNG kept as it is.
// Usage: make_icon_file ICON.ico PNG...
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

int fail(const std::string& why)
{
    std::cerr << "make_icon_file: " << why << '\n';
    return 1;
}

// A PNG's bytes and its side in pixels, read from its header chunk.
struct Png {
    Bytes bytes;
    std::uint32_t side = 0;
};

std::uint32_t big_endian(const Bytes& b, std::size_t at)
{
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// Nothing when the file is not a square PNG of 1 to 256 pixels a side.
bool read_png(const char* name, Png& png)
{
    std::ifstream in(name, std::ios::binary);
    png.bytes.assign(std::istreambuf_iterator<char>(in), {});
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.bytes.size() < 24 || !std::equal(signature.begin(), signature.end(), png.bytes.begin()))
        return false;
    png.side = big_endian(png.bytes, 16);
    return png.side == big_endian(png.bytes, 20) && png.side >= 1 && png.side <= 256;
}

void put16(std::ostream& out, unsigned v)
{
    out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8 & 0xff));
}

void put32(std::ostream& out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// The icon file: a header, one directory entry per picture, then the pictures.
void write_icon(std::ostream& out, const std::vector<Png>& pngs)
{
    put16(out, 0);
    put16(out, 1);  // an icon, not a cursor
    put16(out, static_cast<unsigned>(pngs.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pngs.size());
    for (const Png& png : pngs) {
        const char side = static_cast<char>(png.side == 256 ? 0 : png.side);  // 0 stands for 256
        out.put(side).put(side).put(0).put(0);  // no palette
        put16(out, 1);   // colour planes
        put16(out, 32);  // bits per pixel
        put32(out, static_cast<std::uint32_t>(png.bytes.size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(png.bytes.size());
    }
    for (const Png& png : pngs) out.write(reinterpret_cast<const char*>(png.bytes.data()),
                                          static_cast<std::streamsize>(png.bytes.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return fail("usage: make_icon_file ICON.ico PNG...");
    std::vector<Png> pngs(static_cast<std::size_t>(argc - 2));
    for (int i = 2; i < argc; ++i)
        if (!read_png(argv[i], pngs[static_cast<std::size_t>(i - 2)]))
            return fail(std::string(argv[i]) + " is not a square PNG of at most 256 pixels a side");
    std::ofstream out(argv[1], std::ios::binary);
    write_icon(out, pngs);
    if (!out) return fail(std::string("cannot write ") + argv[1]);
}
