// Bad input where it enters: image names and files, very long widget texts (the game's odd arguments are in
// blastfield_smoke_test).
// First: the toolkit's drawing headers bring in Xlib, whose None macro would
// break GoogleTest's own None.
#include <gtest/gtest.h>

#include "GUI.h"
#include "Image.h"
#include "Window.h"
#include "recording_driver.h"
#include "scratch_folder.h"

#include <FL/Fl_Input.H>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

using Graph_lib::Point;

namespace {

// Names that cannot be opened never reach the suffix check or the readers:
// they get the placeholder and the caption that says so.
TEST(Bad_image_names, AreReportedAsNotOpenable)
{
    const Scratch_folder folder("bad_input_test");
    const std::string directory = folder / "pictures.gif";
    std::filesystem::create_directory(directory);
    struct Case {
        const char* name;
        std::string file_name;
    };
    const Case cases[] = {
        {"empty name", ""},
        {"very long name", folder / (std::string(5000, 'n') + ".jpg")},
        {"name that is not UTF-8", folder / "caf\xe9\xff.jpg"},
        {"a directory", directory},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Graph_lib::Image image{Point{0, 0}, k.file_name};
        EXPECT_EQ(image.caption_text(), "cannot open \"" + k.file_name + "\"");
        EXPECT_EQ(image.picture_image().w(), 30);
        EXPECT_EQ(image.picture_image().h(), 20);
    }
}

// A text far longer than any box is kept whole and read back unchanged. The
// boxes go before their window, which then paints their controls: these show
// their own copies of the labels, not the freed ones.
TEST(Long_texts, BoxesKeepAndReturnTheWholeText)
{
    Graph_lib::Window win{300, 100, "long texts"};
    const std::string digits(200000, '7');
    const std::string words = std::string(100000, 'a') + " \xc3\xa5 " + std::string(100000, 'b');
    {
        Graph_lib::In_box in{Point{60, 10}, 200, 30, "a label for the input box, on the heap"};
        Graph_lib::Out_box out{Point{60, 50}, 200, 30, "a label for the output box, on the heap"};
        win.attach(in);
        win.attach(out);

        auto& input = *static_cast<Fl_Input*>(win.child(0));
        input.value(digits.c_str());
        EXPECT_EQ(in.get_string(), digits);
        EXPECT_EQ(in.get_int(), INT_MAX) << "a run of digits too long for an int saturates";
        input.value(words.c_str());
        EXPECT_EQ(in.get_string(), words);
        EXPECT_EQ(in.get_int(), -999999);

        out.put(words);
        EXPECT_EQ(std::string(static_cast<Fl_Input_*>(win.child(1))->value()), words);
    }
    Recording_driver rec;
    win.draw();
    EXPECT_STREQ(win.child(0)->label(), "a label for the input box, on the heap");
    EXPECT_EQ(std::string(static_cast<Fl_Input_*>(win.child(1))->value()), words);
}

}  // namespace
