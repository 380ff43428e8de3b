// Fuzzes get_encoding with arbitrary file names, against a model of its suffix rule.
//
// The model: the file's own name is what follows the last '/' or '\\'; its
// suffix is everything after that name's last '.', and only the eight
// spellings of the table are known; any other suffix must throw
// std::out_of_range with a message naming the suffix and the file and listing
// the known suffixes, and a file name without a dot gives Suffix::none. Every
// name whose text after its first '.' is a known spelling (the rule before
// folders' dots were ignored) must keep that kind.
#include "Image.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace Suffix = Graph_lib::Suffix;

namespace {

// The kind a suffix names, or nothing when it is unknown.
std::optional<Suffix::Encoding> known(const std::string& suffix)
{
    static const std::map<std::string, Suffix::Encoding> table{
        {"jpg", Suffix::jpg}, {"JPG", Suffix::jpg}, {"jpeg", Suffix::jpg},
        {"JPEG", Suffix::jpg}, {"gif", Suffix::gif}, {"GIF", Suffix::gif},
        {"bmp", Suffix::bmp}, {"BMP", Suffix::bmp}};
    auto found = table.find(suffix);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// The file's own name: the characters after the last separator.
std::string file_name(const std::string& path)
{
    std::string name;
    for (char c : path) {
        if (c == '/' || c == '\\')
            name.clear();
        else
            name += c;
    }
    return name;
}

// The file's suffix, or nothing when its name has no dot.
std::optional<std::string> suffix(const std::string& path)
{
    const std::string name = file_name(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    return name.substr(dot + 1);
}

// The expected kind, or nothing when get_encoding must throw.
std::optional<Suffix::Encoding> expected(const std::string& path)
{
    const std::optional<std::string> s = suffix(path);
    return s ? known(*s) : Suffix::none;
}

std::string unknown_suffix_message(const std::string& path)
{
    return "Image: no image kind for the suffix \"" + *suffix(path) + "\" of \"" + path +
           "\" (known: jpg, jpeg, gif, bmp)";
}

// The kind the first-dot rule gave, where it gave one.
std::optional<Suffix::Encoding> kind_after_first_dot(const std::string& path)
{
    const std::size_t dot = path.find('.');
    if (dot == std::string::npos) return std::nullopt;
    return known(path.substr(dot + 1));
}

void fail(const char* what)
{
    std::fprintf(stderr, "encoding_fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);
    const std::optional<Suffix::Encoding> want = expected(name);
    const std::optional<Suffix::Encoding> before = kind_after_first_dot(name);
    if (before && want != before) fail("a name the first-dot rule knew changed its kind");
    try {
        Suffix::Encoding got = Graph_lib::get_encoding(name);
        if (!want) fail("an unknown suffix did not throw");
        if (got != *want) fail("wrong kind for the suffix");
    } catch (const std::out_of_range& e) {
        if (want) fail("a known suffix or a file name without a dot threw");
        // Compared as C strings: a name may hold a NUL, which ends what() too.
        if (std::strcmp(e.what(), unknown_suffix_message(name).c_str()) != 0)
            fail("the message of an unknown suffix is not the rule's");
    }
    return 0;
}
