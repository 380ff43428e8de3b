// Menu_items: which items of a menu text the toolkit's pop-up menus can open.
#include "Menu_items.h"

#include <cstddef>
#include <vector>

namespace Graph_lib {

namespace {

// The deepest nesting the toolkit's pop-up menus open: they keep 20 menus
// open at most (the choice's own list and 19 submenus) and overrun that
// array when the user walks into a 21st.
constexpr int max_submenu_depth = 19;

// The pieces Fl_Menu_::add(const char*) reads one by one: runs split at '|',
// each at most 1022 bytes, dropping the byte after a run as the toolkit does.
std::vector<std::string> menu_pieces(const char* text)
{
    constexpr std::size_t longest = 1022;
    std::vector<std::string> pieces;
    while (*text) {
        std::string piece;
        for (; piece.size() < longest && *text && *text != '|'; ++text) piece += *text;
        pieces.push_back(piece);
        if (*text) ++text;
    }
    return pieces;
}

// How many submenus the toolkit nests a piece's item in: one per '/' of its
// path, where '\' makes the next byte plain, a part that starts with '/' is
// the item itself (a file name), and the label ends at a tab (a shortcut).
int submenu_depth(const std::string& piece)
{
    const std::string path = piece.substr(0, piece.find('\t'));
    const std::size_t end = path.size();
    int depth = 0;
    for (std::size_t i = 0; i < end && path[i] != '/'; ++i, ++depth) {
        if (path[i] == '_') ++i;  // a divider mark before the part
        while (i < end && path[i] != '/') i += (path[i] == '\\' && i + 1 < end) ? 2 : 1;
        if (i >= end) break;
    }
    return depth;
}

}  // namespace

std::string shallow_items(const std::string& s)
{
    std::string kept;
    for (const std::string& piece : menu_pieces(s.c_str()))
        if (submenu_depth(piece) <= max_submenu_depth) kept += piece + '|';
    return kept;
}

}  // namespace Graph_lib
