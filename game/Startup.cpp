// Startup: opening the display, the window's class and icon, the closed tiles
// drawn from one copy, the label font loaded once the first frame is on the
// screen, and the keyboard kept off the tiles.
#include "Startup.h"

#include "BlastfieldWindow.h"
#include "Platform.h"
#include "Toolkit_compat.h"
#include "blastfield_icon.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Image.H>
#include <FL/fl_draw.H>

#include <clocale>
#include <cstdint>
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

// The compositor that offers no seat could show the board, but no one could
// play it, and the toolkit would crash opening it.
[[noreturn]] void report_seatless_compositor()
{
    const std::string wayland = environment("WAYLAND_DISPLAY");
    std::cerr << "blastfield: the Wayland compositor \"" << (wayland.empty() ? "wayland-0" : wayland)
              << "\" offers no seat (no pointer or keyboard), and DISPLAY is not set\n";
    std::exit(1);
}

// Opens the display through `open`, which ends through Fl::fatal without one.
void open_display_or_say_why(void (*open)())
{
    auto* toolkit_fatal = Fl::fatal;
    Fl::fatal = report_missing_display;
    open();
    Fl::fatal = toolkit_fatal;
}

// The toolkit sets LC_CTYPE from the environment as it opens the display and
// sets up the input method in that locale, with the server XMODIFIERS names;
// in a UTF-8 locale that means parsing a 512 KB compose table and some 35
// font queries to the X server, about 20 ms. The game takes no text, so for
// that moment the environment says "C" and no input method server (which
// might refuse the C locale, and have the toolkit warn of it); the user's
// locale is in force again afterwards. (An input method that fails to open
// would save another 1.5 ms, but the toolkit tries again, in the user's
// locale, whenever the pointer enters the window.) The toolkit's atoms are
// interned in one request (Graph_lib::open_display), not in some 40 round
// trips. Under Wayland, where there is no input method, the compose table is
// left out instead.
void open_display_in_c_locale()
{
    {
        const Graph_lib::Platform::Environment_override locale{"LC_ALL", "C"};
        const Graph_lib::Platform::Environment_override input_method{"XMODIFIERS", "@im=none"};
        Graph_lib::Toolkit::open_display_without_compose_sequences(
            [] { open_display_or_say_why(Graph_lib::open_display); });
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

// ---- Closed tiles, drawn from one copy ----

// The toolkit draws a raised box as eight lines in four colours, so the
// first frame's 100 closed tiles took some 1 000 drawing requests, each line
// and colour change its own. The quick start gives the tiles a box type that
// has the toolkit draw the raised box once into an off-screen image and then
// copies it, one request a tile; pressed, labelled and focused tiles are
// drawn over it or with the down box as before. The copy is made again when
// the size, the colour or the drawing's scale changes; an inactive box is
// drawn by the toolkit itself. Every pixel is the toolkit's own.
class Copied_raised_box {
public:
    // Gives every raised control of the board this box, the down box staying
    // the one the toolkit would choose. Registers the box type once.
    static void give_to_controls_of(Fl_Window& board);

private:
    static constexpr Fl_Boxtype type = FL_FREE_BOXTYPE;
    static constexpr Fl_Boxtype drawn = FL_UP_BOX;

    struct Copy {
        std::uintptr_t image = 0;  // a toolkit off-screen image
        int w = 0, h = 0;
        Fl_Color color = 0;
        float scale = 0;
    };

    static Copy& copy();
    static void draw(int x, int y, int w, int h, Fl_Color c);
    static void make_copy(int w, int h, Fl_Color c);
};

void Copied_raised_box::give_to_controls_of(Fl_Window& board)
{
    if (Fl::get_boxtype(type) != draw)
        Fl::set_boxtype(type, draw, Fl::box_dx(drawn), Fl::box_dy(drawn), Fl::box_dw(drawn), Fl::box_dh(drawn));
    for (int i = 0; i < board.children(); ++i) {
        Fl_Widget& control = *board.child(i);
        if (control.box() != drawn) continue;
        if (auto* button = dynamic_cast<Fl_Button*>(&control); button && !button->down_box())
            button->down_box(fl_down(drawn));
        control.box(type);
    }
}

// Kept for the process's life, as the box type is.
Copied_raised_box::Copy& Copied_raised_box::copy()
{
    static Copy made;
    return made;
}

void Copied_raised_box::draw(int x, int y, int w, int h, Fl_Color c)
{
    if (!Fl::draw_box_active()) {
        fl_draw_box(drawn, x, y, w, h, c);
        return;
    }
    const Copy& made = copy();
    if (!made.image || made.w != w || made.h != h || made.color != c ||
        made.scale != Graph_lib::Toolkit::drawing_scale())
        make_copy(w, h, c);
    Graph_lib::Toolkit::copy_image(made.image, x, y, w, h);
}

void Copied_raised_box::make_copy(int w, int h, Fl_Color c)
{
    Copy& made = copy();
    if (made.image) Graph_lib::Toolkit::delete_image(made.image);
    made = Copy{Graph_lib::Toolkit::box_image(drawn, w, h, c), w, h, c, Graph_lib::Toolkit::drawing_scale()};
}

// ---- The label font, after the first frame ----

// The toolkit opens the label font even to draw an empty label, and the first
// opening starts fontconfig (some 6 ms). A control without label text draws
// no label at all, so this takes the empty labels off the board's controls:
// the first frame needs no font, and Tile::set_label gives a control its text
// whenever there is something to show. Once the first frame has been drawn,
// an idle callback loads the font and the digits' glyphs, so the first click
// costs no more than before, and removes itself. Not copyable.
class Late_label_font {
public:
    explicit Late_label_font(Fl_Window& board);
    Late_label_font(const Late_label_font&) = delete;
    Late_label_font& operator=(const Late_label_font&) = delete;
    ~Late_label_font();

private:
    Fl_Window& board;
    Fl_Font font = FL_HELVETICA;
    Fl_Fontsize size = FL_NORMAL_SIZE;
    bool exposed = false;

    static int cb_event(void* event, void* self);
    static void cb_idle(void* self);
    static void cb_check(void* self);
    void stop_watching();
    void load_font();
};

Late_label_font::Late_label_font(Fl_Window& board) : board(board)
{
    for (int i = 0; i < board.children(); ++i) {
        Fl_Widget& control = *board.child(i);
        font = control.labelfont();
        size = control.labelsize();
        if (control.label() && !*control.label()) control.label(nullptr);
    }
    if (Graph_lib::Toolkit::backend() == Graph_lib::Toolkit::Backend::wayland)
        Fl::add_check(cb_check, this);
    else
        Fl::add_system_handler(cb_event, this);
}

Late_label_font::~Late_label_font()
{
    stop_watching();
}

void Late_label_font::stop_watching()
{
    Fl::remove_idle(cb_idle, this);
    Fl::remove_system_handler(cb_event);
    Fl::remove_check(cb_check, this);
}

void Late_label_font::load_font()
{
    stop_watching();
    fl_font(font, size);
    fl_width("12345678X");
}

// The first Expose means the first frame is on its way: the next idle turns
// after it can load the font. Returns 0, so the toolkit handles every event.
// (A toolkit built for Wayland as well passes no X event there.)
int Late_label_font::cb_event(void* event, void* self)
{
    auto& late = *static_cast<Late_label_font*>(self);
    if (!late.exposed && Graph_lib::Platform::asks_for_painting(event)) {
        late.exposed = true;
        Fl::add_idle(cb_idle, self);
    }
    return 0;
}

void Late_label_font::cb_idle(void* self)
{
    auto& late = *static_cast<Late_label_font*>(self);
    if (late.board.visible() && late.board.damage()) return;  // not drawn yet
    // Let the server finish drawing the frame before the font's set-up keeps
    // this program busy: woken on the same processor, it would wait.
    Graph_lib::Platform::finish_drawing();
    late.load_font();
}

// A compositor sends no X events, so under Wayland this runs before each wait
// of the event loop instead: the board's damage, pending from its showing,
// is gone once the first frame has been drawn and handed to the compositor.
void Late_label_font::cb_check(void* self)
{
    auto& late = *static_cast<Late_label_font*>(self);
    if (!late.board.damage()) late.load_font();
}

// ---- The keyboard, kept off the tiles ----
// A click leaves the keyboard focus on its tile, as on any toolkit button, so
// the dotted focus box marks the last tile clicked. Space on a focused toolkit
// button presses it in for a moment, lets it pop up (an opened tile too) and
// fires its callback as if clicked; arrows and Tab move the focus box from
// tile to tile. The toolkit sends keys to the focus before any window sees
// them, so the game drops them where all events enter. Escape is let through:
// it still closes the window.

Fl_Event_Dispatch& earlier_dispatch()
{
    static Fl_Event_Dispatch earlier = nullptr;
    return earlier;
}

bool focus_on_a_tile()
{
    Fl_Widget* focus = Fl::focus();
    return focus && !focus->as_window() && dynamic_cast<BlastfieldWindow*>(focus->window());
}

int drop_keys_on_tiles(int event, Fl_Window* window)
{
    if (event == FL_KEYBOARD && Fl::event_key() != FL_Escape && focus_on_a_tile()) return 1;
    const Fl_Event_Dispatch earlier = earlier_dispatch();
    return earlier ? earlier(event, window) : Fl::handle_(event, window);
}

}  // namespace

void keep_keyboard_off_tiles()
{
    if (Fl::event_dispatch() == drop_keys_on_tiles) return;
    earlier_dispatch() = Fl::event_dispatch();
    Fl::event_dispatch(drop_keys_on_tiles);
}

int run_game(Start how)
{
    Graph_lib::Platform::keep_standard_output_bytes();
    if (!Graph_lib::Toolkit::avoid_a_seatless_compositor()) report_seatless_compositor();
    Graph_lib::Toolkit::keep_legacy_label_contrast();
    Fl::background(200, 200, 200);
    if (how == Start::quick)
        open_display_in_c_locale();
    else
        open_display_or_say_why(Graph_lib::Platform::open_display);
    name_windows();
    keep_keyboard_off_tiles();
    BlastfieldWindow win{Graph_lib::Point{200, 300}, 10, 10, 3, "Blastfield"};
    std::optional<Late_label_font> late_font;
    if (how == Start::quick) {
        Copied_raised_box::give_to_controls_of(win);
        late_font.emplace(win);
    }
    return Graph_lib::gui_main();
}
