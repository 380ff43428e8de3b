// Counted_window: a Graph_lib window that counts its paintings, so that a test can wait for one.
#pragma once

#include "Window.h"

struct Counted_window : Graph_lib::Window {
    using Window::Window;
    int paintings = 0;
    void draw() override
    {
        Window::draw();
        ++paintings;
    }
};
