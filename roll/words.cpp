// The logic of wording a problem, apart from the words: the tables are roll/<language>/words.cpp.
#include "roll/words.h"

#include "generator/sheet_vocabulary.h"
#include "roll/names_file.h"
#include "roll/roll_request.h"
#include "text/message_text.h"

#include <algorithm>

namespace crepomante::roll {
namespace {

using Kind = Problem::Kind;

std::string quoted(std::string_view text)
{
    return text::quotedForMessage(text);
}

// A row that leaves out its setting or source fits a problem with any value there; the kind must
// always match.
bool fits(const ProblemRow& row, const Problem& problem)
{
    return row.kind == problem.kind && (!row.setting || *row.setting == problem.setting) &&
           (!row.source || *row.source == problem.source);
}

// The first fitting row wins, so a row for one setting or source has to stand before the general
// row of its kind, or it is never reached. The result is empty when no row fits.
std::string_view wordsFor(const Problem& problem, std::span<const ProblemRow> rows)
{
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const ProblemRow& row) { return fits(row, problem); });
    return found == rows.end() ? std::string_view() : found->words;
}

// Only these kinds have a limit to tell; for the others the text is empty. The count's limit comes
// from the caller, the rest are constants.
std::string limitOf(Kind kind, long countLimit)
{
    switch (kind) {
    case Kind::BadCount: return std::to_string(countLimit);
    case Kind::BadFrom: return std::to_string(kMaxFrom);
    // The shift turns bytes into whole units of 1,048,576 and drops the remainder, so the table's
    // words must name that unit: 5,000,000 bytes would show as 4.
    case Kind::NamesTooLarge: return std::to_string(kMaxNamesBytes >> 20);
    case Kind::NameTooLong: return std::to_string(kMaxNameBytes);
    default: return {};
    }
}

// "a", "b" and 7 more: the first few, then how many others, in the language's plural.
std::string more(text::Language language, long count, const Plural& forms)
{
    // Zero or a negative count adds nothing, so callers may pass a plain difference without
    // testing it first.
    return count > 0 ? filled(plural(language, count, forms), {{"number", std::to_string(count)}})
                     : std::string();
}

// Each line is a Problem of its own, worded by sentenceFor, which calls back here for that line's
// lines; the recursion ends at a problem that has none. Lines get no rows of a front end's own,
// only the shared ones.
std::string linesOf(const Problem& problem, text::Language language)
{
    const SharedWords& words = sharedWords(language);
    std::string text;
    for (const Problem& line : problem.lines)
        text +=
            std::string(text.empty() ? "" : words.lineSeparator) + sentenceFor(line, language, {});
    // The problem's count covers the lines kept too: a count of 10 with 3 lines ends in the words
    // for 7 more.
    return text +
           more(language, problem.count - static_cast<long>(problem.lines.size()), words.moreLines);
}

// Each named text also raised the count when the note was gathered, so the unsigned subtraction
// below cannot wrap. With 7 distinct texts, five are quoted and the words for 2 more follow.
std::string listed(const DistinctTexts& texts, text::Language language)
{
    const SharedWords& words = sharedWords(language);
    std::string list;
    for (const std::string_view text : texts.named)
        list += std::string(list.empty() ? "" : words.listSeparator) + quoted(text);
    return list +
           more(language, static_cast<long>(texts.count - texts.named.size()), words.moreTexts);
}

}  // namespace

std::string_view plural(text::Language language, long count, const Plural& forms)
{
    // Italian and English alike set one apart from every other count, none included.
    switch (language) {
    case text::Language::Italian:
    case text::Language::English: return count == 1 ? forms.one : forms.many;
    }
    // Reached only by a value outside the enumerators. Without a default case in the switch, a
    // compiler can warn when a new language is not handled there.
    return forms.many;
}

// Any language but English gets the Italian tables, so a new one needs its own branch here.
const SharedWords& sharedWords(text::Language language)
{
    return language == text::Language::English ? english::words() : italian::words();
}

// Replaces each {name} with its fact in one pass from left to right. A fact's text is appended and
// not searched again, so a typed text that holds braces comes out as it is. With number as 7,
// "{number} more" gives "7 more".
std::string filled(std::string_view words, Facts facts)
{
    std::string text;
    while (!words.empty()) {
        const std::size_t open = words.find('{');
        // Without an open brace the length is npos, which takes all the remaining words.
        text += words.substr(0, open);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = words.find('}', open);
        // Words that a translator left with an unclosed brace show it as it stands.
        if (close == std::string_view::npos) {
            text += words.substr(open);
            break;
        }
        const std::string_view name = words.substr(open + 1, close - open - 1);
        const auto fact = std::find_if(facts.begin(), facts.end(),
                                       [&](const auto& fact) { return fact.first == name; });
        // A name that has no fact leaves nothing in its place, so a misspelled one in a table
        // drops out silently.
        if (fact != facts.end())
            text += fact->second;
        words.remove_prefix(close + 1);
    }
    return text;
}

