// Window: construction, widget attachment and the shape list.
#include "Window.h"

#include "GUI.h"
#include "Platform.h"
#include "Shape.h"
#include "Text_pieces.h"

#include <FL/Fl.H>

#include <algorithm>

namespace Graph_lib {

Window::Window(int w, int h, const std::string& title)
    : Fl_Window(w, h, title.c_str()), x_extent(w), y_extent(h)
{
    init(title);
}

Window::Window(Point xy, int w, int h, const std::string& title)
    : Fl_Window(xy.x, xy.y, w, h, title.c_str()), x_extent(w), y_extent(h)
{
    init(title);
}

Window::~Window()
{
    for (Menu* m : menus) m->owner = nullptr;
}

void Window::init(const std::string& title)
{
    // The toolkit keeps only the address it was given, and callers pass
    // temporaries: the window keeps its own copy of the caption, cut as
    // every text the toolkit is handed (Text_pieces.cpp says why).
    copy_label(std::string(first_piece(title)).c_str());
    resizable(this);
    show();
}

void Window::attach(Widget& w)
{
    begin();
    w.attach(*this);
    end();
}

void Window::detach(Widget& w)
{
    w.hide();
}

void Window::attach(Shape& s)
{
    shapes.push_back(&s);
}

void Window::detach(Shape& s)
{
    for (unsigned int i = shapes.size(); i > 0; --i)
        if (shapes[i - 1] == &s) shapes.erase(shapes.begin() + (i - 1));
}

void Window::put_on_top(Shape& s)
{
    auto first = std::find(shapes.begin(), shapes.end(), &s);
    if (first != shapes.end()) std::rotate(first, first + 1, shapes.end());
}

void Window::draw()
{
    Fl_Window::draw();
    for (unsigned int i = 0; i < shapes.size(); ++i) shapes[i]->draw();
}

int gui_main()
{
    return Fl::run();
}

void open_display()
{
    Platform::open_display_with_atoms_in_one_request();
}

}  // namespace Graph_lib
