// Recording_driver: a toolkit graphics driver that records drawing calls as text.
#pragma once

#include <FL/Fl_Device.H>

#include <string>
#include <vector>

// A recorded drawing: one line per call, as below.
using Calls = std::vector<std::string>;

// Installs itself as the toolkit's current drawing surface for its lifetime
// and records each drawing call as one line, for instance "color 88",
// "line_style 0 0", "line 0 0 10 10", "rect 10 20 30 40", "arc 0 0 100 50 0 90",
// "vertex 1.5 2", "font 0 14", "text \"abc\" 10 20", "rgb_image 5 6 30 20 0 0",
// "pixmap ...". Clipping calls are accepted and not recorded. The toolkit's
// colour, font and size getters answer from the recorded state, as on screen.
// Only one recorder may be current at a time; the previous surface comes back
// when it is destroyed. Works on FLTK 1.3 and 1.4; calls that only FLTK 1.4's
// driver has (focus_rect, colored_rectf, rounded boxes) are recorded as the
// calls above that they are made of.
class Recording_driver {
public:
    Recording_driver();
    Recording_driver(const Recording_driver&) = delete;
    Recording_driver& operator=(const Recording_driver&) = delete;
    ~Recording_driver();

    const Calls& calls() const;
    // Only the calls whose first word is one of `kinds` ("line", "color", ...).
    Calls calls_of(const std::vector<std::string>& kinds) const;
    void clear();

private:
    class Driver;
    class Surface;
    Driver* driver;
    Surface* surface;
    Fl_Surface_Device* previous;
};
