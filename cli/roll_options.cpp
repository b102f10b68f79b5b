#include "cli/roll_options.h"

#include "cli/argument_text.h"
#include "cli/text_file.h"
#include "roll/italian/problem_text.h"
#include "roll/names_file.h"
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
    QStringList names;
    const char* valueName;  // nullptr for a flag
    std::string description;
    unsigned forms = 0;     // where the synopsis shows it; a flag alone is shown on its own line
    unsigned required = 0;  // where it is needed (shown without brackets)
    bool repeated = false;  // shown as VALUE...
};

// The forms' names, as a refused --format lists them.
std::string formatNames()
{
    std::vector<std::string_view> names;
    for (const forms::NamedForm& format : forms::namedForms())
        names.push_back(format.name);
    return roll::italian::alternatives(names);
}

// What --help says of --format: each form's name and description.
std::string formatDescriptions()
{
    std::string text;
    for (const forms::NamedForm& format : forms::namedForms())
        text += std::string(text.empty() ? "" : "; ") + std::string(format.name) +
                (format.alias.empty() ? "" : " (o " + std::string(format.alias) + ")") + ": " +
                std::string(descriptionOf(format.kind));
    return text;
}

// One table for the parser and the usage text, so that the two cannot drift apart.
// clang-format off
const std::array<OptionRow, 13>& optionRows()
{
    static const std::array<OptionRow, 13> rows = {{
        {{u"clan"_s},
         "TESTO",
         "il clan: " + roll::italian::alternatives(kOfferedClans) +
             "; maiuscole e minuscole si equivalgono; anche più d'uno, separati da virgole, o "
             "tutti",
         kEveryForm, kBatch},
        {{u"generation"_s},
         "TESTO",
         "la generazione, da " + std::string(kOfferedGenerations.front()) + " a " +
             std::string(kOfferedGenerations.back()) +
             "; anche più d'una, separate da virgole, un intervallo come 8-10, o tutte",
         kEveryForm, kBatch},
        {{u"count"_s}, "N", "quanti personaggi, da 1 a " + std::to_string(roll::kMaxCount) + " (se manca: 1)",
         kBatch},
        {{u"seed"_s},
         "TESTO",
         "lo stesso testo, con le stesse opzioni, ridà gli stessi personaggi",
         kBatch},
        {{u"from"_s}, "N",
         "scrive i personaggi del gruppo dall'N-esimo in poi, da 1 a " +
             std::to_string(roll::kMaxFrom) +
             ", gli stessi del gruppo intero con lo stesso --seed (se manca: 1)",
         kBatch},
        {{u"code"_s},
         "CODICE",
         "rifà il personaggio di quel codice; anche più d'uno, separati da virgole, e si può "
         "ripetere; un codice senza il simbolo di controllo si legge, con un avviso",
         kCodes, kCodes, true},
        {{u"codes"_s},
         "FILE",
         "rifà i personaggi di ogni codice che il testo in FILE contiene, nell'ordine (- per "
         "l'entrata standard)",
         kCodeText, kCodeText},
        {{u"names"_s},
         "FILE",
         "i nomi da FILE, uno per riga, invece di quelli del programma; nessuno: senza nomi né "
         "tratti",
         kEveryForm},
        {{u"format"_s}, "FORMATO", formatDescriptions(), kEveryForm},
        {{u"output"_s},
         "FILE",
         "scrive in FILE invece che sull'uscita standard (- è l'uscita standard)",
         kEveryForm},
        {{u"paper"_s}, "CARTA", "a4 (se manca) o letter, con --format pdf", kEveryForm},
        {{u"h"_s, u"help"_s}, nullptr, "mostra questo aiuto ed esce"},
        {{u"v"_s, u"version"_s}, nullptr, "mostra la versione ed esce"},
    }};
    return rows;
}
// clang-format on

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

std::string dashed(const QString& name)
{
    return (name.size() == 1 ? "-" : "--") + argumentBytes(name);
}

using Command = roll::italian::CommandProblem::Kind;

std::string sentence(Command kind, std::vector<std::string> texts = {})
{
    return roll::italian::sentenceFor(roll::italian::CommandProblem{kind, std::move(texts)});
}

RollCommand refuse(std::string problem)
{
    RollCommand command;
    command.action = RollCommand::Action::Refuse;
    command.problem = std::move(problem);
    return command;
}

