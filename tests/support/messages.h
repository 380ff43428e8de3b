// messages: what the game must write to standard output when a game is lost and won.
#pragma once

#include <string>

// Byte for byte, in UTF-8: the losing message, flushed without a line feed,
// and the winning one, ended by a line feed.
inline const std::string losing =
    "Du tapte! Du suger!\n\n\n\nNesten like mye som jeg gj\xC3\xB8r p\xC3\xA5 grafikk...";
inline const std::string winning = "Du vant! Grattis med livet <3\n";
