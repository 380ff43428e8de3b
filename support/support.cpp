// Support facilities: Range_error, error and the process's random engine.
#include "support.h"

#include <chrono>
#include <cstdint>
#include <random>

Range_error::Range_error(int i)
    : std::out_of_range("Range error: " + std::to_string(i)), index(i)
{
}

Range_error::~Range_error() = default;

void error(const std::string& s)
{
    throw std::runtime_error(s);
}

int randint(int min, int max)
{
    // Created on the first draw and never re-seeded: every run draws a new
    // sequence, keyed by the low 32 bits of the clock's tick count.
    static std::minstd_rand ran(static_cast<std::uint32_t>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<int>(min, max)(ran);
}

int randint(int max)
{
    return randint(0, max);
}
