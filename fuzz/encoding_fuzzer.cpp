// Fuzzes get_encoding with arbitrary file names, against a model of its suffix rule.
//
// The model: the suffix is everything after the first '.', and only the eight
// spellings of the table are known; any other suffix must throw
// std::out_of_range, and a name without a dot gives Suffix::none.
#include "Image.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace Suffix = Graph_lib::Suffix;

namespace {

// The expected kind, or nothing when get_encoding must throw.
std::optional<Suffix::Encoding> expected(const std::string& name)
{
    static const std::map<std::string, Suffix::Encoding> known{
        {"jpg", Suffix::jpg}, {"JPG", Suffix::jpg}, {"jpeg", Suffix::jpg},
        {"JPEG", Suffix::jpg}, {"gif", Suffix::gif}, {"GIF", Suffix::gif},
        {"bmp", Suffix::bmp}, {"BMP", Suffix::bmp}};
    std::size_t dot = name.find('.');
    if (dot == std::string::npos) return Suffix::none;
    auto found = known.find(name.substr(dot + 1));
    if (found == known.end()) return std::nullopt;
    return found->second;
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
    try {
        Suffix::Encoding got = Graph_lib::get_encoding(name);
        if (!want) fail("an unknown suffix did not throw");
        if (got != *want) fail("wrong kind for the suffix");
    } catch (const std::out_of_range&) {
        if (want) fail("a known suffix or a name without a dot threw");
    }
    return 0;
}
