// calculator: two text boxes, a row of operator buttons and a box for the result.
#include "GUI.h"
#include "Window.h"

#include <climits>
#include <string>

using namespace Graph_lib;

// Reads two whole numbers and shows x op y when an operator button is clicked.
class Calculator_window : public Window {
public:
    Calculator_window()
        // 1. Make the window.
        : Window(Point{100, 100}, 420, 160, "Calculator: x and y in text boxes, an operator, the result"),
          // 2. Make the widgets; the menu lays its buttons out side by side.
          x_box(Point{40, 20}, 100, 25, "x:"),
          y_box(Point{200, 20}, 100, 25, "y:"),
          operators(Point{40, 60}, 65, 30, Menu::horizontal, "operators"),
          result(Point{40, 110}, 360, 25, "=")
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
        const std::string problem = first_problem(op);
        result.put(problem.empty() ? std::to_string(compute(x_box.get_int(), op, y_box.get_int()))
                                   : problem);
    }

    // What keeps x op y from being computed, or "" when nothing does.
    std::string first_problem(char op) const
    {
        for (const In_box* box : {&x_box, &y_box}) {
            const char* name = box == &x_box ? "x" : "y";
            if (box->get_int() == not_a_number)
                return std::string{"type a whole number in "} + name + ", digits only";
            if (too_large(*box))
                return std::string{name} + " is too large: at most " + std::to_string(INT_MAX);
        }
        if (op == '/' && y_box.get_int() == 0) return "cannot divide by 0";
        return "";
    }

    // get_int gives INT_MAX for any number longer than an int holds; only the
    // text tells it from INT_MAX typed as such.
    static bool too_large(const In_box& box)
    {
        if (box.get_int() != INT_MAX) return false;
        const std::string text = box.get_string();
        const std::string digits = text.substr(0, text.find_first_not_of("0123456789"));
        return digits.substr(digits.find_first_not_of('0')) != std::to_string(INT_MAX);
    }

    static constexpr int not_a_number = -999999;  // what get_int gives for other text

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
