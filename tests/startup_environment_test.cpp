// The quick start borrows the environment and the locale while it opens the
// display: afterwards both must be the user's again, as after the toolkit's
// default start, whether each variable was unset, empty or set.
#include <gtest/gtest.h>

#include "Startup.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Setting = std::optional<std::string>;  // nothing: unset

// The variables the quick start changes for a moment, as a table row.
struct Environment {
    const char* name;
    Setting lc_all, xmodifiers, lc_ctype;
};

void PrintTo(const Environment& e, std::ostream* out)
{
    *out << e.name;
}

Setting variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? Setting{value} : std::nullopt;
}

void set_variable(const char* name, const Setting& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// What a program runs with: the three variables and the character locale.
struct Observed {
    Setting lc_all, xmodifiers, lc_ctype;
    std::string locale;
    bool operator==(const Observed&) const = default;
};

void PrintTo(const Observed& o, std::ostream* out)
{
    const auto shown = [](const Setting& s) { return s ? '"' + *s + '"' : std::string("unset"); };
    *out << "LC_ALL " << shown(o.lc_all) << ", XMODIFIERS " << shown(o.xmodifiers) << ", LC_CTYPE "
         << shown(o.lc_ctype) << ", locale " << o.locale;
}

Observed observed()
{
    return {variable("LC_ALL"), variable("XMODIFIERS"), variable("LC_CTYPE"),
            std::setlocale(LC_CTYPE, nullptr)};
}

// Read once the game's event loop runs, that is once its start-up is done;
// the windows are then closed, so the game returns.
Observed during_game;

void observe_then_close(void*)
{
    during_game = observed();
    while (Fl_Window* w = Fl::first_window()) w->hide();
}

class Quick_start : public ::testing::TestWithParam<Environment> {};

TEST_P(Quick_start, LeavesTheEnvironmentAndTheLocaleAsTheUserHadThem)
{
    const Environment& e = GetParam();
    set_variable("LC_ALL", e.lc_all);
    set_variable("XMODIFIERS", e.xmodifiers);
    set_variable("LC_CTYPE", e.lc_ctype);
    // The locale the user's environment names: what any program that sets
    // its locale from the environment, the toolkit's default start among
    // them, runs in.
    const std::string user_locale = std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_CTYPE, "C");
    const Observed expected{e.lc_all, e.xmodifiers, e.lc_ctype, user_locale};

    Fl::add_timeout(0.0, observe_then_close);
    run_game(Start::quick);
    EXPECT_EQ(during_game, expected);
    EXPECT_EQ(observed(), expected) << "after the game";
}

const Environment environments[] = {
    {"unset", std::nullopt, std::nullopt, std::nullopt},
    {"empty", "", "", ""},
    {"set", "C.UTF-8", "@im=ibus", "C.UTF-8"},
    {"only_LC_CTYPE_set", std::nullopt, std::nullopt, "C.UTF-8"},
};

INSTANTIATE_TEST_SUITE_P(Environments, Quick_start, ::testing::ValuesIn(environments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
