#include "codes/character_code.h"

#include "generator/sheet_vocabulary.h"
#include "text/utf8.h"

#include <algorithm>
#include <cstdio>

namespace crepomante::codes {
namespace {

static_assert(kOfferedClans.size() == kUnofferedClan, "the clan part has room for the list");
static_assert(kOfferedGenerations.size() <= 10, "the generation part leaves 10 to 14 unused");

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// The check symbol's own five, for 32 to 36.
constexpr std::string_view kCheckOnly = "*~$=U";
constexpr std::uint64_t kCheckModulus = 37;
constexpr std::size_t kDigits = kCodeDigits;
constexpr int kDigitBits = 5;

// The value of one character of a code, 0 to 36, or -1 for none; upper and lower case alike, and
// the letters that are easy to take for a digit read as that digit. The check symbol reads the
// same way (Crockford's own rule), so a check symbol typed i, l or o is 1 or 0, and U or u is 36:
// U is kept out of the alphabet so that it can only be a check symbol.
constexpr std::array<std::int8_t, 256> kSymbolValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    const auto set = [&](char c, std::size_t value) {
        values[static_cast<unsigned char>(c)] = static_cast<std::int8_t>(value);
        if (c >= 'A' && c <= 'Z')
            values[static_cast<unsigned char>(c - 'A' + 'a')] = static_cast<std::int8_t>(value);
    };
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        set(kAlphabet[i], i);
    for (std::size_t i = 0; i < kCheckOnly.size(); ++i)
        set(kCheckOnly[i], kAlphabet.size() + i);
    for (const char c : {'I', 'L'})
        set(c, 1);
    set('O', 0);
    return values;
}();

char checkSymbol(std::uint64_t value)
{
    const auto check = static_cast<std::size_t>(value % kCheckModulus);
    return check < kAlphabet.size() ? kAlphabet[check] : kCheckOnly[check - kAlphabet.size()];
}

// What separates groups as people type them: hyphens and blanks, and what a word processor or a
// chat turns them into (dashes, the minus sign, non-breaking hyphens and spaces).
bool separates(char32_t c)
{
    switch (c) {
    case U'-':
    case U' ':
    case U'\t':
    case U'\u00A0':  // no-break space
    case U'\u2010':  // hyphen
    case U'\u2011':  // non-breaking hyphen
    case U'\u2012':  // figure dash
    case U'\u2013':  // en dash
    case U'\u2014':  // em dash
    case U'\u202F':  // narrow no-break space
    case U'\u2212':  // minus sign
        return true;
    default: return false;
    }
}

template <std::size_t N>
unsigned partOf(const std::array<std::string_view, N>& offered, std::string_view text,
                unsigned unoffered)
{
    const auto found = std::find(offered.begin(), offered.end(), text);
    return found == offered.end() ? unoffered : static_cast<unsigned>(found - offered.begin());
}

}  // namespace

unsigned clanPartOf(std::string_view text)
{
    return partOf(kOfferedClans, text, kUnofferedClan);
}

unsigned generationPartOf(std::string_view text)
{
    return partOf(kOfferedGenerations, text, kUnofferedGeneration);
}

std::string_view offeredClan(unsigned part)
{
    return kOfferedClans.at(part);
}

std::string_view offeredGeneration(unsigned part)
{
    return kOfferedGenerations.at(part);
}

GroupedCode groupedCode(const CharacterCode& code)
{
    const std::uint64_t value = code.value();
    GroupedCode grouped{};
    std::size_t at = grouped.size();
    grouped[--at] = checkSymbol(value);
    for (std::size_t digit = 0; digit < kDigits; ++digit) {
        if (digit == 0 || digit == 5 || digit == 9)
            grouped[--at] = '-';
        grouped[--at] = kAlphabet[(value >> (kDigitBits * digit)) & 0x1F];
    }
    return grouped;
}

CodeReading readCode(std::string_view text)
{
    std::uint64_t value = 0;
    std::size_t symbols = 0;
    int check = -1;
    std::size_t groups = 0;
    std::size_t groupLength = 0;  // of the last group so far
    bool inGroup = false;
    for (std::size_t at = 0; at < text.size();) {
        const text::Utf8Step step = text::decodeUtf8(text.substr(at));
        const std::string_view character = text.substr(at, step.length);
        at += step.length;
        if (step.valid && separates(step.character)) {
            inGroup = false;
            continue;
        }
        groupLength = inGroup ? groupLength + 1 : 1;
        groups += inGroup ? 0 : 1;
        inGroup = true;
        const int symbol =
            step.length == 1 ? int{kSymbolValues[static_cast<unsigned char>(character[0])]} : -1;
        if (symbol < 0) {
            return {std::nullopt, {CodeFault::Kind::ForeignCharacter, std::string(character)}};
        }
        if (symbols == 0 && symbol > 0xF) {
            return {std::nullopt, {CodeFault::Kind::FirstAboveF}};
        }
        if (symbols < kDigits && symbol >= static_cast<int>(kAlphabet.size())) {
            return {std::nullopt, {CodeFault::Kind::CheckSymbolInside, std::string(character)}};
        }
        if (symbols < kDigits)
            value = value << kDigitBits | static_cast<std::uint8_t>(symbol);
        else if (symbols == kDigits)
            check = symbol;
        ++symbols;
    }
    // Four groups of 13, the last of one symbol: the printed layout with a symbol left out, which
    // would otherwise read, unchecked, as another code in the form printed before.
    if (symbols == kDigits && groups == 4 && groupLength == 1) {
        return {std::nullopt, {CodeFault::Kind::SymbolLeftOut}};
    }
    if (symbols != kDigits && symbols != kDigits + 1) {
        return {std::nullopt, {CodeFault::Kind::WrongLength, {}, static_cast<unsigned>(symbols)}};
    }
    if (check >= 0 && static_cast<std::uint64_t>(check) != value % kCheckModulus) {
        return {std::nullopt, {CodeFault::Kind::CheckMismatch}};
    }
    CharacterCode code;
    code.clan = static_cast<unsigned>(value >> 61);
    code.generation = static_cast<unsigned>(value >> kSeedBits) & 0xF;
    code.seed = value & kSeedMask;
    if (code.generation >= 10 && code.generation < kUnofferedGeneration) {
        return {std::nullopt, {CodeFault::Kind::UnusedGeneration, {}, code.generation}};
    }
    return {code, {}, check >= 0};
}

}  // namespace crepomante::codes
