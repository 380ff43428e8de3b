// Image_file: opening without blocking, reading once, the GIF and JPEG walks, and decoding.
//
// ---- Bytes in memory ----
// ---- The GIF walk ----
// ---- The JPEG walk ----
// ---- A private copy, for readers that take a file ----
// ---- Decoding: from memory where the toolkit can, else from a private copy ----
// ---- Image_file ----
#include "Image_file.h"

#include "Toolkit_compat.h"

#include <FL/Enumerations.H>
#include <FL/Fl_GIF_Image.H>
#include <FL/Fl_JPEG_Image.H>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Graph_lib {

// The toolkit's GIF reader loops for ever when the file ends before its first
// picture, overruns its buffer on a picture of width or height 0, overflows
// its stack on LZW codes that make a table entry its own prefix, and leaves
// pixels unwritten, which are then drawn, when the data stops short; both
// readers throw std::bad_alloc (or worse) on a huge declared size, and the
// JPEG reader spends seconds on each of a progressive file's scans. So the
// bytes are walked here first, up to the first GIF picture's end and through
// every JPEG marker. Files that are not of the kind at all are left to the
// readers, which refuse them cleanly.

namespace {

using Bytes = Image_file::Bytes;

// ---- Bytes in memory ----

// Reads a byte string front to back; past its end nothing is read.
class Byte_reader {
public:
    explicit Byte_reader(std::span<const unsigned char> bytes) : bytes(bytes) {}

    // The next byte, or -1 at the end.
    int get() { return at < bytes.size() ? bytes[at++] : -1; }
    bool read(unsigned char* out, std::size_t n)
    {
        if (!has(n)) return false;
        std::memcpy(out, bytes.data() + at, n);
        at += n;
        return true;
    }
    bool skip(std::size_t n)
    {
        if (!has(n)) return false;
        at += n;
        return true;
    }

private:
    std::span<const unsigned char> bytes;
    std::size_t at = 0;

    bool has(std::size_t n)
    {
        if (bytes.size() - at >= n) return true;
        at = bytes.size();
        return false;
    }
};

bool sane_size(long long w, long long h)
{
    return w > 0 && h > 0 && w * h <= Image::max_pixels;
}

int little_endian(const unsigned char* b)
{
    return b[0] | b[1] << 8;
}

int big_endian(const unsigned char* b)
{
    return b[0] << 8 | b[1];
}

// ---- The GIF walk ----

// Skips a colour table when the flags announce one.
bool skip_color_table(Byte_reader& in, unsigned char flags)
{
    return !(flags & 0x80) || in.skip(3 << ((flags & 7) + 1));
}

// Skips data sub-blocks up to and including the empty one that ends them.
bool skip_sub_blocks(Byte_reader& in)
{
    for (int length = in.get(); length != 0; length = in.get())
        if (length < 0 || !in.skip(length)) return false;
    return true;
}

// The number of colours the flags announce, 0 for no table.
int color_count(unsigned char flags)
{
    return flags & 0x80 ? 2 << (flags & 7) : 0;
}

// Skips an extension, from its label to the empty block that ends it. A
// graphic control extension sets transparent to the colour it makes
// transparent, or to -1 when it makes none; the last one before the picture
// holds, as in the readers, which take only those of 4 bytes.
bool skip_extension(Byte_reader& in, int& transparent)
{
    const int label = in.get();
    if (label < 0) return false;
    Byte_reader control = in;
    unsigned char block[5];  // length, flags, delay (2 bytes), colour
    if (label == 0xf9 && control.read(block, 5) && block[0] == 4)
        transparent = block[1] & 1 ? block[4] : -1;
    return skip_sub_blocks(in);
}

// The picture's data sub-blocks as a stream of codes, read byte for byte as
// the toolkit's readers read them: a byte ahead of the codes, and the first
// data byte even after an empty first block.
class Gif_code_reader {
public:
    explicit Gif_code_reader(Byte_reader& in)
        : in(in), left(byte() - 1), current(static_cast<unsigned>(byte()))
    {
    }

