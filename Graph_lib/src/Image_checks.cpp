// Image_checks: the GIF walk and its LZW table, and the JPEG walk with libjpeg's reading of the header.
//
// ---- Bytes in memory ----
// ---- GIF: the blocks before the first picture ----
// ---- GIF: the picture's codes ----
// ---- JPEG: libjpeg's reading of the header ----
// ---- JPEG: the walk through the segments and scans ----
//
// Why the toolkit's readers are not simply handed any file:
// - The GIF readers loop for ever when the file ends before the first
//   picture, overrun their buffer on a picture of width or height 0, overflow
//   their stack on LZW codes that make a table entry its own prefix, and leave
//   pixels unwritten, which are then painted, when the data stops short or an
//   interlaced picture is 2 to 4 rows high. FLTK 1.3's also paints memory it
//   never wrote for a transparent colour beyond the colours the LZW codes
//   can name, for one made transparent by an earlier control extension than
//   the last, and without a colour table when the screen announces more
//   colours than the codes can name.
// - Both readers compute a picture's size in int, so a huge declared size
//   wraps and libjpeg writes rows past the buffer; short of that they throw
//   std::bad_alloc or take minutes.
// - The JPEG decoder passes over the whole picture for each scan, and an
//   arithmetic-coded scan or a Huffman refinement costs for every coefficient
//   it covers, however few bytes it has; so a tiny file can keep it busy for
//   minutes.
// - The toolkit's JPEG reader asks libjpeg for RGB, which libjpeg refuses to
//   make of CMYK, YCCK or other colour spaces, after the header: the reader
//   then shows nothing and reports the file again at each painting.
// Each check fails closed: whatever the walk does not fully understand is
// refused, never passed on as harmless.
#include "Image_checks.h"

#include "Image.h"
#include "Jpeg_errors.h"

#include <jerror.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>


namespace Graph_lib {

namespace {

// ---- Bytes in memory ----

// Reads a byte string front to back; past its end nothing is read.
class Byte_reader {
public:
    explicit Byte_reader(Byte_span bytes) : bytes(bytes) {}

    // The next byte, or -1 at the end.
    int get() { return at < bytes.size() ? bytes[at++] : -1; }
    bool read(unsigned char* out, std::size_t n)
    {
        if (bytes.size() - at < n) return false;
        std::memcpy(out, bytes.data() + at, n);
        at += n;
        return true;
    }
    bool skip(std::size_t n)
    {
        if (bytes.size() - at < n) return false;
        at += n;
        return true;
    }
    // What is left to read.
    Byte_span rest() const { return bytes.subspan(at); }

private:
    Byte_span bytes;
    std::size_t at = 0;
};

bool sane_size(long long w, long long h)
{
    return w > 0 && h > 0 && w * h <= Image::max_pixels;
}

// ---- GIF: the blocks before the first picture ----

int little_endian(const unsigned char* b)
{
    return b[0] | b[1] << 8;
}

// The number of colours a table's flags announce, 0 for no table.
int table_colors(unsigned char flags)
{
    return flags & 0x80 ? 2 << (flags & 7) : 0;
}

bool skip_color_table(Byte_reader& in, unsigned char flags)
{
    return in.skip(3 * static_cast<std::size_t>(table_colors(flags)));
}

// Skips data sub-blocks up to and including the empty one that ends them.
bool skip_sub_blocks(Byte_reader& in)
{
    for (int length = in.get(); length != 0; length = in.get())
        if (length < 0 || !in.skip(static_cast<std::size_t>(length))) return false;
    return true;
}

// What the graphic control extensions before the picture say, as each reader
// takes them: FLTK 1.4 obeys the last one, FLTK 1.3 takes the last one's
// colour but keeps the transparency once any extension has set it.
struct Transparency {
    bool any_set = false;
    bool last_set = false;
    int color = -1;

