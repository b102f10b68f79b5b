// TEMPORARY: copies of cli/setting_values.cpp, cli/names_file.cpp, cli/roll_plan.cpp,
// cli/code_text.cpp and cli/roll_options.cpp's note, until roll/ holds them (web/interim_roll.h).
#include "web/interim_roll.h"

#include "codes/code_finder.h"
#include "codes/seed_mixing.h"
#include "generator/sheet_vocabulary.h"
#include "text/blanks.h"
#include "text/message_text.h"
#include "text/utf8.h"

#include <algorithm>
#include <span>
#include <unordered_set>

namespace crepomante::web::interim {
namespace {

using Offered = std::span<const std::string_view>;

// Equal but for the case of the ASCII letters, whatever the locale: "TUTTI" matches "tutti", but
// "À" and "à" differ, as other bytes are compared as they are. The sizes come first because
// std::equal with three iterators would read past the end of a shorter b.
bool sameLetters(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<std::size_t> placeOf(Offered offered, std::string_view text)
{
    const auto found = std::find_if(offered.begin(), offered.end(),
                                    [&](std::string_view value) { return sameLetters(value, text); });
    if (found == offered.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - offered.begin());
}

// Adds the values one part stands for, or returns false with out untouched. The tests go from
// whole to split: tutti or tutte, then an offered value, then, with ranges, two offered values
// around a dash. An offered value that holds a dash itself is thus not split.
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
    constexpr std::string_view kEnDash = "\u2013";
    for (const std::string_view dash : {std::string_view("-"), kEnDash}) {
        const std::size_t at = part.find(dash);
        if (!ranges || at == std::string_view::npos)
            continue;
        const auto from = placeOf(offered, text::trimmedBlanks(part.substr(0, at)));
        const auto to = placeOf(offered, text::trimmedBlanks(part.substr(at + dash.size())));
        if (!from || !to)
            return false;
        // Walks from the later place in the list to the earlier one, whichever end was typed
        // first: places 2 and 5 start i at 6 and add 5, 4, 3, 2. The test reads i before the
        // decrement, so the unsigned i can reach place 0 and still stop.
        for (std::size_t i = std::max(*from, *to) + 1; i-- > std::min(*from, *to);)
            out.emplace_back(offered[i]);
        return true;
    }
    return false;
}

// All or nothing: when one part is not understood, the values read before it are dropped and the
// whole text, commas included, comes back as the single value. Repeats stay, so a value given
// twice takes two places in the list that batchCharacter picks from.
std::vector<std::string> valuesOf(Offered offered, bool ranges, std::string_view text)
{
    std::vector<std::string> values;
    const bool list = text.find(',') != std::string_view::npos;
    std::string_view rest = text;
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        // A lone text is matched with its blanks, while the parts of a list are trimmed.
        if (!appendPart(offered, ranges, list ? text::trimmedBlanks(part) : part, values))
            return {std::string(text)};
        if (comma == std::string_view::npos)
            return values;
        rest.remove_prefix(comma + 1);
    }
}

struct DistinctTexts {
    static constexpr std::size_t kNamed = 5;
    std::vector<std::string_view> named;
    std::size_t count = 0;
};

// Names the first five distinct texts that unoffered accepts, but counts them all. Distinct goes
// by exact bytes, so spellings that differ only in case count apart. The views point into texts,
// which must outlive the result.
template <typename Unoffered>
DistinctTexts distinctUnoffered(const std::vector<std::string>& texts, Unoffered unoffered)
{
    DistinctTexts distinct;
    std::unordered_set<std::string_view> seen;
    for (const std::string& text : texts) {
        if (!unoffered(text) || !seen.insert(text).second)
            continue;
        if (distinct.named.size() < DistinctTexts::kNamed)
            distinct.named.emplace_back(text);
        ++distinct.count;
    }
    return distinct;
}

std::string quotedList(const DistinctTexts& texts)
{
    std::string list;
    for (const std::string_view text : texts.named)
        list += (list.empty() ? "" : ", ") + text::quotedForMessage(text);
    // Six distinct texts give five quoted and " e un altro", eight give " e altri 3". Each named
    // text was counted too, so the subtraction cannot wrap.
    if (const std::size_t more = texts.count - texts.named.size(); more > 0)
        list += " e " + std::string(more == 1 ? "un altro" : "altri " + std::to_string(more));
    return list;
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

// Stops at the first faulty line and then gives no names at all; problem is written only on
// failure. Line numbers count blank lines and comments too, so they match the lines of the file.
std::optional<std::vector<std::string>> readNames(std::string_view contents, std::string& problem)
{
    if (contents.size() > kMaxTextBytes) {
        // The sentence spells out the limit, as the one for a long line does: a change to
        // kMaxTextBytes or kMaxNameBytes has to be made in the words too.
        problem = "il file supera i 16 MiB";
        return std::nullopt;
    }
    std::string_view rest = contents;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (rest.starts_with(kByteOrderMark))
        rest.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> names;
    // Views into contents, not into names: as that vector grows its strings move, and a view of a
    // short one could be left dangling.
    std::unordered_set<std::string_view> seen;
    for (long number = 1; !rest.empty(); ++number) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::string where = "riga " + std::to_string(number) + ": ";
        // Measured before blanks are trimmed and comments skipped, so a comment of 201 bytes also
        // refuses the file.
        if (line.size() > kMaxNameBytes) {
            problem = where + "più di 200 byte";
            return std::nullopt;
        }
        if (!text::isValidUtf8(line)) {
            problem = where + "il testo non è UTF-8";
            return std::nullopt;
        }
        const std::string_view name = text::trimmedBlanks(line);
        if (name.empty() || name.starts_with('#') || !seen.insert(name).second)
            continue;
        names.emplace_back(name);
    }
    if (names.empty()) {
        problem = "nessun nome nel file";
        return std::nullopt;
    }
    return names;
}

// Both picks start from the character's own seed, each with its own salt, and go by place: lists
// of another order or length can give other texts for the same seed. Neither list may be empty.
// The texts in the result are views into the lists, which must outlive it.
PlannedCharacter batchCharacter(std::uint64_t batchSeed, std::uint64_t k,
                                const std::vector<std::string>& clans,
                                const std::vector<std::string>& generations)
{
    const std::uint64_t seed = codes::characterSeed(batchSeed, k);
    const std::string& clan = clans[codes::pickOf(seed, codes::kClanPickSalt, clans.size())];
    const std::string& generation =
        generations[codes::pickOf(seed, codes::kGenerationPickSalt, generations.size())];
    return {clan, generation,
            codes::CharacterCode{codes::clanPartOf(clan), codes::generationPartOf(generation),
                                 seed}};
}

// One code that does not read discards those found before it. Repeated codes are kept, each with
// the line it stands on.
std::optional<std::vector<FoundCode>> codesOfText(std::string_view text, std::string& problem)
{
    std::vector<FoundCode> found;
    std::vector<std::string_view> onLine;
    std::string_view rest = text;
    for (long number = 1; !rest.empty(); ++number) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        codes::findGroupedCodes(rest.substr(0, std::min(end + 1, rest.size())), onLine);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        for (const std::string_view codeText : onLine) {
            std::string why;
            const std::optional<codes::CharacterCode> code = codes::readCode(codeText, why);
            if (!code) {
                problem = "riga " + std::to_string(number) +
                          ": codice non valido: " + text::quotedForMessage(codeText) + ": " + why;
                return std::nullopt;
            }
            found.push_back({*code, number});
        }
    }
    if (found.empty()) {
        problem = "nel testo non c'è nessun codice";
        return std::nullopt;
    }
    return found;
}

