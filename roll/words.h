#pragma once

#include "codes/character_code.h"
#include "roll/problem.h"
#include "roll/unoffered_note.h"
#include "text/language.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace crepomante::roll {

// The words of the roller's and the page's problems. A problem is a value (roll/problem.h); each
// front end words it in the user's language from its own table for what names its options or
// its fields, and from the shared table here for what every front end says alike: codes and
// their faults, the names file, the codes text, the system's reasons, the note about texts that
// are not offered. Every sentence is whole, one line without its end, with its facts as {names}
// and every user's text quoted by the one rule (text/message_text.h).

// One sentence, for a kind and, where the words differ with them, a setting and a source.
struct ProblemRow {
    Problem::Kind kind;
    std::optional<Setting> setting;
    std::optional<CodeSource> source;
    std::string_view words;
};

// Words that change with a count: the form for one, and the form for any other count.
struct Plural {
    std::string_view one;
    std::string_view many;
};

// The form of words for count, by the language's rule.
std::string_view plural(text::Language language, long count, const Plural& forms);

// What every front end says alike in one language: a translation writes one more of these, in
// roll/<language>/words.cpp, and nothing else of roll/.
struct SharedWords {
    std::span<const ProblemRow> problems;
    std::span<const std::pair<codes::CodeFault::Kind, std::string_view>> faults;
    // The system's reasons (errno values) that opening, reading and writing a file can meet, and
    // the words for one the table does not know ({number}).
    std::span<const std::pair<int, std::string_view>> systemErrors;
    std::string_view unknownSystemError;
    // The note: its opening, each setting's part ({texts}), how the parts are joined and its
    // ending (for the sheets of the run).
    std::string_view noteStart;
    Plural clans;        // {texts}, {clans}: the offered clans' number, in words
    Plural generations;  // {texts}, {first}, {last}
    std::string_view noteAnd;
    Plural sheetsEnd;
    std::span<const std::string_view> numberWords;  // from zero
    // A list of texts, as "a", "b" and 7 more; of a names file's faulty lines, as "line 2: …;
    // line 5: … and 3 more lines".
    std::string_view listSeparator;
    Plural moreTexts;  // {number}
    std::string_view lineSeparator;
    Plural moreLines;                  // {number}
    std::string_view lastAlternative;  // before the last of alternatives()
};

const SharedWords& sharedWords(text::Language language);
namespace italian {
const SharedWords& words();
}
namespace english {
const SharedWords& words();
}

// Words with each {name} put in its fact's place, all at once (a fact that holds braces stays as
// it is); a {name} without a fact is left out, and a brace that nothing closes stays as text. A
// front end's own sentences are filled so too.
using Facts = std::initializer_list<std::pair<std::string_view, std::string>>;
std::string filled(std::string_view words, Facts facts);

// Texts as alternatives, the last after the language's "or": "text, json, csv o markdown".
std::string alternatives(text::Language language, std::span<const std::string_view> texts);

// The system's reason for a failure (an errno value), in the language whatever the locale:
// strerror speaks the locale's language, which is English where no Italian catalogue is
// installed, and the locale need not be the language the roller speaks.
std::string systemErrorText(int error, text::Language language);

// A problem in a front end's words: the first of its own rows that fits it (the kinds that name
// its options or its fields), else the shared row. Its facts are {text} (quoted), {code},
// {line}, {limit} (countLimit for BadCount, the constant for the names file's limits),
// {reason} (the code's fault, or the system's reason) and {lines} (a names file's faulty lines).
// Empty for a kind that no row words: the table tests catch it.
std::string sentenceFor(const Problem& problem, text::Language language,
                        std::span<const ProblemRow> own, long countLimit = kMaxCount);
std::string sentenceFor(const codes::CodeFault& fault, text::Language language);
std::string sentenceFor(const UnofferedNote& note, text::Language language);

}  // namespace crepomante::roll