    // The next code of the given width, least significant bit first; -1
    // after the empty block that ends the data, or where the file ends.
    int next(int width)
    {
        if (ran_out) return -1;
        unsigned code = current;
        for (int shift = 8; from_bit + width > shift - 1; shift += 8) {
            if (!advance()) return -1;
            code |= current << shift;
        }
        code = (code >> from_bit) & ((1u << width) - 1);
        from_bit = (from_bit + width) % 8;
        return static_cast<int>(code);
    }
    // Whether the file ended inside the data.
    bool cut_short() const { return ran_out; }

private:
    Byte_reader& in;
    bool ran_out = false;  // before the members the constructor reads into
    int left;              // bytes left in the current sub-block
    unsigned current;      // the byte the next code starts in
    int from_bit = 0;      // where in it the next code starts

    bool advance()
    {
        if (left <= 0 && (left = byte()) <= 0) return false;
        current = static_cast<unsigned>(byte());
        --left;
        return !ran_out;
    }
    int byte()
    {
        const int b = in.get();
        ran_out = ran_out || b < 0;
        return b < 0 ? 0 : b;
    }
};

// The LZW table as the readers keep it, holding each entry's length rather
// than its pixels, so that the pixels a code stream makes are counted without
// decoding it. Once the table is full the toolkit's versions part ways on
// entry 4095: 1.4 keeps it, 1.3 rewrites it after every code and reads code
// 4095 as the entry yet to come. Both counts are kept: the smaller finds a
// picture left unfinished, the larger bounds the work.
class Lzw_table {
public:
    explicit Lzw_table(int code_size) : code_size(code_size)
    {
        std::fill(length, length + (1 << code_size), 1);
        reset();
    }
    void reset()
    {
        code_width = code_size + 1;
        free_code = (1 << code_size) + 2;
    }
    int width() const { return code_width; }
    int next_free() const { return free_code; }

    // Counts the pixels of a code in the table, or next to enter it, that
    // follows previous; then enters previous's string and the code's first
    // pixel, widening the codes when the table needs it.
    void add(int code, int previous)
    {
        const long long kept = code < free_code ? length[code] : length[previous] + 1;
        const long long rewritten = full() && code == 4095 ? length_13(previous) + 1 : kept;
        fewest += std::min(kept, rewritten);
        most += std::max(kept, rewritten);
        if (previous == -1) return;
        if (full()) {
            length_4095_13 = length_13(previous) + 1;
        } else {
            length[free_code] = length[previous] + 1;
            if (++free_code == 1 << code_width && code_width < 12) ++code_width;
            if (full()) length_4095_13 = length[4095];
        }
    }

    long long fewest = 0;  // pixels made, by the version that makes fewer
    long long most = 0;    // and by the one that makes more

private:
    int code_size;
    int code_width = 0;
    int free_code = 0;
    int length[4096] = {};
    int length_4095_13 = 0;  // entry 4095 as 1.3 has rewritten it

