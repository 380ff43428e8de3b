// Benchmarks of the image shape: decoding and first painting beside the toolkit's own readers,
// and the costliest pictures the checks accept at the largest size.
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
#include <map>
#include <memory>
#include <string>

#include <sys/resource.h>

namespace {

using Graph_lib::Image;
using Graph_lib::Suffix::Encoding;

void quiet(const char*, ...) {}

// Writes the file into the bench's own folder, removed at exit.
std::string write(const std::string& name, const std::vector<unsigned char>& bytes)
{
    static const std::string folder = [] {
        char path[] = "/tmp/image_bench-XXXXXX";
        if (!mkdtemp(path)) std::abort();
        std::atexit([] { std::filesystem::remove_all(folder); });
        return std::string(path);
    }();
    const std::string file = folder + '/' + name;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
}

const std::string& costly_file(const std::string& which, int size);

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

// Decodes a 2000 x 2000 photo and paints it the first time, as an Image or by
// the toolkit's reader in a window that draws its image.
void first_paint(benchmark::State& state, Encoding kind, bool as_image)
{
    static Picture_window toolkit_win;
    static Graph_lib::Window image_win(Graph_lib::Point(0, 0), 1000, 1000, "Image");
    Fl_Window& win = as_image ? static_cast<Fl_Window&>(image_win) : toolkit_win;
    win.show();
    wait_until_shown(win);
    const char* file = costly_file(kind == Graph_lib::Suffix::gif ? "GIF photo" : "photo, one scan", 2000).c_str();
    for (auto _ : state) {
        if (as_image) {
            Graph_lib::Image picture({0, 0}, file);
            image_win.attach(picture);
            paint_now(win);
            image_win.detach(picture);
            continue;
        }
        const std::unique_ptr<Fl_Image> picture(
            kind == Graph_lib::Suffix::gif ? static_cast<Fl_Image*>(new Fl_GIF_Image(file)) : new Fl_JPEG_Image(file));
        toolkit_win.picture = picture.get();
        paint_now(win);
        toolkit_win.picture = nullptr;
    }
    win.hide();
}

constexpr int largest = 8192;

// The picture with as many copies of its last scan as the work, the scans and
// the file size allow.
Jpeg_bytes at_the_limits(const Jpeg_bytes& picture)
{
    const Graph_lib::Jpeg_cost once = *Graph_lib::jpeg_cost(picture);
    const Jpeg_bytes twice = with_last_scan_repeated(picture, 1);
    const long long scan_bytes = static_cast<long long>(twice.size() - picture.size());
    const long long scan_work = Graph_lib::jpeg_cost(twice)->work - once.work;
    const long long repeats = std::min({(Image::max_jpeg_work - once.work) / scan_work,
                                        static_cast<long long>(Image::max_jpeg_scans - once.scans),
                                        (Image::max_file_bytes - static_cast<long long>(picture.size())) / scan_bytes});
    return with_last_scan_repeated(picture, static_cast<int>(repeats));
}

const Scan all_dc{{0, 1, 2}, 0, 0}, dc_high{{0, 1, 2}, 0, 0, 0, 1}, dc_refined{{0, 1, 2}, 0, 0, 1, 0};
const Scan luma_band{{0}, 1, 63}, luma_high{{0}, 1, 63, 0, 1}, luma_refined{{0}, 1, 63, 1, 0};

using enum Block_content;

Jpeg_recipe largest_jpeg(bool arithmetic, Block_content content, std::vector<Scan> scans = {})
{
    return {largest, largest, arithmetic, content, std::move(scans)};
}

// The JPEGs, in one scan or with their last scan repeated to the limits.
const std::map<std::string, Jpeg_recipe> costly = {
    {"dense, one scan", largest_jpeg(false, dense)},
    {"arithmetic, one scan", largest_jpeg(true, last_coefficient)},
    {"arithmetic DC scans", largest_jpeg(true, flat, {all_dc})},
    {"arithmetic band scans", largest_jpeg(true, last_coefficient, {all_dc, luma_band})},
    {"arithmetic refinements", largest_jpeg(true, last_coefficient, {all_dc, luma_high, luma_refined})},
    {"Huffman band scans", largest_jpeg(false, flat, {all_dc, luma_band})},
    {"Huffman dense band scans", largest_jpeg(false, dense, {all_dc, luma_band})},
    {"sequential scans, one a component", largest_jpeg(false, dense, {{{0}}, {{1}}, {{2}}})},
    {"Huffman DC refinements", largest_jpeg(false, flat, {dc_high, dc_refined})},
    {"Huffman refinements", largest_jpeg(false, flat, {all_dc, luma_high, luma_refined})},
    {"Huffman dense refinements", largest_jpeg(false, dense_refined, {all_dc, luma_high, luma_refined})},
};

// The file of each picture of that size, made once for all repetitions.
const std::string& costly_file(const std::string& which, int size)
{
    static std::map<std::pair<std::string, int>, std::string> files;
    if (files.count({which, size})) return files[{which, size}];
    std::string name = which + '_' + std::to_string(size) + (which == "GIF photo" ? ".gif" : ".jpg");
    std::replace_if(name.begin(), name.end() - 4, [](char c) { return c == ' ' || c == ','; }, '_');
    Jpeg_bytes bytes;
    if (which == "GIF photo") bytes = make_photo_gif(size, size);
    else if (which == "photo, one scan") bytes = make_photo_jpeg(size, size);
    else if (const Jpeg_recipe& r = costly.at(which); r.scans.empty()) bytes = make_jpeg(r);
    else bytes = at_the_limits(make_jpeg(r));
    return files[{which, size}] = write(name, bytes);
}

// The child's part (this program started again with --show): makes an Image
// of the file, paints it, and prints whether it was shown at the largest
// width, the seconds the Image took, and the process's peak in MB.
int show(const char* file)
{
    Graph_lib::Window win(Graph_lib::Point(0, 0), 1000, 1000, "largest");
    const auto start = std::chrono::steady_clock::now();
    Graph_lib::Image picture({0, 0}, file);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    win.attach(picture);
    win.show();
    wait_until_shown(win);
    paint_now(win);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);  // ru_maxrss in KiB
    std::printf("%d %f %f\n", picture.picture_image().w() == largest, took.count(), usage.ru_maxrss / 1024.0);
    return 0;
}

