// Recording_driver: the recording graphics driver and its surface.
#include "recording_driver.h"

#include "test_toolkit.h"

#include <FL/Fl_Bitmap.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>

#include <algorithm>
#include <sstream>

namespace {

// Swaps the toolkit's current drawing surface for one whose driver writes calls down as text
// instead of painting. Each recorded call becomes one line, its kind followed by its arguments
// with spaces between, built by line_of and appended through record. Colour and font also go to
// the base driver, so the toolkit's getters keep answering. Recording_driver installs the surface
// when built and puts the previous one back when destroyed; in between, tests read, filter or
// clear the log.
template <class... Args>
std::string line_of(const char* kind, const Args&... args)
{
    std::ostringstream out;
    out << kind;
    ((out << ' ' << args), ...);
    return out.str();
}

}  // namespace

class Recording_driver::Driver : public Test_toolkit::Portable_driver {
public:
    // One line a call, in call order.
    std::vector<std::string> log;

    // Starts from another driver's colour, font and size, unrecorded, so the
    // toolkit's getters answer as they did before the switch.
    void start_from(Fl_Graphics_Driver& other)
    {
        // The qualified names reach the base versions; unqualified calls would run the overrides
        // below and log two lines.
        Fl_Graphics_Driver::color(other.color());
        Fl_Graphics_Driver::font(other.font(), other.size());
    }

    template <class... Args>
    void record(const char* kind, const Args&... args)
    {
        log.push_back(line_of(kind, args...));
    }

    void color(Fl_Color c) override
    {
        Fl_Graphics_Driver::color(c);
        record("color", c);
    }
    // Logged under its own kind, so a colour given by components is not mistaken for an index. The
    // casts to int matter: a uchar streams as a character, so 65 would appear as "A".
    void color(uchar r, uchar g, uchar b) override
    {
        Fl_Graphics_Driver::color(fl_rgb_color(r, g, b));
        record("rgb_color", int(r), int(g), int(b));
    }
    // The dash pattern is left out of the log, so two custom patterns with equal style and width
    // look alike.
    void line_style(int style, int width, char*) override { record("line_style", style, width); }
    void rect(int x, int y, int w, int h) override { record("rect", x, y, w, h); }
    void rectf(int x, int y, int w, int h) override { record("rectf", x, y, w, h); }
    void line(int x, int y, int x1, int y1) override { record("line", x, y, x1, y1); }
    void line(int x, int y, int x1, int y1, int x2, int y2) override
    {
        record("line", x, y, x1, y1, x2, y2);
    }
    // The xyline overloads share one kind; the count of numbers tells them apart: three, four or
    // five.
    void xyline(int x, int y, int x1) override { record("xyline", x, y, x1); }
    void xyline(int x, int y, int x1, int y2) override { record("xyline", x, y, x1, y2); }
    void xyline(int x, int y, int x1, int y2, int x3) override { record("xyline", x, y, x1, y2, x3); }
    void yxline(int x, int y, int y1) override { record("yxline", x, y, y1); }
    void yxline(int x, int y, int y1, int x2) override { record("yxline", x, y, y1, x2); }
    void yxline(int x, int y, int y1, int x2, int y3) override { record("yxline", x, y, y1, x2, y3); }
    void point(int x, int y) override { record("point", x, y); }
    void loop(int x0, int y0, int x1, int y1, int x2, int y2) override
    {
        record("loop", x0, y0, x1, y1, x2, y2);
    }
    void loop(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) override
    {
        record("loop", x0, y0, x1, y1, x2, y2, x3, y3);
    }
    void polygon(int x0, int y0, int x1, int y1, int x2, int y2) override
    {
        record("polygon", x0, y0, x1, y1, x2, y2);
    }
    void polygon(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) override
    {
        record("polygon", x0, y0, x1, y1, x2, y2, x3, y3);
    }
    // Doubles print with the stream's default six significant digits: 90.0 reads "90", and
    // 0.1234567 reads "0.123457".
    void arc(int x, int y, int w, int h, double a1, double a2) override
    {
        record("arc", x, y, w, h, a1, a2);
    }
    void pie(int x, int y, int w, int h, double a1, double a2) override
    {
        record("pie", x, y, w, h, a1, a2);
    }
    // A kind of its own, as this arc is given by centre and radius, not by a bounding box.
    void arc(double x, double y, double r, double start, double end) override
    {
        record("circle_arc", x, y, r, start, end);
    }
    void circle(double x, double y, double r) override { record("circle", x, y, r); }
    void begin_points() override { record("begin_points"); }
    void begin_line() override { record("begin_line"); }
    void begin_loop() override { record("begin_loop"); }
    void begin_polygon() override { record("begin_polygon"); }
    void begin_complex_polygon() override { record("begin_complex_polygon"); }
    // Logged as passed in, before any transformation such as fl_translate or fl_scale.
    void vertex(double x, double y) override { record("vertex", x, y); }
    void gap() override { record("gap"); }
    void end_points() override { record("end_points"); }
    void end_line() override { record("end_line"); }
    void end_loop() override { record("end_loop"); }
    void end_polygon() override { record("end_polygon"); }
    void end_complex_polygon() override { record("end_complex_polygon"); }
    // The base must store the size, because height() and descent() are computed from it.
    void font(Fl_Font face, Fl_Fontsize size) override
    {
        Fl_Graphics_Driver::font(face, size);
        record("font", face, size);
    }
    // The text is taken by its length n, not up to a null character, and quoted so that spaces at
    // its ends show.
    void draw(const char* str, int n, int x, int y) override
    {
        record("text", '"' + std::string(str, static_cast<size_t>(n)) + '"', x, y);
    }
    // Only the placement is logged, not which image was drawn.
    void rgb_image(Fl_RGB_Image*, int x, int y, int w, int h, int cx, int cy) override
    {
        record("rgb_image", x, y, w, h, cx, cy);
    }
    void pixmap_image(Fl_Pixmap*, int x, int y, int w, int h, int cx, int cy) override
    {
        record("pixmap", x, y, w, h, cx, cy);
    }
    void bitmap_image(Fl_Bitmap*, int x, int y, int w, int h, int cx, int cy) override
    {
        record("bitmap", x, y, w, h, cx, cy);
    }
    // A fixed advance, so that text layout in tests does not depend on fonts.
    double width(const char*, int n) override { return 8.0 * n; }
    // At size 14 the height is 14 and the descent 14 / 4 = 3, rounded down.
    int height() override { return size(); }
    int descent() override { return size() / 4; }