    bool readers_agree() const { return any_set == last_set; }
};

// Reads an extension, from its label to the empty block that ends it. A
// graphic control extension must have its one block of 4 bytes, the only
// form the readers take.
bool read_extension(Byte_reader& in, Transparency& t)
{
    const int label = in.get();
    if (label != 0xf9) return label >= 0 && skip_sub_blocks(in);
    unsigned char control[6];  // length, flags, delay (2 bytes), colour, end
    if (!in.read(control, 6) || control[0] != 4 || control[5] != 0) return false;
    t.any_set = t.any_set || (control[1] & 1);
    t.last_set = control[1] & 1;
    t.color = control[4];
    return true;
}

// The toolkit's readers skip the rows of an interlaced picture 2 to 4 rows
// high that come after the first pass, so they leave those rows unwritten.
bool rows_all_written(int height, unsigned char flags)
{
    return !(flags & 0x40) || height == 1 || height > 4;
}

// ---- GIF: the picture's codes ----

// The LZW table as the readers keep it, holding each entry's length rather
// than its pixels, so that the pixels a code stream makes are counted without
// decoding it. Once the table is full the toolkit's versions part ways on
// entry 4095: 1.4 keeps it, 1.3 rewrites it after every code and reads code
// 4095 as the entry yet to come. Both counts are kept: the smaller finds a
// picture left unfinished, the larger bounds the work.
//
// Refused, as a correct decoder refuses them or the toolkit's reader cannot
// survive them: a literal beyond the picture's colours or a code not yet in
// the table (its entries then chain through garbage), and three 4095 codes in
// a row (once full, 1.3 rewrites entry 4095 with each code, so it becomes its
// own prefix).
class Lzw_table {
public:
    Lzw_table(int code_size, int colors) : code_size(code_size), clear(1 << code_size)
    {
        std::fill(length, length + colors, std::uint16_t{1});
        reset();
    }

    int width() const { return code_width; }
    int end_code() const { return clear + 1; }
    // Whether the codes so far fill a picture of this many pixels, and
    // within Image::max_pixels whichever version counts.
    bool whole(long long pixels) const { return fewest >= pixels && most <= Image::max_pixels; }

    // Takes a code other than the end code; false to refuse the picture.
    bool take(int code)
    {
        if (code > newest) return false;
        // A code names a colour, an entry or the entry yet to come, which is
        // the previous code's string and its first pixel. The clear code, the
        // end code and the colours beyond the picture's have no length.
        const int kept = code < next ? length[code] : length[previous] + 1;
        if (kept == 0) {
            if (code != clear) return false;
            reset();
            return true;
        }
        int as_13 = kept;
        if (code == 4095 && full()) {
            if (previous == 4095 && before == 4095) return false;
            as_13 = length_13(previous) + 1;
        }
        fewest += std::min(kept, as_13);
        most += std::max(kept, as_13);
        if (previous >= 0) enter();
        before = previous;
        previous = code;
        newest = next;
        return true;
    }

    long long fewest = 0;  // pixels made, by the version that makes fewer
    long long most = 0;    // and by the one that makes more

private:
    int code_size;
    int clear;
    int code_width = 0;
    int next = 0;       // the entry the next string goes to; 4096 once full
    int newest = 0;     // the highest code allowed: next, or below it after a clear code
    int milestone = 0;  // the next entry that widens the codes, or 4096, where the table is full
    int previous = -1;  // the code before, -1 after a clear code
    int before = -1;    // and the one before that
    std::uint16_t length[4096] = {};  // at most 4097; 0 for an unknown code
    int length_4095_13 = 0;           // entry 4095 as 1.3 has rewritten it

    void reset()
    {
        code_width = code_size + 1;
        milestone = 1 << code_width;
        next = clear + 2;
        newest = next - 1;
        previous = before = -1;
    }
    bool full() const { return next == 4096; }
    int length_13(int code) const { return code == 4095 && full() ? length_4095_13 : length[code]; }