// Each repetition in a process of its own, so that its peak memory is its own.
void costly_picture_made(benchmark::State& state, const std::string& which)
{
    const std::string& file = costly_file(which, largest);
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " --show " + file;
    int shown = 0;
    double seconds = 0, peak_mb = 0;
    for (auto _ : state) {
        FILE* child = popen(command.c_str(), "r");
        if (!child || std::fscanf(child, "%d %lf %lf", &shown, &seconds, &peak_mb) != 3) shown = 0;
        if (child) pclose(child);
        state.SetIterationTime(seconds);
    }
    if (!shown) state.SkipWithError("the picture was not shown");
    std::ifstream in(file, std::ios::binary);
    const Jpeg_bytes bytes{std::istreambuf_iterator<char>(in), {}};
    state.counters["peak_MB"] = peak_mb;
    state.counters["file_MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
    if (const auto cost = Graph_lib::jpeg_cost(bytes)) {
        state.counters["scans"] = cost->scans;
        state.counters["work_of_limit"] = static_cast<double>(cost->work) / Image::max_jpeg_work;
    }
}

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
        for (auto& [name, mine] : times)
            if (auto theirs = times.find(name.substr(0, name.rfind('/')) + "/toolkit");
                name.ends_with("/Image") && theirs != times.end())
                std::printf("%s: Image / toolkit = %.3f fastest, %.3f median\n", name.c_str(),
                            mine["min"] / theirs->second["min"], mine["median"] / theirs->second["median"]);
    }

private:
    std::map<std::string, std::map<std::string, double>> times;  // by name, then statistic
};

}  // namespace

int main(int argc, char** argv)
{
    Fl::warning = Fl::error = quiet;  // the readers report the hostile files
    if (argc == 3 && std::string(argv[1]) == "--show") return show(argv[2]);
    benchmark::Initialize(&argc, argv);
    const auto fastest = [](const std::vector<double>& t) { return *std::min_element(t.begin(), t.end()); };
    for (const auto& [name, kind] : {std::pair{"gif", Graph_lib::Suffix::gif}, std::pair{"jpeg", Graph_lib::Suffix::jpg}})
        for (const bool as_image : {false, true})
            benchmark::RegisterBenchmark(("first_paint/" + std::string(name) + (as_image ? "/Image" : "/toolkit")).c_str(),
                                         first_paint, kind, as_image)
                ->ComputeStatistics("min", fastest);
    std::vector<std::string> kinds = {"GIF photo", "photo, one scan"};
    for (const auto& [which, recipe] : costly) kinds.push_back(which);
    for (const std::string& which : kinds)
        benchmark::RegisterBenchmark(("largest/" + which).c_str(), costly_picture_made, which)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
    Ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
