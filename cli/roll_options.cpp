#include "cli/roll_options.h"

#include "cli/argument_text.h"
#include "cli/roller_language.h"
#include "cli/roller_words.h"
#include "cli/text_file.h"
#include "roll/names_file.h"
#include "roll/words.h"
#include "text/utf8.h"

#include "generator/sheet_vocabulary.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace crepomante::cli {
namespace {

// The three ways to ask for characters, as the synopsis shows them: a batch, typed codes, or the
// codes of a text.
enum Form : unsigned { kBatch = 1, kCodes = 2, kCodeText = 4, kEveryForm = 7 };

struct OptionRow {
    QStringList names;  // the long name last: it keys the option's words (cli/roller_words.h)
    bool takesValue = true;
    unsigned forms = 0;     // where the synopsis shows it; a flag alone is shown on its own line
    unsigned required = 0;  // where it is needed (shown without brackets)
    bool repeated = false;  // shown as VALUE...
};

// One table for the parser and the usage text, so that the two cannot drift apart. --language
// is shown among the options alone: it changes the words, not what is rolled.
// clang-format off
const std::array<OptionRow, 14>& optionRows()
{
    static const std::array<OptionRow, 14> rows = {{
        {{u"clan"_s}, true, kEveryForm, kBatch},
        {{u"generation"_s}, true, kEveryForm, kBatch},
        {{u"count"_s}, true, kBatch},
        {{u"seed"_s}, true, kBatch},
        {{u"from"_s}, true, kBatch},
        {{u"code"_s}, true, kCodes, kCodes, true},
        {{u"codes"_s}, true, kCodeText, kCodeText},
        {{u"names"_s}, true, kEveryForm},
        {{u"format"_s}, true, kEveryForm},
        {{u"output"_s}, true, kEveryForm},
        {{u"paper"_s}, true, kEveryForm},
        {{u"language"_s}, true},
        {{u"h"_s, u"help"_s}, false},
        {{u"v"_s, u"version"_s}, false},
    }};
    return rows;
}
// clang-format on

std::string_view valueNameOf(const OptionRow& row, text::Language language)
{
    const OptionWords* words = optionWords(language, argumentBytes(row.names.back()));
    return words ? words->value : std::string_view();
}

// The forms' names, as a refused --format lists them.
std::string formatNames(text::Language language)
{
    std::vector<std::string_view> names;
    for (const forms::NamedForm& format : forms::namedForms())
        names.push_back(format.name);
    return roll::alternatives(language, names);
}

// What --help says of --format: each form's name and description.
std::string formatDescriptions(text::Language language)
{
    const RollerWords& words = rollerWords(language);
    std::string text;
    for (const forms::NamedForm& format : forms::namedForms())
        text += std::string(text.empty() ? "" : words.formSeparator) +
                roll::filled(format.alias.empty() ? words.form : words.formWithAlias,
                             {{"name", std::string(format.name)},
                              {"alias", std::string(format.alias)},
                              {"description", std::string(descriptionOf(language, format.kind))}});
    return text;
}

// What --help says of an option, its facts filled from the constants they describe.
std::string descriptionOf(const OptionRow& row, text::Language language)
{
    const OptionWords* words = optionWords(language, argumentBytes(row.names.back()));
    if (!words)
        return {};
    return roll::filled(words->description, {{"clans", roll::alternatives(language, kOfferedClans)},
                                             {"first", std::string(kOfferedGenerations.front())},
                                             {"last", std::string(kOfferedGenerations.back())},
                                             {"limit", std::to_string(roll::kMaxCount)},
                                             {"furthest", std::to_string(roll::kMaxFrom)},
                                             {"forms", formatDescriptions(language)}});
}

// A description cut at blanks into lines that end before the 80th column, each after the first
// indented to the description column.
std::string wrapped(std::string_view description, std::size_t column)
{
    constexpr std::size_t kLastColumn = 79;
    std::string text;
    std::size_t at = column;
    while (!description.empty()) {
        const std::size_t end = std::min(description.find(' '), description.size());
        const std::string_view word = description.substr(0, end);
        // The blank before the word counts: with at at 70, a word of 8 ends at 79 and stays, while
        // one of 9 starts a new line. Width is counted in code points, since an accented letter
        // takes several bytes but one column. A word too long for any line is still written whole,
        // because at the start of a line this test is false.
        if (at > column && at + 1 + text::codePointCount(word) > kLastColumn) {
            text += '\n' + std::string(column, ' ');
            at = column;
        } else if (at > column) {
            text += ' ';
            ++at;
        }
        text += word;
        at += text::codePointCount(word);
        description.remove_prefix(std::min(end + 1, description.size()));
    }
    return text;
}

// The option as it is typed: h gives -h and clan gives --clan.
std::string dashed(const QString& name)
{
    return (name.size() == 1 ? "-" : "--") + argumentBytes(name);
}

using Command = CommandProblem::Kind;

std::string sentence(text::Language language, Command kind, std::vector<std::string> texts = {})
{
    return sentenceFor(CommandProblem{kind, std::move(texts)}, language);
}

RollCommand refuse(text::Language language, std::string problem)
{
    RollCommand command;
    command.action = RollCommand::Action::Refuse;
    command.options.language = language;
    command.problem = std::move(problem);
    return command;
}

// Why parse() failed, in the program's own words. The parser reports an unknown option by name;
// its other two failures, a value option with nothing after it and a value given to a flag, are
// told apart from the arguments themselves.
std::string parseProblem(const QCommandLineParser& parser, const QStringList& arguments,
                         text::Language language)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        std::vector<std::string> names;
        for (const QString& name : unknown)
            names.push_back(dashed(name));
        return sentence(language, Command::UnknownOptions, std::move(names));
    }
    for (const OptionRow& row : optionRows()) {
        for (const QString& name : row.names) {
            const QString spelled = QString::fromStdString(dashed(name));
            if (row.takesValue && !arguments.isEmpty() && arguments.last() == spelled)
                return sentence(language, Command::MissingValue, {dashed(name)});
            const auto givesValue = [&](const QString& a) { return a.startsWith(spelled + u'='); };
            if (!row.takesValue && std::ranges::any_of(arguments, givesValue))
                return sentence(language, Command::ValueRefused, {dashed(name)});
        }
    }
    return sentence(language, Command::UnreadableCommandLine, {argumentBytes(parser.errorText())});
}