    // Enters the previous code's string and the new code's first pixel; a
    // full table changes only 1.3's entry 4095.
    void enter()
    {
        if (full()) {
            length_4095_13 = length_13(previous) + 1;
            return;
        }
        length[next] = static_cast<std::uint16_t>(length[previous] + 1);
        if (++next == milestone) pass_milestone();
    }
    // The codes widen as the table needs it, up to 12 bits; then it fills.
    void pass_milestone()
    {
        if (full()) {
            length_4095_13 = length[4095];
            return;
        }
        ++code_width;
        milestone = code_width < 12 ? 1 << code_width : 4096;
    }
};

// Walks the picture's data sub-blocks, from the first one's length, as the
// readers take them: codes least significant bit first, each read only when
// the byte holding the bit after it is there too, since the readers fetch
// that byte with it. Refused besides what Lzw_table refuses: data that starts
// with an empty block (the readers take its end as data); data that ends, by
// the file ending or early, before the picture is full, since the readers
// then leave pixels unwritten; and data that makes more than max_pixels
// pixels, which the readers would paint over the picture again and again.
bool lzw_codes_are_safe(Byte_span data, int code_size, int colors, long long pixels)
{
    if (data.empty() || data[0] == 0) return false;
    Lzw_table table(code_size, colors);
    std::uint64_t buffer = 0;  // bits not yet taken, the next code's lowest
    int bits = 0;
    for (std::size_t at = 0; at < data.size();) {
        const std::size_t length = data[at++];
        if (length == 0) return table.whole(pixels);
        if (data.size() - at < length) return false;
        for (const unsigned char *next = &data[at], *const end = next + length; next != end;) {
            // Whole bytes while they fit, then every code that has the bit after it.
            for (; bits <= 56 && next != end; bits += 8) buffer |= std::uint64_t{*next++} << bits;
            for (int width = table.width(); bits > width; width = table.width()) {
                const int code = static_cast<int>(buffer & ((1u << width) - 1));
                buffer >>= width;
                bits -= width;
                if (code == table.end_code()) return table.whole(pixels);
                if (!table.take(code)) return false;
            }
        }
        // Checked once a block, which adds at most a few million pixels.
        if (table.most > Image::max_pixels) return false;
        at += length;
    }
    return false;
}

// ---- JPEG: libjpeg's reading of the header ----

// The frame as libjpeg reads it up to the first scan, where the walk takes over.
struct Jpeg_frame {
    long long width = 0;
    long long height = 0;
    bool arithmetic = false;
    bool progressive = false;
    // Whether the decoder keeps every block's coefficients for the whole
    // picture, as it does for several scans; else it decodes one MCU at a time.
    bool buffered = false;
    std::size_t first_scan_data = 0;  // where the first scan's coded data starts
    long long mcus = 0;               // the MCUs of a scan of several components
    int components = 0;
    int id[MAX_COMPONENTS] = {};
    long long blocks[MAX_COMPONENTS] = {};  // each component's 8 x 8 blocks
    int blocks_in_mcu[MAX_COMPONENTS] = {};

