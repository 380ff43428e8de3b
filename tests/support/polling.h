// poll_until: waiting for what another process brings about, by asking again and again.
#pragma once

#include <chrono>
#include <thread>

// Calls done() every 50 ms until it holds or the timeout passes; its last
// answer. For states no event announces: another process's exit, output or
// window.
template <class F>
bool poll_until(std::chrono::milliseconds timeout, F done)
{
    constexpr std::chrono::milliseconds step{50};
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(step);
    }
    return true;
}
