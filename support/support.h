// Support facilities shared by all code: a checked vector and its exception,
// error reporting and random integers. Global namespace, on purpose: the game
// and the Graph_lib layer both use them unqualified.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// Thrown by Vector's subscript; what() is "Range error: " followed by the index.
struct Range_error : std::out_of_range {
    int index;  // the index that failed the check, negative ones included
    explicit Range_error(int i);  // the error for index i, with its message
    ~Range_error() override;
};

// A std::vector whose subscript checks its index and throws Range_error.
// Everything else (at, iteration, push_back, ...) is std::vector's, unchanged.
template <class T>
class Vector : public std::vector<T> {
public:
    using std::vector<T>::vector;

    // The element at i; throws Range_error unless i < size(). A negative int
    // arrives here as a large unsigned value, fails the check and is reported
    // with its original sign.
    T& operator[](unsigned int i)
    {
        check(i);
        return std::vector<T>::operator[](i);
    }
    // The same check on a constant vector.
    const T& operator[](unsigned int i) const
    {
        check(i);
        return std::vector<T>::operator[](i);
    }

private:
    void check(unsigned int i) const
    {
        if (i >= this->size()) throw Range_error(static_cast<int>(i));
    }
};

// Throws std::runtime_error carrying s; prints and logs nothing.
[[noreturn]] void error(const std::string& s);

// A uniformly drawn integer in [min, max], both ends included; requires
// min <= max. One engine for the process, seeded from the clock on first use.
int randint(int min, int max);
// randint(0, max).
int randint(int max);
