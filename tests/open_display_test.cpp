// Graph_lib::open_display: the display opened as the toolkit opens it, in the
// locale the environment names, with X errors as the toolkit's warnings and
// the toolkit's failure when there is no display. Each test runs in a process
// of its own, so each opens the display first.
#include "Window.h"

#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/x.H>  // after GoogleTest: X11 defines None and Bool

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

std::string formatted(const char* format, va_list args)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    return text;
}

std::string last_warning;

void keep_warning(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    last_warning = formatted(format, args);
    va_end(args);
}

[[noreturn]] void throw_fatal(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = formatted(format, args);
    va_end(args);
    throw std::runtime_error(text);
}

TEST(Open_display, SetsTheLocaleTheEnvironmentNames)
{
    setenv("LC_CTYPE", "C.UTF-8", 1);
    const std::string named = std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_CTYPE, "C");
    Graph_lib::open_display();
    ASSERT_NE(fl_display, nullptr);
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), named);
}

// Xlib's own handler would end the program on the first X error.
TEST(Open_display, ReportsAnXErrorAsAToolkitWarningAndGoesOn)
{
    Graph_lib::open_display();
    ASSERT_NE(fl_display, nullptr);
    Fl::warning = keep_warning;
    XDestroyWindow(fl_display, 0);
    XSync(fl_display, False);
    EXPECT_NE(last_warning.find("BadWindow"), std::string::npos) << "warned: " << last_warning;
}

TEST(Open_display, FailsThroughTheToolkitWithoutADisplay)
{
    setenv("DISPLAY", ":9999", 1);
    Fl::fatal = throw_fatal;
    try {
        Graph_lib::open_display();
        FAIL() << "a display opened at :9999";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can't open display: :9999");
    }
}

}  // namespace