// When an option is repeated this is its last value, so a later --format wins over an earlier one.
std::string valueOf(const QCommandLineParser& parser, const QString& name)
{
    return argumentBytes(parser.value(name));
}

std::optional<std::string> givenValueOf(const QCommandLineParser& parser, const QString& name)
{
    if (!parser.isSet(name))
        return std::nullopt;
    return valueOf(parser, name);
}

// Unlike valueOf(), keeps the values of every repetition, in the order given.
std::vector<std::string> valuesOf(const QCommandLineParser& parser, const QString& name)
{
    std::vector<std::string> values;
    for (const QString& value : parser.values(name))
        values.push_back(argumentBytes(value));
    return values;
}

// The form, the file and the paper. Each read function gives the problem, or "" when all is well.
std::string readOutput(const QCommandLineParser& parser, RollOptions& options)
{
    if (parser.isSet(u"format"_s)) {
        const std::string text = valueOf(parser, u"format"_s);
        const forms::NamedForm* format = forms::formNamed(text);
        if (!format)
            return sentence(options.language, Command::UnknownFormat,
                            {text, formatNames(options.language)});
        options.format = format;
    }
    if (parser.isSet(u"output"_s)) {
        options.outputPath = valueOf(parser, u"output"_s);
        if (options.outputPath.empty())
            return sentence(options.language, Command::OutputWithoutName);
        // As most tools read it; a file of that name is ./-.
        if (options.outputPath == "-")
            options.outputPath.clear();
    }
    if (parser.isSet(u"paper"_s)) {
        const std::string text = valueOf(parser, u"paper"_s);
        if (text == "letter")
            options.paper = Paper::Letter;
        else if (text != "a4")
            return sentence(options.language, Command::UnknownPaper, {text});
        if (!options.format->isCards())
            return sentence(options.language, Command::PaperWithoutCards);
    }
    return {};
}

// What to roll: the settings as typed, read by roll/.
std::string readRequest(const QCommandLineParser& parser, RollOptions& options)
{
    roll::RequestTexts texts;
    texts.clans = valuesOf(parser, u"clan"_s);
    texts.generations = valuesOf(parser, u"generation"_s);
    texts.count = givenValueOf(parser, u"count"_s);
    texts.seed = givenValueOf(parser, u"seed"_s);
    texts.from = givenValueOf(parser, u"from"_s);
    texts.codes = valuesOf(parser, u"code"_s);
    texts.codeText = parser.isSet(u"codes"_s);
    roll::Outcome<roll::RollRequest> request = roll::readRequest(texts);
    if (!request)
        return sentenceFor(request.problem(), options.language);
    options.request = std::move(*request);
    if (texts.codeText) {
        options.codesPath = valueOf(parser, u"codes"_s);
        if (options.codesPath.empty())
            return sentence(options.language, Command::CodesWithoutFile);
    }
    return {};
}

// "nessuno" leaves the characters without names and hooks; any other value is a file of names,
// or standard input for "-".
std::string readNames(const QCommandLineParser& parser, RollOptions& options)
{
    if (!parser.isSet(u"names"_s))
        return {};
    const std::string path = valueOf(parser, u"names"_s);
    if (path == "nessuno") {
        options.names = codes::NameSource::Kind::None;
        return {};
    }
    if (path == "-" && options.readsCodeText() && options.codesPath == "-")
        return sentence(options.language, Command::BothFromStandardInput);
    const auto refused = [&](const roll::Problem& problem) {
        return sentence(options.language, Command::NamesFileRefused,
                        {path, sentenceFor(problem, options.language)});
    };
    // One byte past the limit is enough to tell that the file is too large.
    const FileText file = readFileText(path, roll::kMaxNamesBytes + 1);
    if (file.error != 0)
        return refused(
            roll::Problem{.kind = roll::Problem::Kind::NamesUnreadable, .error = file.error});
    roll::Outcome<std::vector<std::string>> names = roll::namesOf(file.text);
    if (!names)
        return refused(names.problem());
    options.names = codes::NameSource::Kind::FullNames;
    options.fullNames = std::move(*names);
    return {};
}

}  // namespace

