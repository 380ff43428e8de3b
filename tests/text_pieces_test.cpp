// Texts of any length handed to the toolkit: a Text drawn in pieces, labels and titles cut, and
// every such text painted in a real window without ending the program.
// GoogleTest first: the toolkit's X11 headers define None and Bool as macros.
#include <gtest/gtest.h>

#include "GUI.h"
#include "Graph.h"
#include "Text_pieces.h"
#include "Window.h"
#include "counted_window.h"
#include "exposed.h"
#include "pixels.h"
#include "printers.h"
#include "recording_driver.h"

#include <FL/Fl.H>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Declarations, not a directive, so that these hide X11's global Window.
using Graph_lib::Button;
using Graph_lib::Choice;
using Graph_lib::Image;
using Graph_lib::In_box;
using Graph_lib::max_piece_bytes;
using Graph_lib::Menu;
using Graph_lib::Multiline_out_box;
using Graph_lib::Out_box;
using Graph_lib::Point;
using Graph_lib::Shape;
using Graph_lib::Text;
using Graph_lib::Widget;

// Past 254,000 glyphs of a font's first 256, an X request for one text no
// longer fits its length field: these ended the program on X11.
const std::string long_text(300'000, 'W');
const std::string ten_megabytes(10'000'000, 'W');

std::string warnings;

void keep_warning(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    warnings += std::string(text) + '\n';
}

// Whether win is painted through the event loop, once as it is shown and
// again when asked, without a toolkit warning (an X error is one).
bool paints_twice(Counted_window& win)
{
    warnings.clear();
    Fl::warning = keep_warning;
    for (int painting = 1; painting <= 2; ++painting) {
        win.redraw();
        for (int i = 0; i < 100 && win.paintings < painting; ++i) Fl::wait(0.05);
    }
    Fl::wait(0.05);  // the X server's answer to the second painting
    return win.paintings >= 2 && warnings.empty();
}

// What a row attaches to its window, kept until the window is gone.
struct Parts {
    std::vector<std::unique_ptr<Shape>> shapes;
    std::vector<std::unique_ptr<Widget>> widgets;
};
using Maker = std::function<void(Parts&)>;

// Makers of one shape or widget of class T, made of args.
template <class T, class... Args>
Maker shape(Args... args)
{
    return [=](Parts& p) { p.shapes.push_back(std::make_unique<T>(args...)); };
}

template <class T, class... Args>
Maker widget(Args... args)
{
    return [=](Parts& p) { p.widgets.push_back(std::make_unique<T>(args...)); };
}

TEST(Long_texts, PaintInARealWindowAndTheProgramGoesOn)
{
    struct Case {
        const char* name;
        std::string title;
        Maker make;
    };
    const Case cases[] = {
        {"a Text of 300,000 characters", "text", shape<Text>(Point{10, 40}, long_text)},
        {"an Image of a 300,000-character name it cannot open", "image",
         shape<Image>(Point{10, 40}, long_text)},
        {"a Button labelled with 10 MB", "button",
         widget<Button>(Point{10, 10}, 90, 30, ten_megabytes, nullptr)},
        {"an In_box's label", "in", widget<In_box>(Point{150, 10}, 90, 30, long_text)},
        {"an Out_box's label", "out", widget<Out_box>(Point{150, 10}, 90, 30, long_text)},
        {"a Multiline_out_box's label", "multiline",
         widget<Multiline_out_box>(Point{150, 40}, 90, 50, long_text)},
        {"a Choice's label", "choice", widget<Choice>(Point{150, 10}, 90, 30, long_text)},
        {"a Menu's button", "menu",
         [](Parts& p) {
             auto menu = std::make_unique<Menu>(Point{10, 60}, 90, 30, Menu::horizontal, "menu");
             menu->attach(new Button(Point{0, 0}, 0, 0, long_text, nullptr));
             p.widgets.push_back(std::move(menu));
         }},
        {"a window's title of 10 MB", ten_megabytes, [](Parts&) {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Parts parts;
        k.make(parts);
        Counted_window win(Point{600, 700}, 300, 100, k.title);
        for (auto& s : parts.shapes) win.attach(*s);
        for (auto& w : parts.widgets) win.attach(*w);
        EXPECT_TRUE(paints_twice(win)) << win.paintings << " paintings; warned:\n" << warnings;
    }
}

// The letters show from the text's point to the window's right edge.
TEST(Long_texts, ShowFromTheirStartAcrossTheWindow)
{
    Counted_window win(Point{600, 700}, 300, 60, "long text's pixels");
    win.color(FL_WHITE);
    Text text(Point{10, 40}, long_text);
    text.set_color(Graph_lib::Color::black);
    win.attach(text);
    const Pixels picture(win);
    const auto ink = [](Rgb c) { return c.r + c.g + c.b < 384; };
    EXPECT_EQ(picture.count(0, 25, 8, 16, ink), 0) << "left of the text";
    EXPECT_GT(picture.count(10, 25, 20, 16, ink), 0) << "its first letters";
    EXPECT_GT(picture.count(280, 25, 20, 16, ink), 0) << "at the window's right edge";
}

// The recording driver measures 8 pixels a byte, so a piece of 1024 bytes is
// 8192 pixels wide.
std::string piece_at(const std::string& piece, int x)
{
    return "text \"" + piece + "\" " + std::to_string(x) + " 20";
}

TEST(Long_texts, AreDrawnInPiecesEndToEndAsFarAsAWindowReaches)
{
    const std::string a(max_piece_bytes, 'a');
    const std::string across_the_cut = std::string(1023, 'a') + "\xc3\xa5";
    struct Case {
        const char* name;
        std::string text;
        int x;
        Calls calls;
    };
    const Case cases[] = {
        {"one piece: one call, as for any text", a, 10, {piece_at(a, 10)}},
        {"pieces up to 32767 pixels", std::string(300'000, 'a'), 10,
         {piece_at(a, 10), piece_at(a, 8202), piece_at(a, 16394), piece_at(a, 24586)}},
        {"pieces wholly left of the window left out", std::string(40 * 1024, 'a'), -20000,
         {piece_at(a, -3616), piece_at(a, 4576), piece_at(a, 12768), piece_at(a, 20960),
          piece_at(a, 29152)}},
        {"a character across the cut goes whole into the next piece",
         across_the_cut + std::string(1500, 'b'), 10,
         {piece_at(across_the_cut.substr(0, 1023), 10),
          piece_at("\xc3\xa5" + std::string(1022, 'b'), 8194),
          piece_at(std::string(478, 'b'), 16386)}},
        {"a NUL ends the text", "abc" + std::string(1, '\0') + a, 10, {piece_at("abc", 10)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Text text(Point{k.x, 20}, k.text);
        Recording_driver rec;
        text.draw_lines();
        EXPECT_EQ(rec.calls_of({"text"}), k.calls);
    }
}

// The toolkit is handed the first 1024 bytes, less a UTF-8 character cut
// there; the widget keeps the whole label.
TEST(Long_texts, LabelsAndTitlesShowTheirFirstPieceAndAreKeptWhole)
{
    const std::string a(max_piece_bytes, 'a');
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"one piece", a, a},
        {"one byte more", a + 'b', a},
        {"a character across the cut", std::string(1023, 'a') + "\xc3\xa5", std::string(1023, 'a')},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Graph_lib::Window win(Point{600, 700}, 300, 100, k.text);
        EXPECT_EQ(win.label(), k.shown);
        Exposed<Button> attached(Point{10, 10}, 90, 30, k.text, nullptr);
        win.attach(attached);
        EXPECT_EQ(attached.control->label(), k.shown);
        EXPECT_EQ(attached.text(), k.text);
        Exposed<Button> relabelled(Point{10, 50}, 90, 30, "short", nullptr);
        win.attach(relabelled);
        relabelled.set_label(k.text);
        EXPECT_EQ(relabelled.control->label(), k.shown);
        EXPECT_EQ(relabelled.text(), k.text);
    }
}

}  // namespace
