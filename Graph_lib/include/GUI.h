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

    // Appends a reference to s; s is not owned and must outlive its use here.
    void push_back(T& s) { refs.push_back(&s); }
    // Appends p and takes ownership: *p is deleted with the list.
    void push_back(T* p)
    {
        refs.push_back(p);
        owned.push_back(p);
    }

    // Range_error unless 0 <= i < size().
    T& operator[](int i) { return *refs[i]; }
    const T& operator[](int i) const { return *refs[i]; }  // the same, read-only
    // The last element; Range_error on an empty list.
    T& back() { return *refs[refs.size() - 1]; }
    int size() const { return static_cast<int>(refs.size()); }  // elements added so far

private:
    Vector<T*> refs;
    Vector<T*> owned;
};

class Control_link;

// The abstract root of the controls. A widget records where its control goes,
// its label and its callback, and creates the control only when attached; the
// control belongs to the window's toolkit window and may outlive the widget,
// calling back and showing its own copy of the label (as does a control left
// by an earlier attach). Once the window has deleted the control, the widget
// is as one never attached: no control, no owner. A label of more than 1024
// bytes is shown by its first 1024 (less a UTF-8 character cut there), placed
// as the toolkit places labels; the widget keeps the whole label. Not copyable.
class Widget {
public:
    // Records the place xy, the size w x h, a copy of s and cb; makes no control.
    Widget(Point xy, int w, int h, const std::string& s, Callback cb);
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // Hides the control, shifts it by (dx, dy) and shows it again; the
    // position saturates at the int limits instead of overflowing. Without a
    // control only the position changes.
    virtual void move(int dx, int dy);
    virtual void hide();  // hides the control, if there is one
    virtual void show();  // shows the control, if there is one
    // Creates this widget's kind of control inside win (use Window::attach).
    virtual void attach(Window& win) = 0;
    // Empties the widget's value; a plain widget has none.
    virtual void clear_value();
    // The label becomes s, and the control, if there is one, shows it.
    virtual void set_label(std::string s);
    virtual ~Widget();

    // Asks the control to redraw itself at the next painting.
    void redraw();

    Point position;  // where attach puts the control's top-left corner, in the window
    int width;       // the control's width in pixels, as attach makes it
    int height;      // the control's height in pixels, as attach makes it

protected:
    std::string label;  // the text the control shows, read in place
    Callback callback;  // the function the control calls; only Button registers it
    // The window last attached to; null before that and once the control is gone.
    Window* owner = nullptr;
    // The newest control; null before the first attach and once the window has
    // deleted it.
    Fl_Widget* control = nullptr;

    // Makes a new control of class C (extra arguments follow the label) at
    // the recorded place, size and label, tied to this widget as above, as
    // its control in win. Defined for the layer's own controls, in GUI.cpp; a
    // control stored in `control` by other code is not tied.
    template <class C, class... Extra>
    C& make_control(Window& win, Extra... extra);

private:
    friend class Control_link;
    // Ties the widget to its newest control, so that neither outlives the
    // other unnoticed; null without a control.
    Control_link* link = nullptr;

    // Called as the toolkit deletes the control.
    void lose_control();
};

// A push button whose callback runs on release, for any mouse button, with the
// window it was attached to as user data. Each attach makes a new control.
class Button : public Widget {
public:
    // Records the place, size, label and callback, as Widget does.
    Button(Point xy, int w, int h, const std::string& label, Callback cb);

    void attach(Window& win) override;
};

// ---- Widgets that hold a value: In_box, Out_box, Multiline_out_box, Choice ----
// Each creates its control in attach and registers no callback: one given to a
// constructor is only stored. Before the first attach there is no control, so
// there is no text or item to read or change: reads answer as for an empty box,
// and put, add and clear_value do nothing. The toolkit draws the boxes' text
// itself, at most 1024 bytes of each line; the box keeps all of it.

// A one-line text input, read as text or as a whole number.
class In_box : public Widget {
public:
    // Records the place, size and label, as Widget does; cb is only stored.
    In_box(Point xy, int w, int h, const std::string& label, Callback cb = nullptr);

