// Platform_windows: regular files and the display, on Windows.
#include "Platform.h"

#include <FL/fl_utf8.h>
#include <FL/platform.H>

#include <algorithm>
#include <cstring>

#include <windows.h>

namespace Graph_lib::Platform {

namespace {

HANDLE as_handle(std::intptr_t h)
{
    return reinterpret_cast<HANDLE>(h);
}

// The name as Windows takes it, read as the toolkit reads file names: UTF-8,
// a byte that is not taken as Windows-1252, up to the first null byte (as
// POSIX's open takes it).
std::wstring wide(const std::string& name)
{
    const auto size = static_cast<unsigned>(std::strlen(name.c_str()));
    const unsigned n = fl_utf8toUtf16(name.c_str(), size, nullptr, 0);
    std::wstring w(n, L'\0');
    fl_utf8toUtf16(name.c_str(), size, reinterpret_cast<unsigned short*>(w.data()), n + 1);
    return w;
}

// Windows takes a path of MAX_PATH (260) characters or more only in its
// \\?\ form, unless both the system and the program allow long paths: such a
// name is made whole (absolute, its dots resolved, its slashes backslashes)
// and given in that form, \\?\UNC\ for a network share's. Device names
// (\\.\) are left as they are.
std::wstring long_form(const std::wstring& w)
{
    if (w.size() < MAX_PATH || w.starts_with(L"\\\\?\\") || w.starts_with(L"\\\\.\\")) return w;
    const DWORD size = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    std::wstring whole(size, L'\0');
    const DWORD length = size ? GetFullPathNameW(w.c_str(), size, whole.data(), nullptr) : 0;
    if (length == 0 || length >= size) return w;
    whole.resize(length);
    if (whole.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + whole.substr(2);
    return L"\\\\?\\" + whole;
}

}  // namespace

// A directory does not open without FILE_FLAG_BACKUP_SEMANTICS; pipes,
// consoles and devices open, and their type is asked of the handle. Sharing
// everything leaves the file free for other programs, as on POSIX.
Regular_file::Regular_file(const std::string& name)
{
    const std::wstring w = long_form(wide(name));
    if (w.empty()) return;
    const HANDLE h = CreateFileW(w.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return;
    }
    handle = reinterpret_cast<std::intptr_t>(h);
}

Regular_file::~Regular_file()
{
    if (is_open()) CloseHandle(as_handle(handle));
}

std::optional<std::size_t> Regular_file::read(std::span<unsigned char> into)
{
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(into.size(), 1u << 30));
    DWORD got = 0;
    if (!ReadFile(as_handle(handle), into.data(), wanted, &got, nullptr)) return std::nullopt;
    return got;
}

// Windows has no atoms to ask for.
void open_display_with_atoms_in_one_request()
{
    fl_open_display();
}

}  // namespace Graph_lib::Platform
