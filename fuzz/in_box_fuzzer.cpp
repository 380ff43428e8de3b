// Fuzzes In_box::get_int and get_string with arbitrary texts in a real input box.
//
// The box lives in a window on the X display (scripts/fuzz provides Xvfb). Its
// answers are compared with a model: the leading ASCII digits read by
// std::from_chars, INT_MAX for a run too long for an int, -999999 otherwise.
#include "GUI.h"
#include "Window.h"

#include <FL/Fl_Input.H>

#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

struct Box_in_window {
    Graph_lib::Window win{200, 40, "in_box_fuzzer"};
    Graph_lib::In_box box{Graph_lib::Point{60, 5}, 120, 30, "text"};

    Box_in_window() { win.attach(box); }
    // The box's control: the window's only child.
    Fl_Input& input() { return *static_cast<Fl_Input*>(win.child(0)); }
};

int expected_int(const std::string& text)
{
    std::size_t digits = text.find_first_not_of("0123456789");
    if (digits == 0 || text.empty()) return -999999;
    const char* end = text.data() + (digits == std::string::npos ? text.size() : digits);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc::result_out_of_range) return INT_MAX;
    return value;
}

void fail(const char* what)
{
    std::fprintf(stderr, "in_box_fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Box_in_window fixture;
    // The toolkit reads a UTF-8 sequence cut off at the end past the given
    // length, so it gets the bytes NUL-terminated, as every text it holds is.
    std::string text(reinterpret_cast<const char*>(data), size);
    fixture.input().value(text.c_str(), static_cast<int>(size));
    // The control hands out its text as a C string: it ends at the first NUL.
    text.resize(text.find('\0') == std::string::npos ? size : text.find('\0'));
    if (fixture.box.get_string() != text) fail("get_string differs from the text");
    if (fixture.box.get_int() != expected_int(text)) fail("get_int differs from the model");
    return 0;
}
