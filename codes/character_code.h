#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crepomante::codes {

// A character's code: one 64-bit number that carries everything that rebuilds the character.
//
//   bits 63..61  the clan: its index in the settings screen's list (Brujah 0 ... Tremere 6),
//                or 7 for a text that is none of them
//   bits 60..57  the generation: its index in the list ("14" 0 ... "5" 9), or 15 for a text
//                that is none of them; 10 to 14 are never used
//   bits 56..0   the seed the character was rolled from
//
// It is written in Crockford's base 32, 13 characters (65 bits, so the first is 0 to F), upper
// case, in groups of 4, 4 and 5, then his check symbol as a group of its own: XXXX-XXXX-XXXXX-C.
// The check symbol is the value modulo 37, written with the same alphabet and *, ~, $, = and U
// for 32 to 36. 37 is a prime above 32, so it catches every single mistyped symbol and every swap
// of two neighbouring ones.
inline constexpr unsigned kUnofferedClan = 7;
inline constexpr unsigned kUnofferedGeneration = 15;
inline constexpr int kSeedBits = 57;
inline constexpr std::uint64_t kSeedMask = (std::uint64_t{1} << kSeedBits) - 1;

struct CharacterCode {
    unsigned clan = 0;        // 0 to 6, or kUnofferedClan
    unsigned generation = 0;  // 0 to 9, or kUnofferedGeneration
    std::uint64_t seed = 0;   // the low 57 bits only

    std::uint64_t value() const
    {
        return std::uint64_t{clan} << 61 | std::uint64_t{generation} << kSeedBits |
               (seed & kSeedMask);
    }
    bool operator==(const CharacterCode&) const = default;
};

// A setting text's part of a code: its index in the settings screen's list, or kUnofferedClan /
// kUnofferedGeneration for any other text.
unsigned clanPartOf(std::string_view text);
unsigned generationPartOf(std::string_view text);

// The offered text that a part names; only for a part that names one.
std::string_view offeredClan(unsigned part);
std::string_view offeredGeneration(unsigned part);

inline constexpr std::size_t kCodeDigits = 13;         // the value's symbols, the check apart
inline constexpr std::size_t kGroupedCodeLength = 17;  // 13 characters, 3 hyphens, the check
using GroupedCode = std::array<char, kGroupedCodeLength>;

// The code in its grouped form, XXXX-XXXX-XXXXX-C.
GroupedCode groupedCode(const CharacterCode& code);

inline std::string_view textOf(const GroupedCode& grouped)
{
    return {grouped.data(), grouped.size()};
}

// Why a text does not read as a code.
struct CodeFault {
    enum class Kind {
        None,
        ForeignCharacter,   // character is none of the codes' alphabet
        FirstAboveF,        // the first symbol does not fit in 64 bits
        CheckSymbolInside,  // character may only be the check symbol, the last
        SymbolLeftOut,      // the printed layout with one symbol left out before the check
        WrongLength,        // number symbols, not 13 or 14
        CheckMismatch,      // the check symbol does not match: a typing error
        UnusedGeneration,   // number is a generation part that names no generation (10 to 14)
    };
    Kind kind = Kind::None;
    std::string character{};  // as typed: one UTF-8 character, or one byte that is not UTF-8
    unsigned number = 0;
};

// Every fault a reading can give (None is none), in the enum's order, for the words' table
// tests. A fault added above is added here too.
inline constexpr std::array kCodeFaultKinds = {
    CodeFault::Kind::ForeignCharacter,  CodeFault::Kind::FirstAboveF,
    CodeFault::Kind::CheckSymbolInside, CodeFault::Kind::SymbolLeftOut,
    CodeFault::Kind::WrongLength,       CodeFault::Kind::CheckMismatch,
    CodeFault::Kind::UnusedGeneration,
};
static_assert(static_cast<std::size_t>(CodeFault::Kind::UnusedGeneration) == kCodeFaultKinds.size(),
              "every fault is listed");

struct CodeReading {
    std::optional<CharacterCode> code;
    CodeFault fault;       // when there is no code
    bool checked = false;  // the code came with its check symbol, which matched
};

// Reads a code back, as people type it: case does not matter, hyphens, en and em dashes and blanks
// are skipped, I and L read as 1 and O as 0. 14 characters end in the check symbol; 13, the form
// printed before codes had one, read without it. No code, and the fault, when the text has not 13
// or 14 such characters, holds one outside the alphabet, does not fit in 64 bits or has a check
// symbol that does not match (a typing error), or when the generation part is one of the unused 10
// to 14.
CodeReading readCode(std::string_view text);

}  // namespace crepomante::codes