    void attach(Window& win) override;
    // The run of ASCII digits that starts the text, in base 10; -999999 when
    // the text does not start with one (a sign, a blank, empty, no control).
    // A run beyond INT_MAX gives INT_MAX.
    int get_int() const;
    // A copy of the current text; empty without a control.
    std::string get_string() const;
    // Empties the text; nothing without a control.
    void clear_value() override;
};

// A one-line text output; clear_value leaves the text as it is.
class Out_box : public Widget {
public:
    // Records the place, size and label, as Widget does; cb is only stored.
    Out_box(Point xy, int w, int h, const std::string& label, Callback cb = nullptr);

    void attach(Window& win) override;
    // Shows i in decimal, with a minus sign when negative; nothing without a
    // control.
    void put(int i);
    // Shows a copy of s, up to its first NUL character; nothing without a control.
    void put(const std::string& s);
};

// A text output of several lines, its label centred above the box. Line
// breaks in the text start new lines; clear_value leaves the text as it is.
class Multiline_out_box : public Widget {
public:
    // Records the place, size and label, as Widget does; cb is only stored.
    Multiline_out_box(Point xy, int w, int h, const std::string& label,
                      Callback cb = nullptr);

    void attach(Window& win) override;
    void put(int i);                 // as Out_box::put(int)
    void put(const std::string& s);  // as Out_box::put(const std::string&)
};

// A drop-down choice of text items. The program reads the chosen item from
// the control itself.
class Choice : public Widget {
public:
    // Records the place, size and label, as Widget does; cb is only stored.
    Choice(Point xy, int w, int h, const std::string& label, Callback cb = nullptr);

    void attach(Window& win) override;
    // Appends the items of s, read with the toolkit's menu syntax ("a/b" is
    // item b of submenu a, "a|b" two items); the toolkit reads a run of more
    // than 1022 bytes as several items. An item inside more than 19
    // nested submenus is left out, since the toolkit's pop-up cannot open
    // deeper; the other items of s are added. Nothing without a control.
    void add(const std::string& s);
    // Selects the first item; nothing happens while there are no items or no
    // control.
    void clear_value() override;
};

// ---- Menu: a row or column of buttons ----

// Buttons laid out next to each other from `position`, each given the menu's
// width and height, in the order added. Buttons added by pointer are owned and
// deleted with the menu; those added by reference must outlive it. Adding a
// button only lays it out: attaching the menu to a window attaches the buttons
// it has, and a button added later appears once the caller attaches it
// (win.attach(b)). The menu has no control of its own (its label is never
// shown); hide, show and move act on the buttons. Add buttons only through
// attach(Button...), so that they are laid out. Positions and the offset
// saturate at the int limits instead of overflowing. Having no control, the
// menu learns from its window itself that the window is gone: its owner is
// then null, as a button's is.
class Menu : public Widget {
public:
    // The direction the buttons follow each other: horizontal, left to right;
    // vertical, top to bottom.
    enum Kind { horizontal, vertical };

    // An empty menu whose first button goes at xy (offset 0).
    Menu(Point xy, int w, int h, Kind k, const std::string& label);

    // Lays b out and adds it; b's callback is untouched. Returns its index.
    int attach(Button& b);
    // As attach(Button&), and the menu takes ownership of *p.
    int attach(Button* p);

    // Lets go of the window's record of the menu.
    ~Menu() override;

    // Attaches each button the menu has to win (win.attach) and records win.
    void attach(Window& win) override;
    void hide() override;  // hides each button
    void show() override;  // shows each button
    // Shifts the menu's position and each of its buttons, which shows them.
    void move(int dx, int dy) override;

    Vector_ref<Button> buttons;  // in the order added; those added by pointer are owned
    Kind kind;                   // the direction the buttons follow each other
    // Distance from position to the next button's place, along kind.
    int offset;

private:
    friend class Window;  // clears the owner when it goes

    // The layout step shared by both attach(Button...) forms.
    void _attach(Button& b);
    // Takes the menu off its owner's record.
    void leave_owner();
};

}  // namespace Graph_lib