    // Clipping is accepted and not recorded: nothing is ever clipped away.
    void push_clip(int, int, int, int) override {}
    // Hands the box back whole; 0 tells the caller that clipping changed nothing.
    int clip_box(int x, int y, int w, int h, int& X, int& Y, int& W, int& H) override
    {
        X = x;
        Y = y;
        W = w;
        H = h;
        return 0;
    }
    // Nonzero means visible, so code that skips hidden areas still draws and is recorded.
    int not_clipped(int, int, int, int) override { return 1; }
    void push_no_clip() override {}
    void pop_clip() override {}
};

class Recording_driver::Surface : public Fl_Surface_Device {
public:
    explicit Surface(Fl_Graphics_Driver* d) : Fl_Surface_Device(d) {}
};

// The previous surface is read before set_current() runs; read later, it would be the recorder's
// own.
Recording_driver::Recording_driver()
    : driver(new Driver), surface(new Surface(driver)), previous(Fl_Surface_Device::surface())
{
    driver->start_from(*previous->driver());
    surface->set_current();
}

// The order matters: the toolkit must leave this surface before it is deleted, and the surface
// goes before the driver it refers to. Nested recorders must end in reverse order, or one would
// put back a deleted surface.
Recording_driver::~Recording_driver()
{
    previous->set_current();
    delete surface;
    delete driver;
}

// A reference to the live log: later drawing and clear() change it, and it ends with the recorder.
const Calls& Recording_driver::calls() const
{
    return driver->log;
}

Calls Recording_driver::calls_of(const std::vector<std::string>& kinds) const
{
    std::vector<std::string> kept;
    for (const std::string& call : driver->log) {
        // The whole first word is compared, so "line" does not pick "line_style 1 2". A call
        // without arguments, such as "gap", has no space and is taken entire.
        std::string kind = call.substr(0, call.find(' '));
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) kept.push_back(call);
    }
    return kept;
}

// Empties the log only; the driver keeps its colour and font.
void Recording_driver::clear()
{
    driver->log.clear();
}
