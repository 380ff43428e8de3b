// real_input: waiting for a window to show and pumping the toolkit until the events given are handled.
#include "real_input.h"

#include <FL/Fl.H>

namespace real_input {

using Clock = std::chrono::steady_clock;

bool wait_until_mapped(Fl_Window& win, std::chrono::milliseconds timeout)
{
    const auto end = Clock::now() + timeout;
    while (!system::viewable(win)) {
        if (Clock::now() > end) return false;
        Fl::wait(0.01);
    }
    pump();
    return true;
}

void pump(std::chrono::milliseconds settle)
{
    system::take_generated_events();
    const auto end = Clock::now() + settle;
    while (Clock::now() < end) Fl::wait(0.005);
    Fl::check();
}

}  // namespace real_input