// Gives nothing when no text is unoffered. Singular or plural goes by distinct texts, so the same
// unknown clan given twice still reads as one.
std::optional<std::string> unofferedSettingsNote(const std::vector<std::string>& clanTexts,
                                                 const std::vector<std::string>& generationTexts,
                                                 bool oneSheet)
{
    const DistinctTexts clans = distinctUnoffered(clanTexts, [](const std::string& text) {
        return codes::clanPartOf(text) == codes::kUnofferedClan;
    });
    const DistinctTexts generations =
        distinctUnoffered(generationTexts, [](const std::string& text) {
            return codes::generationPartOf(text) == codes::kUnofferedGeneration;
        });
    if (clans.count == 0 && generations.count == 0)
        return std::nullopt;
    std::string note = "attenzione: ";
    if (clans.count == 1)
        note += quotedList(clans) + " non è uno dei sette clan";
    else if (clans.count > 1)
        note += quotedList(clans) + " non sono tra i sette clan";
    if (clans.count > 0 && generations.count > 0)
        note += " e ";
    if (generations.count == 1)
        note += "la generazione " + quotedList(generations) + " non è tra quelle da 14 a 5";
    else if (generations.count > 1)
        note += "le generazioni " + quotedList(generations) + " non sono tra quelle da 14 a 5";
    note += oneSheet ? "; la scheda può restare in parte vuota"
                     : "; le schede possono restare in parte vuote";
    return note;
}

}  // namespace crepomante::web::interim