RollCommand parseRollCommand(const std::vector<std::string>& arguments,
                             text::Language localeLanguage)
{
    QStringList texts{u"crepomante-roll"_s};
    for (const std::string& argument : arguments)
        texts += argumentText(argument);

    QCommandLineParser parser;
    for (const OptionRow& row : optionRows()) {
        QCommandLineOption option(row.names);
        if (row.takesValue)
            option.setValueName(QString::fromUtf8(valueNameOf(row, localeLanguage)));
        parser.addOption(option);
    }

    const text::Language asked = languageAsked(arguments).value_or(localeLanguage);
    if (!parser.parse(texts))
        return refuse(asked, parseProblem(parser, texts.mid(1), asked));

    RollCommand command;
    RollOptions& options = command.options;
    options.language = asked;
    if (parser.isSet(u"help"_s)) {
        command.action = RollCommand::Action::ShowHelp;
        return command;
    }
    if (parser.isSet(u"version"_s)) {
        command.action = RollCommand::Action::ShowVersion;
        return command;
    }
    if (parser.isSet(u"language"_s)) {
        const std::string name = valueOf(parser, u"language"_s);
        const std::optional<text::Language> named = languageNamed(name);
        if (!named)
            return refuse(asked, sentence(asked, Command::UnknownLanguage, {name}));
        options.language = *named;
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        return refuse(options.language, sentence(options.language, Command::StrayArgument,
                                                 {argumentBytes(stray.first())}));

    std::string problem = readOutput(parser, options);
    if (problem.empty())
        problem = readRequest(parser, options);
    if (problem.empty())
        problem = readNames(parser, options);
    if (!problem.empty())
        return refuse(options.language, std::move(problem));
    return command;
}

namespace {

// One form of the synopsis: the program's name, then the options that form needs and those it
// takes, each in the table's order, cut before the 80th column and carried on under the first.
std::string synopsisLine(std::string_view opening, Form form, text::Language language)
{
    constexpr std::size_t kLastColumn = 79;
    const std::string program = std::string(opening) + "crepomante-roll ";
    std::vector<std::string> items;
    for (const bool needed : {true, false}) {
        for (const OptionRow& row : optionRows()) {
            if (!(row.forms & form) || ((row.required & form) != 0) != needed)
                continue;
            std::string item = dashed(row.names.back());
            if (row.takesValue)
                item += " " + std::string(valueNameOf(row, language)) + (row.repeated ? "..." : "");
            items.push_back(needed ? item : "[" + item + "]");
        }
    }
    std::string text = program;
    std::size_t at = program.size();
    for (const std::string& item : items) {
        if (at > program.size() && at + 1 + item.size() > kLastColumn) {
            text += '\n' + std::string(program.size(), ' ');
            at = program.size();
        } else if (at > program.size()) {
            text += ' ';
            ++at;
        }
        text += item;
        at += item.size();
    }
    return text + '\n';
}

}  // namespace

std::string usageText(text::Language language)
{
    constexpr std::size_t kDescriptionColumn = 22;
    const RollerWords& words = rollerWords(language);
    // The forms after the first start under it: "Uso: " or "Usage: " is blanks there.
    const std::string under(text::codePointCount(words.usage), ' ');
    std::string text = synopsisLine(words.usage, kBatch, language) +
                       synopsisLine(under, kCodes, language) +
                       synopsisLine(under, kCodeText, language);
    // A flag is a form of its own: -h | --help.
    for (const OptionRow& row : optionRows()) {
        if (row.takesValue)
            continue;
        std::string names;
        for (const QString& name : row.names)
            names += (names.empty() ? "" : " | ") + dashed(name);
        text.append(under).append("crepomante-roll ").append(names).append("\n");
    }
    text += "\n" + std::string(words.summary) + "\n" + std::string(words.optionsHeading) + "\n";
    for (const OptionRow& row : optionRows()) {
        std::string line = "  ";
        for (const QString& name : row.names)
            line += (line.size() > 2 ? ", " : "") + dashed(name);
        if (row.takesValue)
            line += " " + std::string(valueNameOf(row, language));
        // A name too long for its column puts the description under it, on a line of its own.
        if (line.size() + 2 > kDescriptionColumn)
            line += '\n' + std::string(kDescriptionColumn, ' ');
        else
            line.resize(kDescriptionColumn, ' ');
        text += line + wrapped(descriptionOf(row, language), kDescriptionColumn) + '\n';
    }
    return text + "\n" + std::string(words.closing);
}

}  // namespace crepomante::cli