// The separator goes in front of each text but the first. Testing the first place before the last
// keeps a single text bare; two are joined by lastAlternative alone, and three use listSeparator
// and then lastAlternative.
std::string alternatives(text::Language language, std::span<const std::string_view> texts)
{
    const SharedWords& words = sharedWords(language);
    std::string text;
    for (std::size_t i = 0; i < texts.size(); ++i)
        text += std::string(i == 0                  ? std::string_view()
                            : i + 1 == texts.size() ? words.lastAlternative
                                                    : words.listSeparator) +
                std::string(texts[i]);
    return text;
}

std::string systemErrorText(int error, text::Language language)
{
    const SharedWords& words = sharedWords(language);
    const auto found = std::find_if(words.systemErrors.begin(), words.systemErrors.end(),
                                    [&](const auto& reason) { return reason.first == error; });
    if (found != words.systemErrors.end())
        return std::string(found->second);
    return filled(words.unknownSystemError, {{"number", std::to_string(error)}});
}

// The caller's own rows go before the shared ones, so a front end can reword a problem. A row of
// its own with empty words counts as no row and falls through to the shared table; if nothing fits
// there either, the sentence is empty.
std::string sentenceFor(const Problem& problem, text::Language language,
                        std::span<const ProblemRow> own, long countLimit)
{
    std::string_view words = wordsFor(problem, own);
    if (words.empty())
        words = wordsFor(problem, sharedWords(language).problems);
    // This is worked out for every kind, even where error holds no failure; it shows only if the
    // chosen words contain {reason}. The same goes for the other facts.
    const std::string reason = problem.kind == Kind::BadCode
                                   ? sentenceFor(problem.fault, language)
                                   : systemErrorText(problem.error, language);
    return filled(words, {{"text", quoted(problem.text)},
                          {"code", problem.code},
                          {"line", std::to_string(problem.line)},
                          {"limit", limitOf(problem.kind, countLimit)},
                          {"reason", reason},
                          {"lines", linesOf(problem, language)}});
}

std::string sentenceFor(const codes::CodeFault& fault, text::Language language)
{
    const auto& faults = sharedWords(language).faults;
    const auto found = std::find_if(faults.begin(), faults.end(),
                                    [&](const auto& row) { return row.first == fault.kind; });
    if (found == faults.end())
        return {};
    // The length is one more than the digits, so a table must not use one placeholder for the
    // other.
    return filled(found->second, {{"character", quoted(fault.character)},
                                  {"number", std::to_string(fault.number)},
                                  {"length", std::to_string(codes::kCodeDigits + 1)},
                                  {"digits", std::to_string(codes::kCodeDigits)}});
}

// Joins the opening, the clans' part, the generations' part and the ending, with noteAnd only
// between two parts that are both there. A note from unofferedNote has at least one of them.
std::string sentenceFor(const UnofferedNote& note, text::Language language)
{
    const SharedWords& words = sharedWords(language);
    // The table is indexed by the number itself, so its first entry stands for zero. A number past
    // its end is written in digits.
    const std::string clanCount(kOfferedClans.size() < words.numberWords.size()
                                    ? words.numberWords[kOfferedClans.size()]
                                    : std::to_string(kOfferedClans.size()));
    std::string text(words.noteStart);
    const auto count = [](const DistinctTexts& texts) { return static_cast<long>(texts.count); };
    if (note.clans.count > 0)
        text += filled(plural(language, count(note.clans), words.clans),
                       {{"texts", listed(note.clans, language)}, {"clans", clanCount}});
    if (note.clans.count > 0 && note.generations.count > 0)
        text += words.noteAnd;
    if (note.generations.count > 0)
        text += filled(plural(language, count(note.generations), words.generations),
                       {{"texts", listed(note.generations, language)},
                        {"first", std::string(kOfferedGenerations.front())},
                        {"last", std::string(kOfferedGenerations.back())}});
    // The 1 and 2 only pick the singular or plural form; no number is printed, since a codes text
    // cannot tell its count beforehand.
    text += plural(language, note.oneSheet ? 1 : 2, words.sheetsEnd);
    return text;
}

}  // namespace crepomante::roll
