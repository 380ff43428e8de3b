// GUI: the widget family that wraps toolkit controls, and the reference list.
#pragma once

#include "Point.h"
#include "Window.h"
#include "support.h"

#include <FL/Fl_Widget.H>

#include <string>

namespace Graph_lib {

// A widget callback: the control that fired, then the registered user data.
using Callback = void (*)(void*, void*);

// The object at p viewed as a W; nothing is checked.
template <class W>
W& reference_to(void* p)
{
    return *static_cast<W*>(p);
}

// An ordered list of references. Elements added by reference are only
// referred to; elements added by pointer are owned and deleted, first to last,
// when the list is destroyed. Not copyable, so nothing is deleted twice.
template <class T>
class Vector_ref {
public:
    Vector_ref() = default;
    Vector_ref(const Vector_ref&) = delete;
    Vector_ref& operator=(const Vector_ref&) = delete;
    ~Vector_ref()
    {
        for (T* p : owned) delete p;
    }

    void push_back(T& s) { refs.push_back(&s); }
    void push_back(T* p)
    {
        refs.push_back(p);
        owned.push_back(p);
    }

    // Range_error unless 0 <= i < size().
    T& operator[](int i) { return *refs[i]; }
    const T& operator[](int i) const { return *refs[i]; }
    // The last element; Range_error on an empty list.
    T& back() { return *refs[refs.size() - 1]; }
    int size() const { return static_cast<int>(refs.size()); }

private:
    Vector<T*> refs;
    Vector<T*> owned;
};

// The abstract root of the controls. A widget records where its control goes,
// its label and its callback, and creates the control only when attached; the
// control then belongs to the window's toolkit window. Before the first attach
// the operations that act on the control only update the widget's own record.
// The control shows the characters of `label` in place, so a widget must
// outlive its control's use of them; widgets are not copyable.
class Widget {
public:
    Widget(Point xy, int w, int h, const std::string& s, Callback cb);
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // Hides the control, shifts it by (dx, dy) and shows it again.
    virtual void move(int dx, int dy);
    virtual void hide();
    virtual void show();
    // Creates this widget's kind of control inside win (use Window::attach).
    virtual void attach(Window& win) = 0;
    // Empties the widget's value; a plain widget has none.
    virtual void clear_value();
    // The label becomes s, and the control shows it.
    virtual void set_label(std::string s);
    virtual ~Widget();

    // Asks the control to redraw itself at the next painting.
    void redraw();

    Point position;
    int width;
    int height;

protected:
    std::string label;
    Callback callback;
    Window* owner = nullptr;
    Fl_Widget* control = nullptr;
};

// A push button whose callback runs on release, for any mouse button, with the
// window it was attached to as user data. Each attach makes a new control.
class Button : public Widget {
public:
    Button(Point xy, int w, int h, const std::string& label, Callback cb);

    void attach(Window& win) override;
};

}  // namespace Graph_lib
