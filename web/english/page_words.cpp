// What only the page says, in English: the same facts as the Italian table
// (web/italian/page_words.cpp), row for row. The fields are named as the page's English labels.
#include "web/page_words.h"

#include <array>

namespace crepomante::web::english {
namespace {

using Kind = roll::Problem::Kind;
using roll::CodeSource;
using roll::Setting;

// clang-format off
constexpr auto kProblems = std::to_array<roll::ProblemRow>({
    {Kind::MissingSetting, Setting::Clan, {},
     "the clan is missing: write one, several apart by commas, or tutti (all of them)"},
    {Kind::MissingSetting, Setting::Generation, {},
     "the generation is missing: write one, several apart by commas, a range or tutte (all of "
     "them)"},
    {Kind::BadCount, {}, {}, "How many takes a whole number from 1 to {limit}, not {text}"},
    {Kind::BadFrom, {}, {}, "the evening goes on from a character from 1 to {limit}, not {text}"},
    {Kind::CodePartWithoutText, Setting::Clan, CodeSource::Typed,
     "code {code} has a clan that is not on the list: write its text in Clan"},
    {Kind::CodePartWithoutText, Setting::Generation, CodeSource::Typed,
     "code {code} has a generation that is not on the list: write its text in Generation"},
    {Kind::CodePartWithoutText, Setting::Clan, CodeSource::Text,
     "line {line}: code {code} has a clan that is not on the list: write its text in Clan"},
    {Kind::CodePartWithoutText, Setting::Generation, CodeSource::Text,
     "line {line}: code {code} has a generation that is not on the list: write its text in "
     "Generation"},
    {Kind::CodesWithCodeText, {}, {}, "Code and Notes do not go together"},
    {Kind::CodesWithBatchSetting, Setting::Count, {}, "a code takes no How many"},
    {Kind::CodesWithBatchSetting, Setting::Seed, {}, "a code takes no Seed"},
    {Kind::CodesWithBatchSetting, Setting::From, {}, "a code does not go on with the evening"},
    {Kind::CodesWithManyTexts, Setting::Clan, {}, "beside codes, Clan takes one text only"},
    {Kind::CodesWithManyTexts, Setting::Generation, {},
     "beside codes, Generation takes one text only"},
    {Kind::TextBesideCompleteCode, Setting::Clan, {},
     "Clan beside code {code}, which already carries its clan"},
    {Kind::TextBesideCompleteCode, Setting::Generation, {},
     "Generation beside code {code}, which already carries its generation"},
    {Kind::CodeTextTextOffered, Setting::Clan, {},
     "Clan beside the notes is for codes whose clan is not on the list, but {text} is on it"},
    {Kind::CodeTextTextOffered, Setting::Generation, {},
     "Generation beside the notes is for codes whose generation is not on the list, but {text} "
     "is on it"},
    {Kind::CodeTextIsPdf, {}, {},
     "it is a PDF: the codes are read from its text, copied into the notes"},
});

// page_entry.cpp fills these sentences through filled(), so each {name} must match a key given
// there: {text} and {list} for unknownForm, {reason} for fromNotes, {limit} for tooManyCodes,
// which names it twice. They also nest: with a limit of 16, notesTooLarge becomes the {reason} of
// fromNotes, and the page shows "From the notes: the text is larger than 16 MiB", so it starts in
// lower case. noCode and noNamesFile are shown as they stand: a {name} written in them would not
// be filled.
constexpr PageWords kWords{
    .problems = kProblems,
    .noCode = "the code is missing: write one, or several apart by commas",
    .unknownForm = "unknown format: {text} ({list})",
    .fromNotes = "From the notes: {reason}",
    .fromNotesWarning = "From the notes, warning: {reason}",
    .notesTooLarge = "the text is larger than {limit} MiB",
    .names = "Names {text}: {reason}",
    .noNamesFile = "Names: choose the names file",
    .tooManyCodes = "the page rebuilds at most {limit} codes at a time: the first {limit} were rebuilt, "
                    "the others left out",
};
// clang-format on

}  // namespace

// Shares its name and signature with the Italian table's function, and the namespace alone tells
// them apart. kWords has internal linkage, so other files reach it only through here.
// page_entry.cpp asks for the words again each time it makes a sentence, so it keeps no table of
// its own that a change of language would leave behind.
const PageWords& pageWords()
{
    // A reference to a constant with static storage: nothing is copied or built, and a caller may
    // keep it for the whole run.
    return kWords;
}

}  // namespace crepomante::web::english
