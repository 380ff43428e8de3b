// Stdout_capture: what the code under test writes to std::cout, collected in a string.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

// Routes std::cout into a string for its lifetime. Not copyable.
class Stdout_capture {
public:
    Stdout_capture() : saved(std::cout.rdbuf(text.rdbuf())) {}
    Stdout_capture(const Stdout_capture&) = delete;
    Stdout_capture& operator=(const Stdout_capture&) = delete;
    ~Stdout_capture() { std::cout.rdbuf(saved); }

    // What was written since the last call.
    std::string take()
    {
        std::string s = text.str();
        text.str("");
        return s;
    }

private:
    std::stringstream text;
    std::streambuf* saved;
};
