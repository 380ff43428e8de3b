// Fuzzes Image with arbitrary file contents under each suffix the layer knows,
// and holds what the image checks accept against readings of their own.
//
// The first byte of the input picks the file name (x.jpg, x.gif, x.bmp or x,
// without a suffix); the rest is written to that file in a scratch folder,
// and an Image is made from it. For bytes the checks accept, the picture the
// toolkit decoded must be within the pixel limit, libjpeg's own count of a
// JPEG's scans within the scan limit, and the picture is painted off-screen:
// under valgrind (tests' image_corpus_valgrind, and scripts/fuzz on the corpus
// it grew) a pixel the readers left unwritten is then found.
#include "Image.h"
#include "Image_checks.h"
#include "Jpeg_errors.h"

#include <FL/Fl.H>
#include <FL/Fl_Image_Surface.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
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

[[noreturn]] void finding(const char* what)
{
    std::fprintf(stderr, "image_fuzzer: the checks accepted a file whose %s\n", what);
    std::abort();
}

// ---- libjpeg's own count of the scans ----

// The scans libjpeg reads, decoding in buffered-image mode, which stops at
// each scan; -1 when it fails. libjpeg reports errors by a long jump back
// here, so this function holds no object with a destructor.
int scans_libjpeg_reads(std::span<const unsigned char> bytes)
{
    jpeg_decompress_struct info{};
    Graph_lib::Jpeg_errors errors;
    info.err = errors.install();
    volatile int scans = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return -1;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.buffered_image = TRUE;
    jpeg_start_decompress(&info);
    for (int status = JPEG_REACHED_SOS; status != JPEG_REACHED_EOI && status != JPEG_SUSPENDED;
         status = jpeg_consume_input(&info))
        scans = scans + (status == JPEG_REACHED_SOS);
    jpeg_destroy_decompress(&info);
    return scans;
}

// ---- What the checks accept ----

// Small enough to decode a second time and to paint at every input.
constexpr long long checked_closely = 1 << 20;

void paint(const Graph_lib::Image& image)
{
    static const bool display = [] {
        fl_open_display();
        return fl_display != nullptr;
    }();
    if (!display) return;
    Fl_Surface_Device* previous = Fl_Surface_Device::surface();
    {
        Fl_Image_Surface surface(64, 64);
        surface.set_current();
        // FLTK 1.3 leaves a new surface's colour unset; the shape keeps and
        // restores the current one.
        fl_color(FL_BLACK);
        image.draw();
    }
    previous->set_current();
}

void hold_to_the_limits(const Graph_lib::Image& image, std::span<const unsigned char> bytes, bool jpeg)
{
    const Fl_Image& picture = image.picture_image();
    const long long pixels = 1LL * picture.w() * picture.h();
    if (pixels > Graph_lib::Image::max_pixels) finding("picture is over the pixel limit");
    if (pixels > checked_closely) return;
    if (jpeg && scans_libjpeg_reads(bytes) > Graph_lib::Image::max_jpeg_scans)
        finding("scans, as libjpeg reads them, are over the scan limit");
    paint(image);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const names[] = {"x.jpg", "x.gif", "x.bmp", "x"};
    if (size == 0) return 0;
    const std::string name = folder() + "/" + names[data[0] % 4];
    const std::span<const unsigned char> bytes(data + 1, size - 1);
    {
        std::ofstream file(name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const Graph_lib::Image image(Graph_lib::Point{0, 0}, name, Graph_lib::Suffix::none);
    const bool jpeg = data[0] % 4 == 0;
    const bool gif = data[0] % 4 == 1;
    if ((jpeg && Graph_lib::jpeg_is_safe(bytes)) || (gif && Graph_lib::gif_is_safe(bytes)))
        hold_to_the_limits(image, bytes, jpeg);
    return 0;
}