    bool full() const { return free_code == 4096; }
    int length_13(int code) const { return code == 4095 && full() ? length_4095_13 : length[code]; }
};

// Walks the LZW codes as a decoder does, without making pixels, and refuses
// what a correct decoder refuses or the toolkit's reader cannot survive: a
// literal beyond the picture's colours or an undefined code (its table
// entries then chain through garbage), and three 4095 codes in a row (once
// full, 1.3 rewrites entry 4095 with each code, so it becomes its own
// prefix). Also refused: data that ends, by the file ending or early, before
// the picture is full, since the readers then leave pixels unwritten; and
// data that makes more than max_pixels pixels, which the readers would paint
// over the picture again and again.
bool lzw_codes_are_safe(Gif_code_reader& codes, int code_size, int colors, long long pixels)
{
    const int clear = 1 << code_size;
    Lzw_table table(code_size);
    int previous = -1, before = -1;
    for (int code = codes.next(table.width()); code != -1 && code != clear + 1;
         code = codes.next(table.width())) {
        if (code == clear) {
            table.reset();
            previous = before = -1;
            continue;
        }
        if (code > table.next_free() || (code < clear && code >= colors) ||
            (code == table.next_free() && previous == -1) ||
            (code == 4095 && previous == 4095 && before == 4095))
            return false;
        table.add(code, previous);
        before = previous;
        previous = code;
    }
    return !codes.cut_short() && table.fewest >= pixels && table.most <= Image::max_pixels;
}

// The toolkit's readers skip the rows of an interlaced picture 2 to 4 rows
// high that come after the first pass, so they leave those rows unwritten.
bool rows_all_written(long long height, unsigned char flags)
{
    return !(flags & 0x40) || height == 1 || height > 4;
}

bool gif_is_safe(Byte_reader in)
{
    unsigned char header[13];
    if (!in.read(header, 3) || std::memcmp(header, "GIF", 3) != 0) return true;
    if (!in.read(header + 3, 10) || !skip_color_table(in, header[10])) return false;
    // Extensions may precede the first picture; anything else (the trailer,
    // an unknown block, the end of the file) means there is no picture.
    int transparent = -1;
    for (int code = in.get(); code != 0x2c; code = in.get())
        if (code != 0x21 || !skip_extension(in, transparent)) return false;
    unsigned char descriptor[9];
    if (!in.read(descriptor, 9) || !skip_color_table(in, descriptor[8])) return false;
    const int w = little_endian(descriptor + 4), h = little_endian(descriptor + 6);
    if (!sane_size(w, h) || !rows_all_written(h, descriptor[8])) return false;
    // The reader trusts the picture's LZW code size: beyond the format's 2 to
    // 8 it overruns its tables, and 0 makes it loop for ever.
    const int code_size = in.get();
    if (code_size < 2 || code_size > 8) return false;
    // Pixels index the picture's own colours, else the screen's, else as
    // many as the literal codes can name.
    int colors = color_count(descriptor[8]);
    if (colors == 0) colors = color_count(header[10]);
    if (colors == 0) colors = 1 << code_size;
    // FLTK 1.3's reader paints a transparent colour beyond them from memory
    // it never wrote.
    if (transparent >= colors) return false;
    Gif_code_reader codes(in);
    return lzw_codes_are_safe(codes, code_size, colors, 1LL * w * h);
}

// ---- The JPEG walk ----

// Start-of-frame markers: 0xc0 to 0xcf but for the table and arithmetic ones.
bool is_frame_header(int marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers without a length: the restarts, and the codes 0x00 (a stuffed 0xff
// in entropy-coded data) and 0x01.
bool stands_alone(int marker)
{
    return marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7);
}

// The next marker as the decoder finds it: stray bytes and fill bytes are
// skipped, and so is a scan's entropy-coded data. -1 at the end.
int next_marker(Byte_reader& in)
{
    int marker = in.get();
    for (;;) {
        while (marker >= 0 && marker != 0xff) marker = in.get();
        while (marker == 0xff) marker = in.get();
        if (!stands_alone(marker)) return marker;
        marker = in.get();
    }
}

// Walks every marker to the end of the picture, checking the size each frame
// header declares and counting the scans: the decoder reads them all before
// it makes a row. A file it cannot parse is left to it: it fails by itself.
bool jpeg_is_safe(Byte_reader in)
{
    if (in.get() != 0xff || in.get() != 0xd8) return true;
    int scans = 0;
    for (int marker = next_marker(in); marker >= 0 && marker != 0xd9; marker = next_marker(in)) {
        unsigned char length[2], frame[5];  // precision, height, width
        if (!in.read(length, 2) || big_endian(length) < 2) return true;
        int body = big_endian(length) - 2;
        if (is_frame_header(marker)) {
            if (body < 5 || !in.read(frame, 5)) return true;
            if (!sane_size(big_endian(frame + 3), big_endian(frame + 1))) return false;
            body -= 5;
        }
        if (marker == 0xda && ++scans > Image::max_jpeg_scans) return false;
        if (!in.skip(body)) return true;
    }
    return true;
}

// ---- A private copy, for readers that take a file ----

// A copy of bytes that only this process can reach, for a reader that takes
// a file name: a file of mode 0600, under the original's own name (which the
// reader's messages show), in a new folder of mode 0700; both are removed with
// the copy. Not copyable.
class Private_copy {
public:
    Private_copy(const Bytes& bytes, const std::string& original)
    {
        const char* tmp = std::getenv("TMPDIR");
        for (const std::string place : {tmp && *tmp ? tmp : "/tmp", "/tmp"}) {
            folder = place + "/graph_lib-XXXXXX";
            if (mkdtemp(folder.data())) break;
            folder.clear();
        }
        if (folder.empty()) return;
        path = folder + '/' + original.substr(original.find_last_of('/') + 1);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            path.clear();
            return;
        }
        complete = write_all(fd, bytes);
        complete = close(fd) == 0 && complete;
    }
    Private_copy(const Private_copy&) = delete;
    Private_copy& operator=(const Private_copy&) = delete;
    ~Private_copy()
    {
        if (!path.empty()) unlink(path.c_str());
        if (!folder.empty()) rmdir(folder.c_str());
    }

    // The copy's name; nullptr when it could not be made.
    const char* name() const { return complete ? path.c_str() : nullptr; }

private:
    std::string folder;
    std::string path;
    bool complete = false;

    static bool write_all(int fd, const Bytes& bytes)
    {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno != EINTR) return false;
            if (n > 0) done += static_cast<std::size_t>(n);
        }
        return true;
    }
};

