// image_fixtures: where the image fixtures are, and a file name quoted as the image captions quote it.
#pragma once

#include <string>

// The fixture `name` made by tests/fixtures/make_fixtures.sh, in the folder
// the test was built with (IMAGE_FIXTURES, given to tests flagged FIXTURES).
inline std::string fixture(const std::string& name)
{
    return std::string(IMAGE_FIXTURES) + '/' + name;
}

inline std::string quoted(const std::string& s)
{
    return '"' + s + '"';
}
