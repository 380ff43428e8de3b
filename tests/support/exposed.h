// Exposed: a widget whose control, owner and label record a test may read.
#pragma once

#include <string>

// W with the members the widget family keeps for derived classes made
// public; built as W is.
template <class W>
struct Exposed : W {
    using W::W;
    using W::control;
    using W::owner;
    // The widget's own copy of its label.
    const std::string& text() const { return this->label; }
    // The control as the class the widget made it.
    template <class Control>
    Control& control_as() const
    {
        return *static_cast<Control*>(this->control);
    }
};