// Why parse() failed, in the program's own words. The parser reports an unknown option by name;
// its other two failures, a value option with nothing after it and a value given to a flag, are
// told apart from the arguments themselves.
std::string parseProblem(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        std::vector<std::string> names;
        for (const QString& name : unknown)
            names.push_back(dashed(name));
        return sentence(Command::UnknownOptions, std::move(names));
    }
    for (const OptionRow& row : optionRows()) {
        for (const QString& name : row.names) {
            const QString spelled = QString::fromStdString(dashed(name));
            if (row.valueName && !arguments.isEmpty() && arguments.last() == spelled)
                return sentence(Command::MissingValue, {dashed(name)});
            const auto givesValue = [&](const QString& a) { return a.startsWith(spelled + u'='); };
            if (!row.valueName && std::ranges::any_of(arguments, givesValue))
                return sentence(Command::ValueRefused, {dashed(name)});
        }
    }
    return sentence(Command::UnreadableCommandLine, {argumentBytes(parser.errorText())});
}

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
            return sentence(Command::UnknownFormat, {text, formatNames()});
        options.format = format;
    }
    if (parser.isSet(u"output"_s)) {
        options.outputPath = valueOf(parser, u"output"_s);
        if (options.outputPath.empty())
            return sentence(Command::OutputWithoutName);
        // As most tools read it; a file of that name is ./-.
        if (options.outputPath == "-")
            options.outputPath.clear();
    }
    if (parser.isSet(u"paper"_s)) {
        const std::string text = valueOf(parser, u"paper"_s);
        if (text == "letter")
            options.paper = Paper::Letter;
        else if (text != "a4")
            return sentence(Command::UnknownPaper, {text});
        if (!options.format->isCards())
            return sentence(Command::PaperWithoutCards);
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
        return roll::italian::sentenceFor(request.problem());
    options.request = std::move(*request);
    if (texts.codeText) {
        options.codesPath = valueOf(parser, u"codes"_s);
        if (options.codesPath.empty())
            return sentence(Command::CodesWithoutFile);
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
        return sentence(Command::BothFromStandardInput);
    const auto refused = [&](const roll::Problem& problem) {
        return sentence(Command::NamesFileRefused, {path, roll::italian::sentenceFor(problem)});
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

RollCommand parseRollCommand(const std::vector<std::string>& arguments)
{
    QStringList texts{u"crepomante-roll"_s};
    for (const std::string& argument : arguments)
        texts += argumentText(argument);

    QCommandLineParser parser;
    for (const OptionRow& row : optionRows()) {
        QCommandLineOption option(row.names);
        if (row.valueName)
            option.setValueName(QString::fromUtf8(row.valueName));
        parser.addOption(option);
    }

    if (!parser.parse(texts))
        return refuse(parseProblem(parser, texts.mid(1)));

    RollCommand command;
    if (parser.isSet(u"help"_s)) {
        command.action = RollCommand::Action::ShowHelp;
        return command;
    }
    if (parser.isSet(u"version"_s)) {
        command.action = RollCommand::Action::ShowVersion;
        return command;
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        return refuse(sentence(Command::StrayArgument, {argumentBytes(stray.first())}));

    RollOptions& options = command.options;
    std::string problem = readOutput(parser, options);
    if (problem.empty())
        problem = readRequest(parser, options);
    if (problem.empty())
        problem = readNames(parser, options);
    if (!problem.empty())
        return refuse(std::move(problem));
    return command;
}

namespace {

// One form of the synopsis: the program's name, then the options that form needs and those it
// takes, each in the table's order, cut before the 80th column and carried on under the first.
std::string synopsisLine(std::string_view opening, Form form)
{
    constexpr std::size_t kLastColumn = 79;
    const std::string program = std::string(opening) + "crepomante-roll ";
    std::vector<std::string> items;
    for (const bool needed : {true, false}) {
        for (const OptionRow& row : optionRows()) {
            if (!(row.forms & form) || ((row.required & form) != 0) != needed)
                continue;
            std::string item = dashed(row.names.back());
            if (row.valueName)
                item += std::string(" ") + row.valueName + (row.repeated ? "..." : "");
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

std::string usageText()
{
    constexpr std::size_t kDescriptionColumn = 22;
    std::string text = synopsisLine("Uso: ", kBatch) + synopsisLine("     ", kCodes) +
                       synopsisLine("     ", kCodeText);
    // A flag is a form of its own: -h | --help.
    for (const OptionRow& row : optionRows()) {
        if (row.valueName)
            continue;
        std::string names;
        for (const QString& name : row.names)
            names += (names.empty() ? "" : " | ") + dashed(name);
        text += "     crepomante-roll " + names + '\n';
    }
    text += "\n"
            "Tira a sorte personaggi non giocanti per il gioco di ruolo dei vampiri, ognuno\n"
            "su una scheda nuova, come alla prima apertura della scheda nel programma.\n"
            "\n"
            "Opzioni:\n";
    for (const OptionRow& row : optionRows()) {
        std::string line = "  ";
        for (const QString& name : row.names)
            line += (line.size() > 2 ? ", " : "") + dashed(name);
        if (row.valueName)
            line += std::string(" ") + row.valueName;
        line.resize(kDescriptionColumn, ' ');
        text += line + wrapped(row.description, kDescriptionColumn) + '\n';
    }
    text += "\n"
            "--clan e --generation si possono ripetere: ogni personaggio prende uno dei\n"
            "valori dati, a caso. Ogni personaggio ha un codice, scritto con la sua scheda,\n"
            "che lo rifà uguale con --code; un clan o una generazione fuori elenco va\n"
            "ridato con --clan o --generation accanto al codice.\n"
            "\n"
            "Ogni personaggio ha anche un nome e un tratto (atteggiamento e desiderio) che\n"
            "vengono dal suo codice: lo stesso codice ridà lo stesso nome, anche con\n"
            "--names, purché il file dei nomi sia lo stesso. --codes trova i codici in\n"
            "qualunque testo, come le schede salvate in Markdown, CSV, JSON o testo, o un\n"
            "elenco scritto a mano, e di ognuno tiene il nome e il tratto scritti accanto,\n"
            "anche se corretti a mano; un codice che non si legge è detto con la sua riga e\n"
            "saltato.\n"
            "\n"
            "Un clan o una generazione fuori da questi elenchi è accettato, ma le schede\n"
            "possono restare in parte vuote. Stato d'uscita: 0 riuscito, 1 scrittura non\n"
            "riuscita, 2 riga di comando errata, file dei nomi o testo dei codici che non\n"
            "vanno, anche quando solo qualche codice del testo non si legge e gli altri\n"
            "sono scritti.\n";
    return text;
}

}  // namespace crepomante::cli
