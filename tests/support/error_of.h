// error_of: the message of the runtime error a call raises, for tests of refusals.
#pragma once

#include <stdexcept>
#include <string>

// The message of the std::runtime_error that f() raises; "" when it raises none.
template <class F>
std::string error_of(F f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}
