// nested: a menu text that puts an item inside a chain of submenus, for tests of deep menus.
#pragma once

#include <string>

// The item `item` inside `depth` submenus, named m1 (outermost) to m<depth>.
inline std::string nested(int depth, const std::string& item)
{
    std::string path;
    for (int i = 1; i <= depth; ++i) path += "m" + std::to_string(i) + "/";
    return path + item;
}
