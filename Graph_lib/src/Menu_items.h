// Menu_items: which items of a menu text the toolkit's pop-up menus can open.
#pragma once

#include <string>

namespace Graph_lib {

// s, read as Fl_Menu_::add(const char*) reads it (items split at '|', paths
// at '/'), without the items nested in more than 19 submenus: the toolkit's
// pop-up opens 20 menus at most and overruns its array on a 21st. The toolkit
// reads the rest as it would have read them in s.
std::string shallow_items(const std::string& s);

}  // namespace Graph_lib
