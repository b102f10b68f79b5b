#pragma once

#include <span>
#include <string_view>

namespace crepomante::codes {

// The built-in lists that a rolled character's name and hook are drawn from. A character's code
// draws by index, so once released a list only grows at its end: the same code then draws the
// same entry, as long as the index falls within the list it was rolled from. Every entry is
// UTF-8, trimmed, free of control characters and under 60 bytes, and no list repeats an entry.

// Italian given names, women's and men's mixed, from several regions.
std::span<const std::string_view> givenNames();

// Italian surnames, from several regions; some with an apostrophe or a particle ("D'Angelo",
// "Lo Russo").
std::span<const std::string_view> surnames();

// How a character comes across ("Atteggiamento"): short phrases in lower case, without a full
// stop, that need no agreement with the character's sex ("parla sempre sottovoce").
std::span<const std::string_view> manners();

// What a character is after ("Desiderio"), in the same form as manners().
std::span<const std::string_view> wants();

}  // namespace crepomante::codes
