#include "codes/character_code.h"

#include "generator/sheet_vocabulary.h"
#include "text/message_text.h"
#include "text/utf8.h"

#include <algorithm>
#include <cstdio>

namespace crepomante::codes {
namespace {

static_assert(kOfferedClans.size() == kUnofferedClan, "the clan part has room for the list");
static_assert(kOfferedGenerations.size() <= 10, "the generation part leaves 10 to 14 unused");

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t kDigits = 13;
constexpr int kDigitBits = 5;

// The value of one character of a code, or -1 for none; upper and lower case alike, and the
// letters that are easy to take for a digit read as that digit.
constexpr std::array<std::int8_t, 256> kDigitValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        const char c = kAlphabet[i];
        values[static_cast<unsigned char>(c)] = static_cast<std::int8_t>(i);
        if (c >= 'A' && c <= 'Z')
            values[static_cast<unsigned char>(c - 'A' + 'a')] = static_cast<std::int8_t>(i);
    }
    for (const char c : {'I', 'i', 'L', 'l'})
        values[static_cast<unsigned char>(c)] = 1;
    for (const char c : {'O', 'o'})
        values[static_cast<unsigned char>(c)] = 0;
    return values;
}();

bool skipped(char c)
{
    return c == '-' || c == ' ' || c == '\t';
}

template <std::size_t N>
unsigned partOf(const std::array<std::string_view, N>& offered, std::string_view text,
                unsigned unoffered)
{
    const auto found = std::ranges::find(offered, text);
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
    for (std::size_t digit = 0; digit < kDigits; ++digit) {
        if (digit == 5 || digit == 9)
            grouped[--at] = '-';
        grouped[--at] = kAlphabet[(value >> (kDigitBits * digit)) & 0x1F];
    }
    return grouped;
}

std::optional<CharacterCode> readCode(std::string_view text, std::string& problem)
{
    std::uint64_t value = 0;
    std::size_t digits = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (skipped(c))
            continue;
        const std::int8_t digit = kDigitValues[static_cast<unsigned char>(c)];
        if (digit < 0) {
            const std::string_view character =
                text.substr(at, text::decodeUtf8(text.substr(at)).length);
            problem = text::quotedForMessage(character) + " non è un carattere dei codici";
            return std::nullopt;
        }
        if (digits == 0 && digit > 0xF) {
            problem = "il primo carattere va da 0 a F";
            return std::nullopt;
        }
        if (++digits <= kDigits)
            value = value << kDigitBits | static_cast<std::uint8_t>(digit);
    }
    if (digits != kDigits) {
        problem =
            "un codice ha 13 caratteri, trattini e spazi a parte, non " + std::to_string(digits);
        return std::nullopt;
    }
    CharacterCode code;
    code.clan = static_cast<unsigned>(value >> 61);
    code.generation = static_cast<unsigned>(value >> kSeedBits) & 0xF;
    code.seed = value & kSeedMask;
    if (code.generation >= 10 && code.generation < kUnofferedGeneration) {
        problem = "la parte della generazione, " + std::to_string(code.generation) +
                  ", non corrisponde a nessuna generazione";
        return std::nullopt;
    }
    return code;
}

}  // namespace crepomante::codes
