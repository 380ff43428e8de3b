// Benchmarks of the image shape: decoding and first painting beside the toolkit's own readers,
// and the costliest pictures the checks accept at the largest size.
//
// ---- Files, made here ----
// ---- Decoding and the first painting: Image against the toolkit's reader ----
// ---- The costliest pictures of the largest size ----
// ---- Ratios: each Image figure over its toolkit figure ----
//
// scripts/bench runs this with its runs interleaved and repeated; the last
// lines give each Image time over the toolkit's.
#include "Image.h"
#include "Image_checks.h"
#include "Window.h"
#include "gif_maker.h"
#include "jpeg_maker.h"
#include "paint.h"

#include <benchmark/benchmark.h>

#include <FL/Fl.H>
#include <FL/Fl_GIF_Image.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Graph_lib::Suffix::Encoding;

// ---- Files, made here ----

// A folder of the bench's own, removed at exit.
class Scratch {
public:
    Scratch()
    {
        char name[] = "/tmp/image_bench-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        path = name;
    }
    ~Scratch() { std::filesystem::remove_all(path); }
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        const std::string file = path + '/' + name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::string path;
};

const Scratch& scratch()
{
    static const Scratch folder;
    return folder;
}

void quiet(const char*, ...) {}

// ---- Decoding and the first painting: Image against the toolkit's reader ----

constexpr int photo_size = 2000;

const std::string& photo(Encoding kind)
{
    static const std::string gif = scratch().write("photo.gif", make_photo_gif(photo_size, photo_size));
    static const std::string jpeg = scratch().write("photo.jpg", make_photo_jpeg(photo_size, photo_size));
    return kind == Graph_lib::Suffix::gif ? gif : jpeg;
}

// A window that draws one toolkit image, as the layer's image shape does.
class Picture_window : public Fl_Window {
public:
    Picture_window() : Fl_Window(0, 0, 1000, 1000, "toolkit image") { end(); }
    Fl_Image* picture = nullptr;
    void draw() override
    {
        Fl_Window::draw();
        if (picture) picture->draw(0, 0);
    }
};

void toolkit_first_paint(benchmark::State& state, Encoding kind)
{
    const std::string& file = photo(kind);
    static Picture_window win;
    win.show();
    wait_until_shown(win);
    for (auto _ : state) {
        std::unique_ptr<Fl_Image> picture;
        if (kind == Graph_lib::Suffix::gif)
            picture = std::make_unique<Fl_GIF_Image>(file.c_str());
        else
            picture = std::make_unique<Fl_JPEG_Image>(file.c_str());
        win.picture = picture.get();
        paint_now(win);
        win.picture = nullptr;
    }
    win.hide();
}

void image_first_paint(benchmark::State& state, Encoding kind)
{
    const std::string& file = photo(kind);
    static Graph_lib::Window win(Graph_lib::Point(0, 0), 1000, 1000, "Image");
    win.show();
    wait_until_shown(win);
    for (auto _ : state) {
        Graph_lib::Image picture({0, 0}, file);
        win.attach(picture);
        paint_now(win);
        win.detach(picture);
    }
    win.hide();
}

double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

BENCHMARK_CAPTURE(toolkit_first_paint, gif, Graph_lib::Suffix::gif)
    ->Name("first_paint/gif/toolkit")
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(image_first_paint, gif, Graph_lib::Suffix::gif)
    ->Name("first_paint/gif/Image")
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(toolkit_first_paint, jpeg, Graph_lib::Suffix::jpg)
    ->Name("first_paint/jpeg/toolkit")
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(image_first_paint, jpeg, Graph_lib::Suffix::jpg)
    ->Name("first_paint/jpeg/Image")
    ->ComputeStatistics("min", fastest);

// ---- The costliest pictures of the largest size ----

constexpr int largest = 8192;

// The picture with as many copies of its last scan as the limits allow.
Jpeg_bytes at_the_limits(const Jpeg_bytes& picture)
{
    const auto cost = [](const Jpeg_bytes& b) { return *Graph_lib::jpeg_cost(b); };
    const Graph_lib::Jpeg_cost once = cost(picture), twice = cost(with_last_scan_repeated(picture, 1));
    const long long by_work = (Graph_lib::Image::max_jpeg_work - once.work) / (twice.work - once.work);
    const long long by_scans = Graph_lib::Image::max_jpeg_scans - once.scans;
    return with_last_scan_repeated(picture, static_cast<int>(std::min(by_work, by_scans)));
}

struct Costly {
    Jpeg_bytes bytes;
    int size = largest;  // its width and height
    const char* suffix = ".jpg";
};