// ---- Decoding: from memory where the toolkit can, else from a private copy ----

template <class Reader>
Fl_Image* decode_copy(const Bytes& bytes, const std::string& name)
{
    const Private_copy copy(bytes, name);
    if (!copy.name()) return new Bad_image(0, 0);
    return new Reader(copy.name());
}

Fl_Image* decode_jpeg(const Bytes& bytes, const std::string& name)
{
    if (Toolkit::decodes_from_memory) return Toolkit::jpeg_from_memory(bytes.data(), bytes.size());
    return decode_copy<Fl_JPEG_Image>(bytes, name);
}

Fl_Image* decode_gif(const Bytes& bytes, const std::string& name)
{
    if (Toolkit::decodes_from_memory)
        return Toolkit::gif_from_memory(name.c_str(), bytes.data(), bytes.size());
    return decode_copy<Fl_GIF_Image>(bytes, name);
}

}  // namespace

// ---- Image_file ----

Image_file::Image_file(const std::string& name) : name(name)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer; O_NOCTTY keeps
    // a terminal from becoming the program's. The descriptor itself is
    // checked, so nothing can replace the file between the check and the read.
    fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        fd = -1;
    }
}

Image_file::~Image_file()
{
    if (fd >= 0) close(fd);
}

// Reads to the end, whatever size the file claimed when it was opened.
std::optional<Bytes> Image_file::contents()
{
    constexpr std::size_t chunk = 1 << 16;
    Bytes bytes;
    for (;;) {
        const std::size_t have = bytes.size();
        if (have > static_cast<std::size_t>(Image::max_file_bytes)) return std::nullopt;
        bytes.resize(have + chunk);
        const ssize_t n = read(fd, bytes.data() + have, chunk);
        if (n < 0 && errno != EINTR) return std::nullopt;
        bytes.resize(have + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n == 0) return bytes;
    }
}

Fl_Image* Image_file::decoded(Suffix::Encoding e)
{
    if (e != Suffix::jpg && e != Suffix::gif) return nullptr;
    const std::optional<Bytes> bytes = contents();
    if (!bytes) return new Bad_image(0, 0);
    if (e == Suffix::jpg)
        return jpeg_is_safe(Byte_reader(*bytes)) ? decode_jpeg(*bytes, name) : new Bad_image(0, 0);
    return gif_is_safe(Byte_reader(*bytes)) ? decode_gif(*bytes, name) : new Bad_image(0, 0);
}

}  // namespace Graph_lib
