// Image files by name on Windows: Unicode and Windows-1252 names, folders, \\?\ paths, devices, sharing, long paths.
#include <gtest/gtest.h>

#include "Image.h"
#include "image_fixtures.h"
#include "scratch_folder.h"

#include <windows.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path from_utf8(const std::string& name)
{
    return fs::path(std::u8string(name.begin(), name.end()));
}

// A copy of the 7 x 4 fixture GIF at `name` (UTF-8) in the folder, made
// through the system's own wide names.
void put_picture(const Scratch_folder& folder, const std::string& name)
{
    const fs::path to = from_utf8(folder.path) / from_utf8(name);
    fs::create_directories(to.parent_path());
    fs::copy_file(fixture("good.gif"), to);
}

bool shows_the_picture(const std::string& name)
{
    const Graph_lib::Image image{Graph_lib::Point{0, 0}, name};
    return image.caption_text().empty() && image.picture_image().w() == 7 && image.picture_image().h() == 4;
}

// The name Image is given: folder\rest, as a Windows program writes it.
std::string in(const Scratch_folder& folder, const std::string& rest)
{
    return folder.path + '\\' + rest;
}

// Each row makes its file (if any) under its own name and opens it under the
// name the program gives, read as UTF-8, any other byte as Windows-1252.
TEST(Image_files_on_windows, OpenOnlyRegularFilesByEveryKindOfName)
{
    const Scratch_folder folder("image_files_windows_test");
    const std::string long_folder = std::string(120, 'd') + '\\' + std::string(120, 'e') + '\\' + std::string(40, 'f');
    struct Case {
        const char* name;
        std::string made;  // the file made, UTF-8; empty for none
        std::string given;
        bool shows;
    };
    const Case cases[] = {
        {"a letter in UTF-8", "\xc3\xa5.gif", in(folder, "\xc3\xa5.gif"), true},
        {"Cyrillic in UTF-8", "\xd1\x84\xd0\xb0\xd0\xb9\xd0\xbb.gif", in(folder, "\xd1\x84\xd0\xb0\xd0\xb9\xd0\xbb.gif"), true},
        {"an emoji in UTF-8, beyond UTF-16's first plane", "\xf0\x9f\x92\xa3.gif",
         in(folder, "\xf0\x9f\x92\xa3.gif"), true},
        {"a Windows-1252 byte that is Latin-1 too", "caf\xc3\xa9.gif", in(folder, "caf\xe9.gif"), true},
        {"a Windows-1252 byte that is not Latin-1", "\xe2\x82\xac.gif", in(folder, "\x80.gif"), true},
        {"a subfolder, with backslashes", "sub\\pic.gif", in(folder, "sub\\pic.gif"), true},
        {"a subfolder, with slashes", "sub2\\pic.gif", folder.path + "/sub2/pic.gif", true},
        {"a \\\\?\\ path", "whole.gif", "\\\\?\\" + fs::path(in(folder, "whole.gif")).string(), true},
        {"a path of more than 260 characters", long_folder + "\\pic.gif", in(folder, long_folder + "\\pic.gif"), true},
        {"a path of more than 260 characters, with slashes and ..", long_folder + "\\other.gif",
         folder.path + "/" + std::string(120, 'd') + "/" + std::string(120, 'e') + "/x/../" + std::string(40, 'f') +
             "/other.gif",
         true},
        {"the console, CON", "", "CON", false},
        {"the null device, NUL", "", "NUL", false},
        {"a device name with a suffix, aux.jpg", "", in(folder, "aux.jpg"), false},
        {"a device name with a suffix, COM1.jpg", "", in(folder, "COM1.jpg"), false},
        {"the console's input, CONIN$", "", "CONIN$", false},
        {"a folder named x.jpg", "", in(folder, "x.jpg"), false},
        {"a missing file in a missing folder", "", in(folder, "none\\pic.gif"), false},
    };
    fs::create_directory(from_utf8(folder.path) / "x.jpg");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (!k.made.empty()) put_picture(folder, k.made);
        EXPECT_EQ(shows_the_picture(k.given), k.shows) << k.given;
        EXPECT_EQ(Graph_lib::can_open(k.given), k.shows) << k.given;
    }
}

// A file another program holds open without sharing it cannot be opened,
// and gets the placeholder; once let go, it opens.
TEST(Image_files_on_windows, AFileHeldWithoutSharingDoesNotOpenUntilLetGo)
{
    const Scratch_folder folder("image_files_windows_test");
    put_picture(folder, "held.gif");
    const std::string name = in(folder, "held.gif");
    const HANDLE held = CreateFileW(fs::path(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(shows_the_picture(name));
    EXPECT_EQ(Graph_lib::Image(Graph_lib::Point{0, 0}, name).caption_text(), "cannot open " + quoted(name));
    CloseHandle(held);
    EXPECT_TRUE(shows_the_picture(name));
}

}  // namespace
