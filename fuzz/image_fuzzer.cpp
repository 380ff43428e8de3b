// Fuzzes Image with arbitrary file contents under each suffix the layer knows.
//
// The first byte of the input picks the file name (x.jpg, x.gif, x.bmp or x,
// without a suffix); the rest is written to that file in a scratch folder,
// and an Image is made from it and destroyed. Decoding needs no window.
#include "Image.h"

#include <FL/Fl.H>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

namespace {

std::string scratch_folder;

void remove_scratch_folder()
{
    std::error_code ignored;
    std::filesystem::remove_all(scratch_folder, ignored);
}

// The toolkit's readers report every broken file; the reports are expected.
void quiet(const char*, ...) {}

// The files live in a folder of their own, made once and removed at exit. Its
// name holds no dot, so the first dot of a file's path is its suffix's.
const std::string& folder()
{
    static const bool made = [] {
        char name[] = "/tmp/image_fuzzer-XXXXXX";
        if (!mkdtemp(name)) return false;
        scratch_folder = name;
        std::atexit(remove_scratch_folder);
        Fl::warning = quiet;
        Fl::error = quiet;
        return true;
    }();
    if (!made) {
        std::fprintf(stderr, "image_fuzzer: no scratch folder\n");
        std::abort();
    }
    return scratch_folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const names[] = {"x.jpg", "x.gif", "x.bmp", "x"};
    if (size == 0) return 0;
    const std::string name = folder() + "/" + names[data[0] % 4];
    {
        std::ofstream file(name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    Graph_lib::Image image(Graph_lib::Point{0, 0}, name, Graph_lib::Suffix::none);
    return 0;
}
