#pragma once

#include "cli/card_output.h"
#include "cli/output_format.h"
#include "codes/persona_roll.h"
#include "roll/roll_request.h"
#include "text/language.h"

#include <optional>
#include <string>
#include <vector>

namespace crepomante::cli {

// What to roll and how to write it: the request (a batch, codes, or the codes of a text, which
// the run reads from codesPath as it goes), the form, the file and the names' source.
struct RollOptions {
    roll::RollRequest request;
    std::string codesPath;  // for a codes text: a file, or "-" for standard input
    const forms::NamedForm* format = &defaultOutputFormat();
    std::string outputPath;  // empty for standard output
    Paper paper = Paper::A4;
    codes::NameSource::Kind names = codes::NameSource::Kind::BuiltIn;  // from --names
    std::vector<std::string> fullNames;                                // a --names file's names
    text::Language language = text::Language::Italian;

    // Where the characters' names come from; it refers to this object's fullNames.
    codes::NameSource nameSource() const { return {names, fullNames}; }
    bool readsCodeText() const { return std::holds_alternative<roll::CodeText>(request); }
};

// What a command line asks for.
struct RollCommand {
    enum class Action { Roll, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Roll;
    RollOptions options;  // for Roll; its language for every action
    std::string problem;  // for Refuse: what is wrong, one line without its end, in that language
};

// Reads the arguments that follow the program name, in the language that --language names, else
// the locale's (cli/roller_language.h): that language words its refusals and the run's messages.
// Help and version win over everything else. It refuses an unknown --language, an option the
// parser cannot read, any positional argument, an unknown format or paper, options that do not go
// together, what roll::readRequest refuses, and a --names file that does not read
// (roll/names_file.h). It reads the --names file, but not the --codes text, which
// the run reads as it goes.
RollCommand parseRollCommand(const std::vector<std::string>& arguments,
                             text::Language localeLanguage = text::Language::Italian);

// The text that --help prints, ending in a line end.
std::string usageText(text::Language language = text::Language::Italian);

}  // namespace crepomante::cli
