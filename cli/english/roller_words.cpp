// What only the roller says, in English: the same facts as the Italian table
// (cli/italian/roller_words.cpp), row for row.
#include "cli/roller_words.h"

#include <array>

namespace crepomante::cli::english {
namespace {

using Kind = roll::Problem::Kind;
using roll::CodeSource;
using roll::Setting;
using Command = CommandProblem::Kind;
using Form = forms::FormKind;

// clang-format off
constexpr auto kProblems = std::to_array<roll::ProblemRow>({
    {Kind::MissingSetting, Setting::Clan, {},
     "the option --clan is missing; for more: crepomante-roll --help"},
    {Kind::MissingSetting, Setting::Generation, {},
     "the option --generation is missing; for more: crepomante-roll --help"},
    {Kind::BadCount, {}, {}, "--count takes a whole number from 1 to {limit}, not {text}"},
    {Kind::BadFrom, {}, {}, "--from takes a whole number from 1 to {limit}, not {text}"},
    {Kind::CodesWithCodeText, {}, {}, "--codes does not go with --code"},
    {Kind::CodesWithBatchSetting, Setting::Count, CodeSource::Typed,
     "--code does not go with --count"},
    {Kind::CodesWithBatchSetting, Setting::Seed, CodeSource::Typed,
     "--code does not go with --seed"},
    {Kind::CodesWithBatchSetting, Setting::From, CodeSource::Typed,
     "--code does not go with --from"},
    {Kind::CodesWithBatchSetting, Setting::Count, CodeSource::Text,
     "--codes does not go with --count"},
    {Kind::CodesWithBatchSetting, Setting::Seed, CodeSource::Text,
     "--codes does not go with --seed"},
    {Kind::CodesWithBatchSetting, Setting::From, CodeSource::Text,
     "--codes does not go with --from"},
    {Kind::CodesWithManyTexts, Setting::Clan, CodeSource::Typed,
     "--code does not go with more than one --clan"},
    {Kind::CodesWithManyTexts, Setting::Generation, CodeSource::Typed,
     "--code does not go with more than one --generation"},
    {Kind::CodesWithManyTexts, Setting::Clan, CodeSource::Text,
     "--codes does not go with more than one --clan"},
    {Kind::CodesWithManyTexts, Setting::Generation, CodeSource::Text,
     "--codes does not go with more than one --generation"},
    {Kind::TextBesideCompleteCode, Setting::Clan, {},
     "--clan beside code {code}, which already carries its clan"},
    {Kind::TextBesideCompleteCode, Setting::Generation, {},
     "--generation beside code {code}, which already carries its generation"},
    {Kind::CodePartWithoutText, Setting::Clan, CodeSource::Typed,
     "code {code} has a clan that is not on the list: give its text with --clan"},
    {Kind::CodePartWithoutText, Setting::Generation, CodeSource::Typed,
     "code {code} has a generation that is not on the list: give its text with --generation"},
    {Kind::CodePartWithoutText, Setting::Clan, CodeSource::Text,
     "line {line}: code {code} has a clan that is not on the list: give its text with --clan"},
    {Kind::CodePartWithoutText, Setting::Generation, CodeSource::Text,
     "line {line}: code {code} has a generation that is not on the list: give its text with "
     "--generation"},
    {Kind::CodeTextTextOffered, Setting::Clan, {},
     "--clan beside --codes is for codes whose clan is not on the list, but {text} is on it"},
    {Kind::CodeTextTextOffered, Setting::Generation, {},
     "--generation beside --codes is for codes whose generation is not on the list, but {text} "
     "is on it"},
    {Kind::CodeTextIsPdf, {}, {},
     "it is a PDF: the codes are read from its text, for instance with "
     "pdftotext FILE - | crepomante-roll --codes -"},
});

// One template for each kind that has a single wording and is not about the output: the four
// output kinds are in kOutputs, and UnknownOptions is in kWords, since it needs a singular and a
// plural. The array's size is deduced, so a kind left out still compiles here. Words in braces are
// placeholders and not prose to translate. The same placeholder can carry different things: {name}
// is the module's file name for CardsModuleMissing, but the library's own message for
// CardsCannotBeWritten. The two warning rows carry their "warning: " prefix themselves.
constexpr auto kCommands = std::to_array<std::pair<Command, std::string_view>>({
    {Command::MissingValue, "{option} needs a value"},
    {Command::ValueRefused, "{option} takes no value"},
    {Command::UnreadableCommandLine, "invalid command line: {text}"},
    {Command::StrayArgument, "unexpected argument: {text}"},
    {Command::UnknownFormat, "unknown format: {text} ({list})"},
    {Command::UnknownPaper, "unknown paper: {text} (a4 or letter)"},
    {Command::UnknownLanguage, "unknown language: {text} (it or en)"},
    {Command::PaperWithoutCards, "--paper goes only with --format pdf"},
    {Command::OutputWithoutName, "--output needs a file name"},
    {Command::CardsToTerminal,
     "--format pdf needs --output FILE: PDF cards do not go to a terminal"},
    {Command::CodesWithoutFile, "--codes needs a file name, or - for standard input"},
    {Command::BadSourceDateEpoch,
     "SOURCE_DATE_EPOCH must be a whole number of seconds since 1970, not {text}"},
    {Command::CodeTextRefused, "--codes {text}: {reason}"},
    {Command::NamesFileRefused, "--names {text}: {reason}"},
    {Command::CodeTextWarning, "warning: --codes {text}: {reason}"},
    {Command::CodeWarning, "warning: {sentence}"},
    {Command::BothFromStandardInput,
     "--names - and --codes - cannot both read standard input"},
    {Command::CardsModuleMissing, "PDF cards are not available: {name} is missing"},
    {Command::CardsModuleWillNotLoad, "PDF cards are not available: the module {name} will not load"},
    {Command::CardsNeedWidgets, "PDF cards need an application with widgets"},
    {Command::CardsCannotBegin, "the PDF cannot be started"},
    {Command::CardsCannotBeWritten, "PDF cards cannot be written: {name}"},
    {Command::CardsWithoutDescriptors, "PDF cards cannot be drawn: too many open files"},
    {Command::CardsPlatformFailed, "PDF cards cannot be drawn: Qt's platform will not start"},
    {Command::OutOfMemory, "out of memory"},
});

// These kinds have the file in texts[0] and the reason in texts[1], save FolderRefusesFile, whose
// texts[0] is the folder. No row names the file, because standard output has none; the template
// aboutFile has the place for it, in front of the sentence. OutputRefused adds no words of its
// own, as its reason can already be a full sentence: when the painter cannot begin, the card
// document reports "the PDF cannot be started", and a prefix here would say the failure twice.
// PdfIncomplete gives no reason.
constexpr auto kOutputs = std::to_array<std::pair<Command, std::string_view>>({
    {Command::WriteFailed, "writing failed: {reason}"},
    {Command::OutputRefused, "{reason}"},
    {Command::FolderRefusesFile, "the folder does not let the file be written: {reason}"},
    {Command::PdfIncomplete, "the PDF cannot be completed"},
});

// Names stand without their dashes, and an empty second field marks an option that takes no value,
// as help and version do. Limits and lists are placeholders ({limit}, {furthest}, {first}, {last},
// {clans}), so the help does not hold a second copy of numbers that may change. The format row is
// nothing but {forms}, whose wording comes from kForms and the form templates in kWords. The words
// tutti, tutte and nessuno are values to be typed, so they stay Italian with their meaning in
// brackets. Descriptions hold no line breaks, unlike the summary and the closing text.
constexpr auto kOptions = std::to_array<OptionWords>({
    {"clan", "TEXT",
     "the clan: {clans}; upper and lower case are the same; also more than one, apart by "
     "commas, or tutti (all of them)"},
    {"generation", "TEXT",
     "the generation, from {first} to {last}; also more than one, apart by commas, a range such "
     "as 8-10, or tutte (all of them)"},
    {"count", "N", "how many characters, from 1 to {limit} (if not given: 1)"},
    {"seed", "TEXT", "the same text, with the same options, gives the same characters again"},
    {"from", "N",
     "writes the batch's characters from the N-th on, 1 to {furthest}: the same as in the whole "
     "batch with the same --seed (if not given: 1)"},
    {"code", "CODE",
     "rolls the character of that code again; also more than one, apart by commas, and it may "
     "be repeated; a code without its check symbol is read, with a warning"},
    {"codes", "FILE",
     "rolls again the characters of every code that the text in FILE holds, in order (- for "
     "standard input)"},
    {"names", "FILE",
     "names from FILE, one per line, instead of the program's own; nessuno (none): without "
     "names or hooks"},
    {"format", "FORMAT", "{forms}"},
    {"output", "FILE", "writes to FILE instead of standard output (- is standard output)"},
    {"paper", "PAPER", "a4 (if not given) or letter, with --format pdf"},
    {"language", "LANGUAGE",
     "it or en: the language of the messages, of this help and of the sheets' captions, "
     "disciplines and hooks; if not given, the locale's (LANGUAGE, LC_ALL, LC_MESSAGES, "
     "LANG), or Italian"},
    {"help", "", "shows this help and exits"},
    {"version", "", "shows the version and exits"},
});

// Only the description is worded here; the name typed after --format, and an alias if there is
// one, come in through the templates form and formWithAlias in kWords. With the name pdf and no
// alias, the Cards row reads "pdf: four cards per page (on a terminal it needs --output)". Entries
// are joined with formSeparator, "; ", so a description should hold no semicolon and end without a
// full stop, or the joined list becomes hard to split by eye.
constexpr auto kForms = std::to_array<std::pair<Form, std::string_view>>({
    {Form::Text, "one sheet to read per character (if not given)"},
    {Form::Json, "one JSON object per line"},
    {Form::Csv, "one line per character, under a header line"},
    {Form::Markdown, "one Markdown sheet per character"},
    {Form::Cards, "four cards per page (on a terminal it needs --output)"},
});

// Designated initialisers must follow the order in which RollerWords declares its members, and one
// left out is not an error by itself: it takes its default, which for a text would be an empty
// one. The first text of unknownOptions is for one option, the second for several. The summary and
// the closing text are broken by hand, each line under 80 columns with its own \n, so an edit
// means breaking the following lines again. The closing text also states exit statuses and how
// options combine, so it has to change together with that behaviour.
constexpr RollerWords kWords{
    .problems = kProblems,
    .commands = kCommands,
    .unknownOptions = {"unknown option: {texts}", "unknown options: {texts}"},
    .outputs = kOutputs,
    .aboutFile = "{text}: {sentence}",
    .progress = "{done} of {total}",
    .usage = "Usage: ",
    .summary =
        "Rolls non-player characters at random for the vampire role-playing game, each\n"
        "on a fresh sheet, as when the program's sheet is first opened.\n",
    .optionsHeading = "Options:",
    .options = kOptions,
    .formDescriptions = kForms,
    .form = "{name}: {description}",
    .formWithAlias = "{name} (or {alias}): {description}",
    .formSeparator = "; ",
    .closing =
        "--clan and --generation may be repeated: each character takes one of the\n"
        "values given, at random. Each character has a code, written with its sheet,\n"
        "that rolls it again unchanged with --code; a clan or a generation that is not\n"
        "on the list is given again with --clan or --generation beside the code.\n"
        "\n"
        "Each character also has a name and a hook (a manner and a want) that come from\n"
        "its code: the same code gives the same name again, also with --names, as long\n"
        "as the names file is the same. --codes finds the codes in any text, such as\n"
        "sheets saved as Markdown, CSV, JSON or text, or a list written by hand, and\n"
        "keeps the name and hook written beside each, even when corrected by hand; a\n"
        "code that does not read is told with its line and skipped.\n"
        "\n"
        "A clan or a generation that is not on these lists is accepted, but the sheets\n"
        "may stay partly empty. Exit status: 0 success, 1 writing failed, 2 a wrong\n"
        "command line, or a names file or codes text that will not do, also when only\n"
        "some codes of the text do not read and the others are written.\n",
};
// clang-format on

}  // namespace

// The way in to the tables above, which the unnamed namespace hides from other files. The
// reference stays valid for the whole run, since kWords has static storage, and the string
// literals behind its texts last as long. Because kWords is constexpr it is ready before any
// dynamic initialisation, so this may be called at any moment, even from another static object's
// constructor, and from several threads at once, as nothing is ever written to it.
const RollerWords& rollerWords()
{
    return kWords;
}

}  // namespace crepomante::cli::english