    // The index of the component with this id; -1 for none.
    int index_of(int component_id) const
    {
        for (int i = 0; i < components; ++i)
            if (id[i] == component_id) return i;
        return -1;
    }
};

void take_frame(const jpeg_decompress_struct& info, std::size_t size, Jpeg_frame& frame)
{
    frame.width = info.image_width;
    frame.height = info.image_height;
    frame.arithmetic = info.arith_code;
    frame.progressive = info.progressive_mode;
    frame.buffered = info.progressive_mode || info.comps_in_scan < info.num_components;
    frame.first_scan_data = size - info.src->bytes_in_buffer;
    const auto mcus_across = [](long long pixels, int samples) { return (pixels + 8 * samples - 1) / (8 * samples); };
    frame.mcus = mcus_across(frame.width, info.max_h_samp_factor) * mcus_across(frame.height, info.max_v_samp_factor);
    frame.components = info.num_components;
    for (int i = 0; i < info.num_components; ++i) {
        const jpeg_component_info& c = info.comp_info[i];
        frame.id[i] = c.component_id;
        frame.blocks[i] = static_cast<long long>(c.width_in_blocks) * c.height_in_blocks;
        frame.blocks_in_mcu[i] = c.h_samp_factor * c.v_samp_factor;
    }
}

// The header read by libjpeg itself, so that the size checked is the size the
// decoder will use; then the decoder made ready as the toolkit's reader makes
// it (RGB out), which refuses what that reader cannot show. A picture of
// several scans is made ready in buffered mode, which stops before its data
// (else libjpeg would decode every scan here) and only reserves its
// coefficients' memory. libjpeg reports errors by a long jump back here, so
// this function holds no object with a destructor.
bool read_frame(Byte_span bytes, Jpeg_frame& frame)
{
    jpeg_decompress_struct info{};
    Jpeg_errors errors;
    info.err = errors.install();
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        if (errors.msg_code == JERR_OUT_OF_MEMORY) throw std::bad_alloc();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    const bool read = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    if (read) {
        take_frame(info, bytes.size(), frame);
        info.out_color_space = JCS_RGB;
        info.buffered_image = frame.buffered;
        jpeg_start_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    return read;
}

// ---- JPEG: the walk through the segments and scans ----

// The decoder's work, in steps of its inner loops (a table look-up, a test
// and a store: a few instructions), read off libjpeg-turbo's decoder, which
// the toolkit's reader uses. For each scan:
// - each MCU: jdcoefct.c (consume_data, decompress_onepass) sets up its
//   blocks and calls the entropy decoder, which checks for a restart and for
//   missing data and loads and saves its state: 16; each block in it, 4.
// - each cache line of coefficients: after several scans (buffered) the
//   coefficients live in a buffer of the whole picture, 128 bytes (two lines)
//   a block, far beyond any cache, so a line a scan writes into comes from
//   memory and goes back: 32. A DC scan writes one line a block, an AC scan
//   up to two; under Huffman coding only where it decodes a coefficient,
//   which takes at least a bit of code, while the arithmetic decoder may
//   decide on coefficients without any. A refinement also reads both lines
//   of every block, to find the coefficients already there: 16 each;
// - Huffman (jdhuff.c decode_mcu, jdphuff.c): a sequential block is zeroed
//   and takes a DC symbol, as a block of a first DC scan does
//   (decode_mcu_DC_first): 8; a DC refinement takes a bit (decode_mcu_DC_refine):
//   2; a first AC scan does nothing more for a block in an end-of-band run
//   (decode_mcu_AC_first), but a refinement walks every coefficient of its
//   band in every block, zero or not, in a run or not (decode_mcu_AC_refine):
//   1 a coefficient. A byte of sequential code holds up to four
//   coefficients of about five steps, or eight shorter symbols, which
//   decode_mcu_fast takes from a buffer it refills 64 bits at a time: 24. A
//   progressive scan takes each symbol and extra bits through jdhuff.h's
//   checked macros (CHECK_BIT_BUFFER, jpeg_fill_bit_buffer byte by byte) and
//   saves its state after every block, and a refinement takes up to eight
//   correction bits a byte, each a bit and two branches on it: 56;
// - arithmetic (jdarith.c): a decision (arith_decode) is 8. A scan decides
//   at least once per block and, for as long as a block has not ended, once
//   per coefficient of its band, however few bytes it has, since the decoder
//   then feeds itself zeros; a refinement first walks back over its band
//   (finding EOBx). A byte of code makes up to 64 decisions.
// The output pass (inverse DCT, upsampling, colour conversion, and block
// smoothing after several scans) runs once per picture whatever its scans:
// the pixel limit bounds it, so the work counts only scans.
constexpr long long mcu_work = 16;
constexpr long long block_work = 4;
constexpr long long line_work = 32;
constexpr long long line_read_work = 16;
constexpr long long huffman_dc_symbol = 8;
constexpr long long huffman_dc_refinement = 2;
constexpr long long refinement_coefficient = 1;
constexpr long long huffman_byte_work = 24;
constexpr long long huffman_progressive_byte_work = 56;
constexpr long long arithmetic_decision = 8;
constexpr long long arithmetic_byte_work = 64 * arithmetic_decision;

constexpr int end_of_data = -1;  // no more bytes, where the decoder ends the picture
constexpr int not_a_marker = -2;

// The marker at `at` (moved past it), fill bytes before it skipped. Anything
// but 0xff there is a byte between segments, which the decoder would discard.
int marker_at(Byte_span b, std::size_t& at)
{
    if (at == b.size()) return end_of_data;
    if (b[at] != 0xff) return not_a_marker;
    while (at < b.size() && b[at] == 0xff) ++at;
    if (at == b.size()) return end_of_data;
    const int marker = b[at++];
    return marker == 0 ? not_a_marker : marker;
}

// Markers that may stand inside a scan's coded data, as the decoder reads it:
// a stuffed 0xff (0x00), the restarts and TEM.
bool inside_coded_data(int marker)
{
    return marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

// Where the coded data from `at` ends: at the 0xff of the next marker that
// ends it, or at the end of the bytes.
std::size_t coded_data_end(Byte_span b, std::size_t at)
{
    for (;;) {
        const void* ff = std::memchr(b.data() + at, 0xff, b.size() - at);
        if (!ff) return b.size();
        const std::size_t first = static_cast<const unsigned char*>(ff) - b.data();
        std::size_t next = first + 1;
        while (next < b.size() && b[next] == 0xff) ++next;
        if (next == b.size() || !inside_coded_data(b[next])) return first;
        at = next + 1;
    }
}

// Moves past a segment's length and body; false when the length is below 2 or
// runs past the end. length is the length field's value.
bool skip_segment(Byte_span b, std::size_t& at, std::size_t& length)
{
    if (b.size() - at < 2) return false;
    length = static_cast<std::size_t>(b[at] << 8 | b[at + 1]);
    if (length < 2 || b.size() - at < length) return false;
    at += length;
    return true;
}

// The frame headers libjpeg decodes: baseline, extended, progressive, and the
// arithmetic extended and progressive.
bool decodable_frame(int marker)
{
    return marker == 0xc0 || marker == 0xc1 || marker == 0xc2 || marker == 0xc9 || marker == 0xca;
}

// Segments the decoder reads between frames and scans and then moves past:
// tables (Huffman, arithmetic, quantisation), the restart interval, the
// number of lines, application segments and comments.
bool skipped_segment(int marker)
{
    return marker == 0xc4 || marker == 0xcc || marker == 0xdb || marker == 0xdd || marker == 0xdc ||
           (marker >= 0xe0 && marker <= 0xef) || marker == 0xfe;
}

// What a scan header asks of the decoder: its components, spectral band (Ss
// to Se) and successive approximation (Ah, Al); it refines what earlier
// scans decoded when Ah is not 0.
struct Scan_kind {
    int components = 1;
    int ss = 0;
    int se = 63;
    int ah = 0;
    int al = 0;
};

// The work a block costs in a scan of this kind, before its data; -1 for a
// scan the decoder refuses as it starts it (jdphuff.c and jdarith.c
// start_pass): a DC band other than coefficient 0, an AC band out of order
// or of several components, a refinement by other than one bit, a point
// transform past 13.
long long block_work_of(const Jpeg_frame& frame, Scan_kind k)
{
    if (!frame.progressive)
        return block_work + (frame.arithmetic ? 64 * arithmetic_decision : huffman_dc_symbol);
    const bool dc = k.ss == 0, refines = k.ah != 0;
    if ((dc ? k.se != 0 : k.ss > k.se || k.se > 63 || k.components != 1) || (refines && k.al != k.ah - 1) ||
        k.al > 13)
        return -1;
    const long long band = k.se - k.ss + 1;
    if (dc && frame.arithmetic) return block_work + arithmetic_decision;
    if (dc) return block_work + (refines ? huffman_dc_refinement : huffman_dc_symbol);
    const long long decisions = frame.arithmetic ? band * arithmetic_decision : 0;
    if (!refines) return block_work + decisions;
    // A refinement walks its band (the arithmetic decoder to find EOBx first),
    // reading both lines of the block.
    return block_work + decisions + band * refinement_coefficient + 2 * line_read_work;
}

// The Huffman tables a scan of this kind uses, as the nibbles of its
// components' table selectors (DC high, AC low): both in a sequential scan,
// DC in a first DC scan, AC in an AC scan, none in a DC refinement.
int huffman_tables_used(const Jpeg_frame& frame, Scan_kind k)
{
    if (frame.arithmetic) return 0;
    if (!frame.progressive) return 0xff;
    if (k.ss > 0) return 0x0f;
    return k.ah == 0 ? 0xf0 : 0;
}

long long byte_work_of(const Jpeg_frame& frame)
{
    if (frame.arithmetic) return arithmetic_byte_work;
    return frame.progressive ? huffman_progressive_byte_work : huffman_byte_work;
}

// The work of the scan whose header starts at `at`, of length `length`, with
// `data_bytes` of coded data; -1 for a header the decoder would refuse.
long long scan_work(const Jpeg_frame& frame, Byte_span b, std::size_t at, std::size_t length,
                    std::size_t data_bytes)
{
    const int count = b[at];
    if (count < 1 || count > 4 || length != 6 + 2 * static_cast<std::size_t>(count)) return -1;
    const unsigned char* band = &b[at + 1 + 2 * count];
    const Scan_kind kind{count, band[0], band[1], band[2] >> 4, band[2] & 15};
    const long long per_block = block_work_of(frame, kind);
    if (per_block < 0) return -1;
    // A scan of one component has an MCU for each of its blocks; one of
    // several has the picture's MCUs, each with all their blocks, at most 10
    // (D_MAX_BLOCKS_IN_MCU). Each component is named once, and the Huffman
    // tables it uses are among the four there are (jdhuff.c
    // jpeg_make_d_derived_tbl).
    const int tables_used = huffman_tables_used(frame, kind);
    long long mcus = 0, blocks = 0;
    int blocks_in_mcu = 0;
    bool named[MAX_COMPONENTS] = {};
    for (int i = 0; i < count; ++i) {
        const int c = frame.index_of(b[at + 1 + 2 * i]);
        const int tables = b[at + 2 + 2 * i] & tables_used;
        if (c < 0 || named[c] || (tables >> 4) >= NUM_HUFF_TBLS || (tables & 15) >= NUM_HUFF_TBLS) return -1;
        named[c] = true;
        blocks_in_mcu += frame.blocks_in_mcu[c];
        mcus = count == 1 ? frame.blocks[c] : frame.mcus;
        blocks += count == 1 ? frame.blocks[c] : frame.mcus * frame.blocks_in_mcu[c];
    }
    if (count > 1 && blocks_in_mcu > D_MAX_BLOCKS_IN_MCU) return -1;
    const long long bytes = static_cast<long long>(data_bytes);
    long long lines = frame.buffered ? blocks * (frame.progressive && kind.se == 0 ? 1 : 2) : 0;
    if (!frame.arithmetic) lines = std::min(lines, 8 * bytes);
    return mcus * mcu_work + blocks * per_block + bytes * byte_work_of(frame) + lines * line_work;
}

// Walks from the end of the start-of-image marker to the end of the picture,
// moving past each segment and each scan's coded data as the decoder does.
std::optional<Jpeg_cost> walk_scans(Byte_span b, const Jpeg_frame& frame)
{
    Jpeg_cost cost;
    cost.pixels = frame.width * frame.height;
    bool frame_seen = false;
    for (std::size_t at = 2;;) {
        const int marker = marker_at(b, at);
        const std::size_t header = at + 2;
        std::size_t length = 0;
        if (marker == 0xd9 || (marker == end_of_data && cost.scans > 0)) return cost;
        if (!skip_segment(b, at, length)) return std::nullopt;
        if (decodable_frame(marker) && !frame_seen && cost.scans == 0) {
            frame_seen = true;
        } else if (marker == 0xda) {
            // The header must end where libjpeg's reading of it ended.
            if (++cost.scans == 1 && at != frame.first_scan_data) return std::nullopt;
            const std::size_t data_end = coded_data_end(b, at);
            const long long work = scan_work(frame, b, header, length, data_end - at);
            if (work < 0) return std::nullopt;
            cost.work += work;
            at = data_end;
        } else if (!skipped_segment(marker)) {
            return std::nullopt;
        }
    }
}

}  // namespace

bool gif_is_safe(Byte_span bytes)
{
    Byte_reader in(bytes);
    unsigned char screen[13];  // "GIF", the version, then the logical screen
    if (!in.read(screen, 13) || std::memcmp(screen, "GIF", 3) != 0) return false;
    if (!skip_color_table(in, screen[10])) return false;
    // Extensions may precede the first picture; anything else (the trailer,
    // an unknown block, the end of the file) means there is no picture.
    Transparency transparency;
    for (int block = in.get(); block != 0x2c; block = in.get())
        if (block != 0x21 || !read_extension(in, transparency)) return false;
    if (!transparency.readers_agree()) return false;
    unsigned char descriptor[9];  // position, size, flags
    if (!in.read(descriptor, 9) || !skip_color_table(in, descriptor[8])) return false;
    const int w = little_endian(descriptor + 4), h = little_endian(descriptor + 6);
    if (!sane_size(w, h) || !rows_all_written(h, descriptor[8])) return false;
    // The readers trust the LZW code size: beyond the format's 2 to 8 they
    // overrun their tables, and 0 makes them loop for ever.
    const int code_size = in.get();
    if (code_size < 2 || code_size > 8) return false;
    // Pixels index the picture's own colours, else the screen's, but no more
    // than the literal codes can name (FLTK 1.3 counts only those). With no
    // table at all the readers make one as large as the codes can name, but
    // FLTK 1.3 only when the screen's table size is not larger: else it
    // paints colours it never set.
    int colors = table_colors(descriptor[8]);
    if (colors == 0) colors = table_colors(screen[10]);
    if (colors == 0 && (screen[10] & 7) + 1 > code_size) return false;
    colors = colors == 0 ? 1 << code_size : std::min(colors, 1 << code_size);
    if (transparency.last_set && transparency.color >= colors) return false;
    return lzw_codes_are_safe(in.rest(), code_size, colors, 1LL * w * h);
}

std::optional<Jpeg_cost> jpeg_cost(Byte_span bytes)
{
    Jpeg_frame frame;
    if (!read_frame(bytes, frame)) return std::nullopt;
    return walk_scans(bytes, frame);
}

bool jpeg_is_safe(Byte_span bytes)
{
    const std::optional<Jpeg_cost> cost = jpeg_cost(bytes);
    return cost && cost->pixels <= Image::max_pixels && cost->scans <= Image::max_jpeg_scans &&
           cost->work <= Image::max_jpeg_work;
}

}  // namespace Graph_lib
