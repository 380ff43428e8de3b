// calculator: two text boxes, a row of operator buttons and a box for the result.
#include "GUI.h"
#include "Window.h"

#include <string>

using namespace Graph_lib;

// Reads two whole numbers and shows x op y when an operator button is clicked.
// Graph_lib:: spelled out: the toolkit's X11 headers also declare a Window.
class Calculator_window : public Graph_lib::Window {
public:
    Calculator_window()
        // 1. Make the window.
        : Window(Point{100, 100}, 320, 160, "Calculator: whole numbers in text boxes"),
          // 2. Make the widgets; the menu lays its buttons out side by side.
          x_box(Point{40, 20}, 100, 25, "x:"),
          y_box(Point{200, 20}, 100, 25, "y:"),
          operators(Point{40, 60}, 65, 30, Menu::horizontal, "operators"),
          result(Point{40, 110}, 260, 25, "=")
    {
        operators.attach(new Button(Point{0, 0}, 0, 0, "+", cb_apply<'+'>));
        operators.attach(new Button(Point{0, 0}, 0, 0, "-", cb_apply<'-'>));
        operators.attach(new Button(Point{0, 0}, 0, 0, "*", cb_apply<'*'>));
        operators.attach(new Button(Point{0, 0}, 0, 0, "/", cb_apply<'/'>));
        // 3. Attach them.
        attach(x_box);
        attach(y_box);
        attach(operators);
        attach(result);
    }

private:
    In_box x_box;
    In_box y_box;
    Menu operators;
    Out_box result;

    // One callback per operator; the user data is the window.
    template <char op>
    static void cb_apply(void*, void* window)
    {
        reference_to<Calculator_window>(window).apply(op);
    }

    void apply(char op)
    {
        constexpr int not_a_number = -999999;  // what get_int answers for other text
        const long long x = x_box.get_int();
        const long long y = y_box.get_int();
        if (x == not_a_number || y == not_a_number)
            result.put("type a whole number (digits only) in each box");
        else if (op == '/' && y == 0)
            result.put("cannot divide by 0");
        else
            result.put(std::to_string(compute(x, op, y)));
    }

    static long long compute(long long x, char op, long long y)
    {
        switch (op) {
        case '+': return x + y;
        case '-': return x - y;
        case '*': return x * y;
        default: return x / y;
        }
    }
};

int main()
{
    Calculator_window win;
    // 4. Run the event loop until the window is closed.
    return gui_main();
}
