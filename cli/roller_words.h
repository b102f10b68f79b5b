#pragma once

#include "cli/command_problem.h"
#include "forms/named_forms.h"
#include "roll/problem.h"
#include "roll/words.h"
#include "text/language.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace crepomante::cli {

// What --help says of one option, by its long name: its value's name (empty for a flag) and its
// description, whose facts the option table fills ({clans}, {first}, {last}, {limit},
// {furthest}, {forms}).
struct OptionWords {
    std::string_view option;
    std::string_view value;
    std::string_view description;
};

// What only the roller says, in one language: the problems that name its options, its command
// line's and its output's problems, the progress line and --help. A translation writes one more
// of these, in cli/<language>/roller_words.cpp, beside one more roll/ table (roll/words.h).
struct RollerWords {
    std::span<const roll::ProblemRow> problems;
    std::span<const std::pair<CommandProblem::Kind, std::string_view>> commands;
    roll::Plural unknownOptions;  // {texts}
    // The output's problems, with the file first ({text}: {sentence}); standard output has none.
    std::span<const std::pair<CommandProblem::Kind, std::string_view>> outputs;
    std::string_view aboutFile;
    std::string_view progress;  // {done}, {total}
    // --help: the synopsis's opening, a summary, the options' heading, each option, the forms
    // (with and without an alias, joined by formSeparator), and the closing paragraphs.
    std::string_view usage;
    std::string_view summary;
    std::string_view optionsHeading;
    std::span<const OptionWords> options;
    std::span<const std::pair<forms::FormKind, std::string_view>> formDescriptions;
    std::string_view form;           // {name}, {description}
    std::string_view formWithAlias;  // {name}, {alias}, {description}
    std::string_view formSeparator;
    std::string_view closing;
};

const RollerWords& rollerWords(text::Language language);
namespace italian {
const RollerWords& rollerWords();
}
namespace english {
const RollerWords& rollerWords();
}

// A problem of the command line or of the output, one line without its end.
std::string sentenceFor(const CommandProblem& problem, text::Language language);

// A problem of a roll, as the roller says it: naming its options where the words name a setting.
std::string sentenceFor(const roll::Problem& problem, text::Language language);

// What --help says of an option; nothing for a name the table lacks.
const OptionWords* optionWords(text::Language language, std::string_view option);

// What --help says of a form.
std::string_view descriptionOf(text::Language language, forms::FormKind kind);

}  // namespace crepomante::cli
