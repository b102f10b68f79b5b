#include "roll/setting_values.h"

#include "generator/sheet_vocabulary.h"
#include "text/blanks.h"

#include <algorithm>
#include <optional>
#include <span>

namespace crepomante::roll {
namespace {

using Offered = std::span<const std::string_view>;

bool sameLetters(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<std::size_t> placeOf(Offered offered, std::string_view text)
{
    const auto found = std::find_if(offered.begin(), offered.end(), [&](std::string_view value) {
        return sameLetters(value, text);
    });
    if (found == offered.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - offered.begin());
}

// Appends the offered values that one part names; false when it names none.
bool appendPart(Offered offered, bool ranges, std::string_view part, std::vector<std::string>& out)
{
    if (sameLetters(part, "tutti") || sameLetters(part, "tutte")) {
        out.insert(out.end(), offered.begin(), offered.end());
        return true;
    }
    if (const auto place = placeOf(offered, part)) {
        out.emplace_back(offered[*place]);
        return true;
    }
    // A range between two offered values, with a hyphen or the en dash that typesetting puts
    // there: the values between, both ends too. Generations are offered from 14 down, so the
    // range counts down the list: 8-10 and 10-8 are 8, 9, 10, as the options would be typed.
    constexpr std::string_view kEnDash = "\u2013";
    for (const std::string_view dash : {std::string_view("-"), kEnDash}) {
        const std::size_t at = part.find(dash);
        if (!ranges || at == std::string_view::npos)
            continue;
        const auto from = placeOf(offered, text::trimmedBlanks(part.substr(0, at)));
        const auto to = placeOf(offered, text::trimmedBlanks(part.substr(at + dash.size())));
        if (!from || !to)
            return false;
        for (std::size_t i = std::max(*from, *to) + 1; i-- > std::min(*from, *to);)
            out.emplace_back(offered[i]);
        return true;
    }
    return false;
}

// A text alone must be its value, case aside (" 9" stays a text of its own, as it was); the parts
// of a list may have blanks around them ("Brujah, Gangrel"), and so may the ends of a range.
std::vector<std::string> valuesOf(Offered offered, bool ranges, std::string_view text)
{
    std::vector<std::string> values;
    const bool list = text.find(',') != std::string_view::npos;
    std::string_view rest = text;
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        if (!appendPart(offered, ranges, list ? text::trimmedBlanks(part) : part, values))
            return {std::string(text)};
        if (comma == std::string_view::npos)
            return values;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace

std::vector<std::string> clanValues(std::string_view text)
{
    return valuesOf(kOfferedClans, false, text);
}

std::vector<std::string> generationValues(std::string_view text)
{
    return valuesOf(kOfferedGenerations, true, text);
}

bool isOffered(Setting setting, std::string_view text)
{
    return setting == Setting::Clan ? isOfferedClan(text) : isOfferedGeneration(text);
}

}  // namespace crepomante::roll
