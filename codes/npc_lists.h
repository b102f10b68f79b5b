#pragma once

#include "text/language.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace crepomante::codes {

// The built-in lists that a rolled character's name and hook are drawn from. Once released a list
// only grows at its end, and the draw (jump consistent hashing over the list's length) then gives
// every code the entry it gave before unless a new entry takes it. Every entry is UTF-8, trimmed,
// free of control characters and under 60 bytes, and no list repeats an entry; no two names are
// one name in two spellings.

// Women's and men's given names, as many of each, from several regions of Italy and as residents
// of foreign origin write them.
std::span<const std::string_view> womensNames();
std::span<const std::string_view> mensNames();

// The given names that a name is drawn from: womensNames() and mensNames() interleaved, a
// woman's name at each even index and the man's of the same place after it.
std::span<const std::string_view> givenNames();

// Surnames of several regions and origins; some with an apostrophe or a particle ("D'Angelo",
// "Lo Russo", "El Amrani").
std::span<const std::string_view> surnames();

// How a character comes across ("Atteggiamento"): short phrases in lower case, without a full
// stop, that need no agreement with the character's sex ("parla sempre sottovoce").
std::span<const std::string_view> manners();

// What a character is after ("Desiderio"), in the same form as manners().
std::span<const std::string_view> wants();

// The same lists in a language: entry i of each language's list is the same hook as Italian
// entry i, so that a code gives the same NPC in both.
std::span<const std::string_view> manners(text::Language language);
std::span<const std::string_view> wants(text::Language language);

// The offered clans (kOfferedClans) that each entry of manners() and of wants() names, as bits
// in that list's order (bit 0 Brujah ... bit 6 Tremere): a clan is named where its name stands
// in the entry, in any letter case, not inside a longer word. Read from the entries once, so an
// entry added later is known as soon as it is written.
std::span<const std::uint8_t> clansNamedByManners();
std::span<const std::uint8_t> clansNamedByWants();

}  // namespace crepomante::codes
