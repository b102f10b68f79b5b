#pragma once

#include "roll/problem.h"
#include "roll/words.h"
#include "text/language.h"

#include <span>
#include <string>
#include <string_view>

namespace crepomante::web {

// What only the page says, in one language: the problems that name its fields (Clan,
// Generazione, Quanti, Codice, Note), where the roller's name its options, and the page's own
// sentences. A translation writes one more of these, in web/<language>/page_words.cpp, beside
// one more roll/ table (roll/words.h).
struct PageWords {
    std::span<const roll::ProblemRow> problems;
    std::string_view noCode;            // Codice holds no code
    std::string_view unknownForm;       // {text}, {list}: the forms the page offers
    std::string_view fromNotes;         // {reason}: what stopped or passed over a code of Note
    std::string_view fromNotesWarning;  // {reason}
    std::string_view notesTooLarge;     // {limit}, in MiB
    std::string_view names;             // {text}: the names file's name; {reason}
    std::string_view noNamesFile;
    std::string_view tooManyCodes;  // {limit}: the most codes one roll rebuilds
};

const PageWords& pageWords(text::Language language);
namespace italian {
const PageWords& pageWords();
}
namespace english {
const PageWords& pageWords();
}

// A problem of a roll, as the page says it: naming its fields where the words name a setting,
// with most as the largest crowd it rolls.
std::string sentenceFor(const roll::Problem& problem, text::Language language, long most);

}  // namespace crepomante::web
