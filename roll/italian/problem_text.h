#pragma once

#include "codes/character_code.h"
#include "roll/problem.h"
#include "roll/unoffered_note.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace crepomante::roll::italian {

// The Italian words of the roller: one sentence for each problem and for the note about texts
// that are not offered, one line without its end, every user's text quoted by the one rule
// (text/message_text.h). The roller and the page both speak them; another language is one more
// table like this one.
std::string sentenceFor(const Problem& problem);

// What only the roller meets, its command line and its output, with the texts as typed (for
// ValueRefused, the option; for UnknownOptions, each option; for UnknownFormat, the format and the
// list of forms).
struct CommandProblem {
    enum class Kind {
        UnknownOptions,
        MissingValue,           // of texts[0], an option spelled as on the command line
        ValueRefused,           // texts[0] is a flag, and was given a value
        UnreadableCommandLine,  // texts[0]: the parser's own words
        StrayArgument,
        UnknownFormat,  // texts[1]: the forms' names
        UnknownPaper,
        PaperWithoutCards,
        OutputWithoutName,
        CardsToTerminal,
        CodesWithoutFile,
        BadSourceDateEpoch,
        CodeTextRefused,   // texts[0]: the file; texts[1]: what is wrong with its text
        NamesFileRefused,  // texts[0]: the file; texts[1]: what is wrong with it
        CodeTextWarning,   // texts[0]: the file; texts[1]: what the text holds that may be wrong
        CodeWarning,       // texts[0]: what the typed codes hold that may be wrong
        BothFromStandardInput,  // --names - beside --codes -
        // The output. texts[0]: the file (none for standard output); texts[1]: the reason.
        WriteFailed,
        OutputRefused,      // it cannot be opened, or the card document cannot begin
        FolderRefusesFile,  // texts[0]: the folder
        PdfIncomplete,
        CardsModuleMissing,  // texts[0]: the module's file name
        CardsModuleWillNotLoad,
        CardsNeedWidgets,
        CardsCannotBegin,
        CardsCannotBeWritten,     // texts[0]: what went wrong, in the library's own words
        CardsWithoutDescriptors,  // the process has too few descriptors left for Qt to start
        CardsPlatformFailed,      // Qt's platform would not start, for another reason
        OutOfMemory,              // told without a file: the run itself ran out
    };
    Kind kind;
    std::vector<std::string> texts{};
};
std::string sentenceFor(const CommandProblem& problem);
std::string sentenceFor(const codes::CodeFault& fault);
std::string sentenceFor(const UnofferedNote& note);

// Words with each {name} put in its fact's place, all at once (a fact that holds braces stays as
// it is); a {name} without a fact is left out, and a brace that nothing closes stays as text. A
// front end's own sentences are filled so too.
using Facts = std::initializer_list<std::pair<std::string_view, std::string>>;
std::string filled(std::string_view words, Facts facts);

// Texts as alternatives, the last after "o": "text, json, csv o markdown".
std::string alternatives(std::span<const std::string_view> texts);

}  // namespace crepomante::roll::italian
