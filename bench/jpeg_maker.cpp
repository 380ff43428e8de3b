// Jpeg_maker: libjpeg's transcoding interface fed made-up coefficients, and a plain photo-like picture.
#include "jpeg_maker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <random>

#include <jpeglib.h>

namespace {

// A compressor of an RGB picture at a quality, writing to memory, freed with the object.
struct Compressor {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // libjpeg allocates this buffer with malloc and stores its final address and length in
    // jpeg_finish_compress, so bytes() is valid only after that call.
    unsigned char* out = nullptr;
    unsigned long size = 0;

    Compressor(int width, int height, int quality)
    {
        // The error manager must be in place before jpeg_create_compress, which reports its own
        // failures through it.
        info.err = jpeg_std_error(&errors);
        // Any error is the bench's own: say it and stop, without unwinding through libjpeg.
        errors.error_exit = [](j_common_ptr i) { (*i->err->output_message)(i), std::abort(); };
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &out, &size);
        info.image_width = static_cast<JDIMENSION>(width);
        info.image_height = static_cast<JDIMENSION>(height);
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        // The defaults follow from in_color_space, so this comes after it; they halve the chroma
        // both ways, which make_jpeg overrides.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
    }
    ~Compressor()
    {
        jpeg_destroy_compress(&info);
        std::free(out);
    }
    Jpeg_bytes bytes() const { return {out, out + size}; }
};

void fill(JBLOCK& block, Block_content content, std::mt19937& rng)
{
    std::fill(block, block + DCTSIZE2, 0);
    if (content == Block_content::last_coefficient) block[63] = 1;
    // Relies on the enumerators' order: dense and everything after it get random coefficients.
    if (content < Block_content::dense) return;
    for (int k = 1; k < DCTSIZE2; ++k) {
        const unsigned bits = rng();
        // Bit 0 gives the sign and bit 1 the size: bits ending in binary 10 make -1 for dense, -3
        // for dense_refined.
        const int size = content == Block_content::dense ? 1 : 2 + (bits >> 1 & 1);
        block[k] = static_cast<JCOEF>(bits & 1 ? size : -size);
    }
}

}  // namespace

Jpeg_bytes with_last_scan_repeated(Jpeg_bytes bytes, int repeats)
{
    const unsigned char sos[] = {0xff, 0xda};
    // Entropy-coded data stuffs a zero after each 0xff, so this pair cannot match inside it. The
    // bytes must hold a scan and finish with the two-byte end marker, which is cut off here and
    // put back after the copies.
    auto last = std::find_end(bytes.begin(), bytes.end(), sos, sos + 2);
    const Jpeg_bytes scan(last, bytes.end() - 2);
    bytes.resize(bytes.size() - 2);
    for (int i = 0; i < repeats; ++i) bytes.insert(bytes.end(), scan.begin(), scan.end());
    bytes.insert(bytes.end(), {0xff, 0xd9});
    return bytes;
}

Jpeg_bytes make_jpeg(const Jpeg_recipe& r)
{
    Compressor c(r.width, r.height, 100);
    // With equal sampling all three components have the same size in blocks, so one wide and high
    // fits every plane.
    for (int i = 0; i < 3; ++i) c.info.comp_info[i].h_samp_factor = c.info.comp_info[i].v_samp_factor = 1;
    c.info.arith_code = r.arithmetic;
    c.info.optimize_coding = !r.arithmetic;
    std::vector<jpeg_scan_info> script;
    for (const Scan& s : r.scans) {
        jpeg_scan_info info{static_cast<int>(s.components.size()), {}, s.ss, s.se, s.ah, s.al};
        std::copy(s.components.begin(), s.components.end(), info.component_index);
        script.push_back(info);
    }
    if (!script.empty()) {
        // libjpeg keeps only this pointer, so script must stay alive and unchanged until the
        // picture is finished. Without a script it writes one sequential scan.
        c.info.scan_info = script.data();
        c.info.num_scans = static_cast<int>(script.size());
    }
    const auto common = reinterpret_cast<j_common_ptr>(&c.info);
    // Rounds up to whole blocks: a width of 17 gives 24 / 8 = 3.
    const JDIMENSION wide = (c.info.image_width + 7) / 8, high = (c.info.image_height + 7) / 8;
    jvirt_barray_ptr planes[3];
    for (jvirt_barray_ptr& p : planes) p = c.info.mem->request_virt_barray(common, JPOOL_IMAGE, TRUE, wide, high, 1);
    c.info.mem->realize_virt_arrays(common);
    std::mt19937 rng(2024);
    for (jvirt_barray_ptr p : planes)
        for (JDIMENSION y = 0; y < high; ++y) {
            JBLOCKARRAY row = c.info.mem->access_virt_barray(common, p, y, 1, TRUE);
            for (JDIMENSION x = 0; x < wide; ++x) fill(row[0][x], r.content, rng);
        }
    // This only sets up the writing; jpeg_finish_compress reads the planes and encodes them.
    jpeg_write_coefficients(&c.info, planes);
    jpeg_finish_compress(&c.info);
    return c.bytes();
}

Jpeg_bytes make_photo_jpeg(int width, int height)
{
    Compressor c(width, height, 90);
    jpeg_start_compress(&c.info, TRUE);
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> noise(-8, 8);
    std::vector<JSAMPLE> row(3 * static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 3; ++k) {
                const double wave = std::sin(x * (0.004 + 0.002 * k)) * std::cos(y * (0.003 + 0.001 * k));
                // The sum stays between 20 and 236 (128 ± 100 ± 8), so the clamp is only a guard
                // for the cast.
                row[3 * x + k] = static_cast<JSAMPLE>(std::clamp(128 + 100 * wave + noise(rng), 0.0, 255.0));
            }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&c.info, rows, 1);
    }
    jpeg_finish_compress(&c.info);
    return c.bytes();
}