Costly costly_picture(const std::string& which)
{
    const Scan all_dc{{0, 1, 2}, 0, 0}, luma_band{{0}, 1, 63};
    if (which == "photo, one scan") return {make_photo_jpeg(largest, largest)};
    if (which == "GIF photo") return {make_photo_gif(largest, largest), largest, ".gif"};
    if (which == "dense, one scan") return {make_jpeg({largest, largest, false, Block_content::dense, {}})};
    if (which == "arithmetic, one scan")
        return {make_jpeg({largest, largest, true, Block_content::last_coefficient, {}})};
    // Arithmetic code as dense as that fits the work only for a smaller picture.
    if (which == "arithmetic dense, one scan, 4096 x 4096")
        return {make_jpeg({largest / 2, largest / 2, true, Block_content::dense, {}}), largest / 2};
    Jpeg_recipe r{largest, largest, true, Block_content::flat, {all_dc}};
    if (which == "arithmetic band scans") r = {largest, largest, true, Block_content::last_coefficient, {all_dc, luma_band}};
    if (which == "Huffman band scans") r = {largest, largest, false, Block_content::flat, {all_dc, luma_band}};
    return {at_the_limits(make_jpeg(r))};
}

const char* const costly_kinds[] = {
    "GIF photo",
    "photo, one scan",
    "dense, one scan",
    "arithmetic, one scan",
    "arithmetic dense, one scan, 4096 x 4096",
    "arithmetic DC scans",
    "arithmetic band scans",
    "Huffman band scans",
};

// "arithmetic, one scan" is kept in arithmetic__one_scan.jpg: no dots, as
// the first one starts the suffix.
std::string file_name(std::string which, const char* suffix)
{
    for (char& c : which)
        if (c == ' ' || c == ',' || c == '.') c = '_';
    return which + suffix;
}

struct Child_run {
    double seconds = 0;
    double peak_mb = 0;
    bool shown = false;
};

// Makes an Image of the file in a new process (this program, started again
// with --show), so that its peak memory is its own, and tells whether the
// picture was shown at its full width.
Child_run image_in_a_child(const std::string& file, int width)
{
    const auto start = std::chrono::steady_clock::now();
    const std::string wide = std::to_string(width);
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "bench_images", "--show", file.c_str(), wide.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {took.count(), usage.ru_maxrss / 1024.0, WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

// The child's part: 0 when the file's picture is shown at the given width.
int show(const char* file, const char* width)
{
    const Graph_lib::Image picture({0, 0}, file);
    return picture.picture_image().w() == std::atoi(width) ? 0 : 1;
}

void costly_picture_made(benchmark::State& state, const std::string& which)
{
    static std::map<std::string, std::pair<std::string, int>> files;  // made once, for all repetitions
    if (!files.count(which)) {
        const Costly picture = costly_picture(which);
        files[which] = {scratch().write(file_name(which, picture.suffix), picture.bytes), picture.size};
    }
    const auto& [file, size] = files[which];
    Child_run run;
    for (auto _ : state) {
        run = image_in_a_child(file, size);
        state.SetIterationTime(run.seconds);
    }
    if (!run.shown) state.SkipWithError("the picture was not shown");
    std::ifstream in(file, std::ios::binary);
    const Jpeg_bytes bytes{std::istreambuf_iterator<char>(in), {}};
    state.counters["peak_MB"] = run.peak_mb;
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
    if (const auto cost = Graph_lib::jpeg_cost(bytes)) {
        state.counters["scans"] = cost->scans;
        state.counters["work_of_limit"] = static_cast<double>(cost->work) / Graph_lib::Image::max_jpeg_work;
    }
}

// ---- Ratios: each Image figure over its toolkit figure ----

// The console table, then for each pair X/Image and X/toolkit the ratios of
// their fastest and of their median repetitions (with repetitions only): on a
// busy machine the fastest runs are the least disturbed.
class Ratio_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate)
                times[run.run_name.str()][run.aggregate_name] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::string mine = "/Image";
        for (auto& [name, mine_times] : times) {
            if (!name.ends_with(mine)) continue;
            const std::string pair = name.substr(0, name.size() - mine.size());
            const auto theirs = times.find(pair + "/toolkit");
            if (theirs == times.end()) continue;
            std::printf("%s: Image / toolkit = %.3f fastest, %.3f median\n", pair.c_str(),
                        mine_times["min"] / theirs->second["min"], mine_times["median"] / theirs->second["median"]);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> times;  // by name, then statistic
};

}  // namespace

int main(int argc, char** argv)
{
    Fl::warning = quiet;  // the readers report the hostile files
    Fl::error = quiet;
    if (argc == 4 && std::string(argv[1]) == "--show") return show(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    for (const char* which : costly_kinds)
        benchmark::RegisterBenchmark((std::string("largest/") + which).c_str(), costly_picture_made, which)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
    Ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
