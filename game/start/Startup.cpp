// Startup: running the game from main, opening the display quickly, and the window's class and icon.
//
// The quick start brings the first full frame some four times sooner than the
// toolkit's own start (docs/benchmarks.md has the figures). As it opens the
// display the toolkit sets up the input method in the locale the environment
// names, with the server XMODIFIERS names: in a UTF-8 locale a 512 KB compose
// table and some 35 font queries to the X server, about 20 ms. The game takes
// no text, so for that moment the environment says "C" and no input method
// server (which might refuse the C locale, and have the toolkit warn of it).
// The toolkit's atoms are asked for in one request (Graph_lib::open_display),
// the label font waits for the first frame (Late_label_font), and the game is
// linked with the toolkit's archives (game/CMakeLists.txt).
#include "Startup.h"

#include "BlastfieldWindow.h"
#include "Keyboard.h"
#include "Late_label_font.h"
#include "Platform.h"
#include "Toolkit_compat.h"
#include "blastfield_icon.h"

#include <FL/Fl.H>
#include <FL/Fl_Image.H>

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace {

// ---- Opening the display ----

// The value of an environment variable, "" when it is not set.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// What is missing, when neither a compositor (with a toolkit built for
// Wayland) nor an X display could be opened.
std::string missing_display()
{
    const std::string x = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    if (!Graph_lib::Toolkit::has_wayland_backend() || wayland.empty()) {
        if (!x.empty()) return "cannot open the X display \"" + x + "\"";
        if (Graph_lib::Toolkit::has_wayland_backend())
            return "neither WAYLAND_DISPLAY nor DISPLAY is set; the game needs a Wayland compositor or an X "
                   "display to show its board";
        return "DISPLAY is not set; the game needs an X display to show its board";
    }
    const std::string compositor = "cannot reach the Wayland compositor \"" + wayland + "\"";
    return x.empty() ? compositor + ", and DISPLAY is not set" : compositor + " nor open the X display \"" + x + "\"";
}

// Installed as Fl::fatal while the display opens: the toolkit's own message
// shows an empty name when DISPLAY is unset.
[[noreturn]] void report_missing_display(const char*, ...)
{
    std::cerr << "blastfield: " << missing_display() << '\n';
    std::exit(1);
}

// A compositor that offers no seat could show the board, but no one could
// play it, and the toolkit would crash opening it: X11 is taken instead when
// there is one, unless the user asked for Wayland.
void keep_off_a_seatless_compositor()
{
    if (!Platform::compositor_without_a_seat()) return;
    if (environment("DISPLAY").empty() || environment("FLTK_BACKEND") == "wayland") {
        const std::string wayland = environment("WAYLAND_DISPLAY");
        std::cerr << "blastfield: the Wayland compositor \"" << (wayland.empty() ? "wayland-0" : wayland)
                  << "\" offers no seat (no pointer or keyboard), and DISPLAY is not set\n";
        std::exit(1);
    }
    Platform::set_environment("FLTK_BACKEND", "x11");
}

// Opens the display through `open`, which ends through Fl::fatal without one.
void open_display_or_say_why(void (*open)())
{
    auto* toolkit_fatal = Fl::fatal;
    Fl::fatal = report_missing_display;
    open();
    Fl::fatal = toolkit_fatal;
}

void open_display_in_c_locale()
{
    {
        const Platform::Environment_override locale{"LC_ALL", "C"};
        const Platform::Environment_override input_method{"XMODIFIERS", "@im=none"};
        open_display_or_say_why(Graph_lib::open_display);
    }
    std::setlocale(LC_CTYPE, "");
}

// ---- The window's identity ----

// The class matches the desktop entry's StartupWMClass, so a desktop groups
// the window with its launcher; the toolkit copies the icon.
void name_windows()
{
    Fl_Window::default_xclass("blastfield");
    const Fl_RGB_Image icon{blastfield_icon::pixels, blastfield_icon::size, blastfield_icon::size,
                            blastfield_icon::depth};
    Fl_Window::default_icon(&icon);
}

}  // namespace

int run_game(Start how)
{
    Platform::keep_standard_output_bytes();
    keep_off_a_seatless_compositor();
    Graph_lib::Toolkit::keep_legacy_label_contrast();
    Fl::background(200, 200, 200);
    if (how == Start::quick)
        open_display_in_c_locale();
    else
        open_display_or_say_why(Platform::open_display);
    name_windows();
    keep_keyboard_off_tiles();
    BlastfieldWindow win{Graph_lib::Point{200, 300}, 10, 10, 3, "Blastfield"};
    std::optional<Late_label_font> late_font;
    if (how == Start::quick) late_font.emplace(win);
    return Graph_lib::gui_main();
}
