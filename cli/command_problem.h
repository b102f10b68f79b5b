#pragma once

#include <array>
#include <string>
#include <vector>

namespace crepomante::cli {

// What only the roller meets, its command line and its output, with the texts as typed (for
// ValueRefused, the option; for UnknownOptions, each option; for UnknownFormat, the format and the
// list of forms). Nothing here is a sentence: cli/roller_words.h words it.
struct CommandProblem {
    enum class Kind {
        UnknownOptions,
        MissingValue,           // of texts[0], an option spelled as on the command line
        ValueRefused,           // texts[0] is a flag, and was given a value
        UnreadableCommandLine,  // texts[0]: the parser's own words
        StrayArgument,
        UnknownFormat,  // texts[1]: the forms' names
        UnknownPaper,
        UnknownLanguage,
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

// Every kind, in the enum's order, for the words' table tests. A kind added above is added here.
inline constexpr std::array kCommandProblemKinds = {
    CommandProblem::Kind::UnknownOptions,       CommandProblem::Kind::MissingValue,
    CommandProblem::Kind::ValueRefused,         CommandProblem::Kind::UnreadableCommandLine,
    CommandProblem::Kind::StrayArgument,        CommandProblem::Kind::UnknownFormat,
    CommandProblem::Kind::UnknownPaper,         CommandProblem::Kind::UnknownLanguage,
    CommandProblem::Kind::PaperWithoutCards,    CommandProblem::Kind::OutputWithoutName,
    CommandProblem::Kind::CardsToTerminal,      CommandProblem::Kind::CodesWithoutFile,
    CommandProblem::Kind::BadSourceDateEpoch,   CommandProblem::Kind::CodeTextRefused,
    CommandProblem::Kind::NamesFileRefused,     CommandProblem::Kind::CodeTextWarning,
    CommandProblem::Kind::CodeWarning,          CommandProblem::Kind::BothFromStandardInput,
    CommandProblem::Kind::WriteFailed,          CommandProblem::Kind::OutputRefused,
    CommandProblem::Kind::FolderRefusesFile,    CommandProblem::Kind::PdfIncomplete,
    CommandProblem::Kind::CardsModuleMissing,   CommandProblem::Kind::CardsModuleWillNotLoad,
    CommandProblem::Kind::CardsNeedWidgets,     CommandProblem::Kind::CardsCannotBegin,
    CommandProblem::Kind::CardsCannotBeWritten, CommandProblem::Kind::CardsWithoutDescriptors,
    CommandProblem::Kind::CardsPlatformFailed,  CommandProblem::Kind::OutOfMemory,
};
static_assert(static_cast<std::size_t>(CommandProblem::Kind::OutOfMemory) + 1 ==
                  kCommandProblemKinds.size(),
              "every kind is listed");

}  // namespace crepomante::cli
