/*
 * Turns the command line into a RollCommand that asks for help or the version, carries a reason
 * for refusal, or holds checked options. One table of options feeds both the Qt parser and the
 * usage text. The clan and generation values are stored first; then the output is read, then one
 * of three sources of characters (a text with codes, single codes or a new batch), and last the
 * names. These readers fill the same RollOptions and return a problem text, and the first problem
 * ends the work. A separate function words a warning about values that are accepted though they
 * are not offered.
 */
#include "cli/roll_options.h"

#include "cli/argument_text.h"
#include "cli/names_file.h"
#include "cli/setting_values.h"
#include "codes/seed_mixing.h"
#include "text/message_text.h"
#include "text/utf8.h"

#include "generator/sheet_vocabulary.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace crepomante::cli {
namespace {

struct OptionRow {
    // Without dashes, as Qt takes them; dashed() adds them for messages and for the usage text.
    QStringList names;
    const char* valueName;  // nullptr for a flag
    std::string description;
};

// Joins texts as an Italian sentence does: a, b and c give "a, b o c", a single text stands alone,
// and an empty span gives an empty string.
std::string listed(std::span<const std::string_view> texts)
{
    std::string text;
    for (std::size_t i = 0; i < texts.size(); ++i)
        text += std::string(i == 0                  ? ""
                            : i + 1 == texts.size() ? " o "
                                                    : ", ") +
                std::string(texts[i]);
    return text;
}

// The forms' names, as a refused --format lists them.
std::string formatNames()
{
    std::vector<std::string_view> names;
    for (const OutputFormat& format : outputFormats())
        names.push_back(format.name);
    return listed(names);
}

// What --help says of --format: each form's name and description.
std::string formatDescriptions()
{
    std::string text;
    for (const OutputFormat& format : outputFormats())
        text += std::string(text.empty() ? "" : "; ") + std::string(format.name) + ": " +
                std::string(format.description);
    return text;
}

// One table for the parser and the usage text, so that the two cannot drift apart.
const std::array<OptionRow, 12>& optionRows()
{
    // Built once, on the first call, because some descriptions are put together from the offered
    // lists and the forms. The readers below look options up by these same names, so a name
    // changed here has to change there too.
    static const std::array<OptionRow, 12> rows = {{
        {{u"clan"_s},
         "TESTO",
         "il clan: " + listed(kOfferedClans) +
             "; maiuscole e minuscole si equivalgono; anche più d'uno, separati da virgole, o "
             "tutti"},
        {{u"generation"_s},
         "TESTO",
         "la generazione, da " + std::string(kOfferedGenerations.front()) + " a " +
             std::string(kOfferedGenerations.back()) +
             "; anche più d'una, separate da virgole, un intervallo come 8-10, o tutte"},
        {{u"count"_s}, "N", "quanti personaggi, da 1 a 10000000 (se manca: 1)"},
        {{u"seed"_s},
         "TESTO",
         "lo stesso testo, con le stesse opzioni, ridà gli stessi personaggi"},
        {{u"code"_s}, "CODICE", "rifà il personaggio di quel codice (si può ripetere)"},
        {{u"codes"_s},
         "FILE",
         "rifà i personaggi di ogni codice che il testo in FILE contiene, nell'ordine (- per "
         "l'entrata standard)"},
        {{u"names"_s},
         "FILE",
         "i nomi da FILE, uno per riga, invece di quelli del programma; nessuno: senza nomi né "
         "tratti"},
        {{u"format"_s}, "FORMATO", formatDescriptions()},
        {{u"output"_s},
         "FILE",
         "scrive in FILE invece che sull'uscita standard (- è l'uscita standard)"},
        {{u"paper"_s}, "CARTA", "a4 (se manca) o letter, con --format pdf"},
        {{u"h"_s, u"help"_s}, nullptr, "mostra questo aiuto ed esce"},
        {{u"v"_s, u"version"_s}, nullptr, "mostra la versione ed esce"},
    }};
    return rows;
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

std::string quoted(std::string_view text)
{
    return text::quotedForMessage(text);
}

// Only the action and the reason are set; the options keep their defaults and say nothing of the
// refused command line.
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
    // Unknown names are told first, all of them in one message, before the arguments are searched
    // for the other two failures.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        std::string names;
        for (const QString& name : unknown)
            names += (names.empty() ? "" : ", ") + quoted(dashed(name));
        return (unknown.size() == 1 ? "opzione sconosciuta: " : "opzioni sconosciute: ") + names;
    }
    for (const OptionRow& row : optionRows()) {
        for (const QString& name : row.names) {
            const QString spelled = QString::fromStdString(dashed(name));
            // A value can be missing only after the last argument, since elsewhere the parser
            // takes the next argument as the value.
            if (row.valueName && !arguments.isEmpty() && arguments.last() == spelled)
                return "manca il valore di " + dashed(name);
            // The = is part of the test, so that --help=x is caught while a plain --help is not.
            const auto givesValue = [&](const QString& a) { return a.startsWith(spelled + u'='); };
            if (!row.valueName && std::ranges::any_of(arguments, givesValue))
                return dashed(name) + " non vuole un valore";
        }
    }
    return "riga di comando non valida: " + quoted(argumentBytes(parser.errorText()));
}

// Takes plain digits for a number from 1 to kMaxCount: "12" gives 12, while "", "+5", " 7", "0"
// and "12x" give nothing.
std::optional<long> countFrom(std::string_view text)
{
    long count = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;  // from_chars would take a minus sign
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // A number too large for long sets error, and anything after the digits leaves stop short of
    // end; both are refused instead of being read in part.
    if (error != std::errc() || stop != end || count < 1 || count > kMaxCount)
        return std::nullopt;
    return count;
}

// When an option is repeated this is its last value, so a later --format wins over an earlier one.
std::string valueOf(const QCommandLineParser& parser, const QString& name)
{
    return argumentBytes(parser.value(name));
}

// Unlike valueOf(), keeps the values of every repetition, in the order given.
std::vector<std::string> valuesOf(const QCommandLineParser& parser, const QString& name)
{
    std::vector<std::string> values;
    for (const QString& value : parser.values(name))
        values.push_back(argumentBytes(value));
    return values;
}

// Every value that the texts of a repeatable setting stand for, in their order.
std::vector<std::string> settingValuesOf(const QCommandLineParser& parser, const QString& name,
                                         std::vector<std::string> (*valuesOfText)(std::string_view))
{
    std::vector<std::string> values;
    for (const std::string& text : valuesOf(parser, name)) {
        // One text may stand for several values, so the result can be longer than the number of
        // times the option was given. Values that come twice are kept twice here.
        std::vector<std::string> more = valuesOfText(text);
        values.insert(values.end(), std::make_move_iterator(more.begin()),
                      std::make_move_iterator(more.end()));
    }
    return values;
}

// The form, the file and the paper. Each read function gives the problem, or "" when all is well.
std::string readOutput(const QCommandLineParser& parser, RollOptions& options)
{
    if (parser.isSet(u"format"_s)) {
        const std::string text = valueOf(parser, u"format"_s);
        const auto formats = outputFormats();
        const auto found = std::ranges::find(formats, std::string_view(text), &OutputFormat::name);
        if (found == formats.end())
            return "formato sconosciuto: " + quoted(text) + " (" + formatNames() + ")";
        // The span is local, but the row it leads to lies in the static table, so the pointer
        // stays good after this function returns.
        options.format = &*found;
    }
    if (parser.isSet(u"output"_s)) {
        options.outputPath = valueOf(parser, u"output"_s);
        // This must come before "-" is turned into an empty path, because from then on an empty
        // outputPath means standard output and a missing name could not be told from it.
        if (options.outputPath.empty())
            return "--output vuole il nome di un file";
        // As most tools read it; a file of that name is ./-.
        if (options.outputPath == "-")
            options.outputPath.clear();
    }
    if (parser.isSet(u"paper"_s)) {
        const std::string text = valueOf(parser, u"paper"_s);
        if (text == "letter")
            options.paper = Paper::Letter;
        else if (text != "a4")
            return "carta sconosciuta: " + quoted(text) + " (a4 o letter)";
        // Needs the form already chosen, so --format is read first. The test looks at the form
        // alone: --paper a4 beside a text form is refused just like letter.
        if (!options.format->isCards())
            return "--paper va solo con --format pdf";
    }
    // An output of "-" has become an empty path by now, so it is refused here like a missing
    // --output.
    if (options.format->isCards() && options.outputPath.empty())
        return "--format pdf vuole --output FILE: le schede in PDF non vanno sull'uscita standard";
    return {};
}

// Reads what a run of new characters needs: at least one clan and one generation, with --count and
// --seed optional. An absent option leaves its field as it was.
std::string readBatch(const QCommandLineParser& parser, RollOptions& options)
{
    constexpr std::string_view kMore = "; per saperne di più: crepomante-roll --help";
    // Looks at the values and not at isSet(), so an option whose texts yield no value would count
    // as missing too.
    if (options.clans.empty())
        return "manca l'opzione --clan" + std::string(kMore);
    if (options.generations.empty())
        return "manca l'opzione --generation" + std::string(kMore);
    if (parser.isSet(u"count"_s)) {
        const std::string text = valueOf(parser, u"count"_s);
        const std::optional<long> count = countFrom(text);
        // The limit is written out in this message and in optionRows(), so both must follow a
        // change of kMaxCount.
        if (!count)
            return "--count vuole un numero intero da 1 a 10000000, non " + quoted(text);
        options.count = *count;
    }
    // A seed given as an empty text still counts as given and goes through batchSeedOf() like any
    // other.
    if (parser.isSet(u"seed"_s))
        options.batchSeed = codes::batchSeedOf(valueOf(parser, u"seed"_s));
    return {};
}

// A code's part that names no offered value takes the one text given for it; a text given beside
// a code that names its own value would be left unused, and is refused rather than ignored.
std::string checkPart(const codes::CharacterCode& code, bool unoffered, std::string_view option,
                      std::string_view what, const std::vector<std::string>& texts,
                      bool textOffered)
{
    const std::string named(codes::textOf(codes::groupedCode(code)));
    // Such a code tells only that the part lies outside the list, not which text it was, so the
    // user has to give that text again.
    if (unoffered && texts.empty())
        return "il codice " + named + " ha " + std::string(what) + " fuori elenco: manca " +
               std::string(option) + " con il suo testo";
    // textOffered describes the first text only, which is enough because codeRunProblem() has
    // already refused a second one.
    if (unoffered && textOffered)
        return "il codice " + named + " ha " + std::string(what) + " fuori elenco, ma " +
               quoted(texts.front()) + " è nell'elenco";
    if (!unoffered && !texts.empty())
        return std::string(option) + " accanto al codice " + named + ", che porta già " +
               std::string(what);
    return {};
}

// What neither --code nor --codes goes with: a batch's own options, and more than one text for a
// code's part.
std::string codeRunProblem(const QCommandLineParser& parser, const RollOptions& options,
                           const std::string& option)
{
    for (const QString& name : {u"count"_s, u"seed"_s})
        if (parser.isSet(name))
            return option + " non si combina con " + dashed(name);
    // Counts values, not uses of the option, so a single --clan that stands for two clans is
    // refused as well.
    if (options.clans.size() > 1)
        return option + " non si combina con più di un --clan";
    if (options.generations.size() > 1)
        return option + " non si combina con più di un --generation";
    return {};
}

// Reads the codes in the order given and stops at the first that is malformed or does not fit the
// texts beside it. The same texts are checked against every code, so within one run either all
// codes carry an offered clan or none does, and likewise for the generation.
std::string readCodes(const QCommandLineParser& parser, RollOptions& options)
{
    if (std::string problem = codeRunProblem(parser, options, "--code"); !problem.empty())
        return problem;

    // The same for all codes, so it is worked out once before the loop. The empty test comes first
    // because front() needs an element.
    const bool clanOffered =
        !options.clans.empty() && codes::clanPartOf(options.clans.front()) != codes::kUnofferedClan;
    const bool generationOffered =
        !options.generations.empty() &&
        codes::generationPartOf(options.generations.front()) != codes::kUnofferedGeneration;
    for (const std::string& text : valuesOf(parser, u"code"_s)) {
        std::string problem;
        const std::optional<codes::CharacterCode> code = codes::readCode(text, problem);
        if (!code)
            return "codice non valido: " + quoted(text) + ": " + problem;
        problem = checkPart(*code, code->clan == codes::kUnofferedClan, "--clan", "il suo clan",
                            options.clans, clanOffered);
        if (problem.empty())
            problem =
                checkPart(*code, code->generation == codes::kUnofferedGeneration, "--generation",
                          "la sua generazione", options.generations, generationOffered);
        if (!problem.empty())
            return problem;
        options.codes.push_back(*code);
    }
    return {};
}

// The distinct texts of a list that are not offered, in the order first given: the first few
// to name, and how many there are. One pass with a set, since a command line may hold tens of
// thousands of texts.
struct DistinctTexts {
    // Bounds the length of the message, however many texts were given.
    static constexpr std::size_t kNamed = 5;
    // Views into the list that was searched, which must outlive this object.
    std::vector<std::string_view> named;
    // Includes the named ones, so it is never below named.size(), which quotedList() subtracts
    // from it.
    std::size_t count = 0;
};

// Keeps a text when unoffered returns true for it and it was not met before: seven such texts, one
// of them given twice, leave six distinct ones, of which five are named and count is 6.
template <typename Unoffered>
DistinctTexts distinctUnoffered(const std::vector<std::string>& texts, Unoffered unoffered)
{
    DistinctTexts distinct;
    std::unordered_set<std::string_view> seen;
    for (const std::string& text : texts) {
        // The insertion comes second, so that offered texts never enter the set.
        if (!unoffered(text) || !seen.insert(text).second)
            continue;
        if (distinct.named.size() < DistinctTexts::kNamed)
            distinct.named.emplace_back(text);
        ++distinct.count;
    }
    return distinct;
}

// "a", "b", "c", "d", "e" e altri 7
std::string quotedList(const DistinctTexts& texts)
{
    std::string list;
    for (const std::string_view text : texts.named)
        list += (list.empty() ? "" : ", ") + quoted(text);
    // Six distinct texts end in "e un altro"; with five or fewer, more is 0 and nothing is added.
    if (const std::size_t more = texts.count - texts.named.size(); more > 0)
        list += " e " + std::string(more == 1 ? "un altro" : "altri " + std::to_string(more));
    return list;
}

// The codes of a text are known only as it is read: a --clan or --generation beside it serves the
// codes whose part is other text, so it must be such a text itself.
std::string readCodeText(const QCommandLineParser& parser, RollOptions& options)
{
    // parseRollCommand() looks for --codes before --code, so a line with both always comes here,
    // and this is the one place that has to refuse the pair.
    if (parser.isSet(u"code"_s))
        return "--codes non si combina con --code";
    if (std::string problem = codeRunProblem(parser, options, "--codes"); !problem.empty())
        return problem;
    // No code is read yet, so the text can only be checked against the offered list. The front
    // stands for the whole list, since codeRunProblem() lets one value through at most.
    if (!options.clans.empty() && codes::clanPartOf(options.clans.front()) != codes::kUnofferedClan)
        return "--clan accanto a --codes vale per i codici con il clan fuori elenco, ma " +
               quoted(options.clans.front()) + " è nell'elenco";
    if (!options.generations.empty() &&
        codes::generationPartOf(options.generations.front()) != codes::kUnofferedGeneration)
        return "--generation accanto a --codes vale per i codici con la generazione fuori elenco, "
               "ma " +
               quoted(options.generations.front()) + " è nell'elenco";
    // Only the path is kept, and the file is not opened here. A "-" is stored as it stands, unlike
    // that of --output, which becomes an empty path.
    options.codesPath = valueOf(parser, u"codes"_s);
    if (options.codesPath.empty())
        return "--codes vuole il nome di un file, o - per l'entrata standard";
    return {};
}

// "nessuno" leaves the characters without names and hooks; any other value is a file of names.
std::string readNames(const QCommandLineParser& parser, RollOptions& options)
{
    if (!parser.isSet(u"names"_s))
        return {};
    const std::string path = valueOf(parser, u"names"_s);
    // The match is exact, so a file with this very name has to be given with its folder, as
    // ./nessuno.
    if (path == "nessuno") {
        options.names = codes::NameSource::Kind::None;
        return {};
    }
    std::string problem;
    // The file is read while the options are still being checked, so a bad one is refused in the
    // same way as a bad option.
    std::optional<std::vector<std::string>> names = readNamesFile(path, problem);
    if (!names)
        return "--names " + quoted(path) + ": " + problem;
    options.names = codes::NameSource::Kind::FullNames;
    options.fullNames = std::move(*names);
    return {};
}

}  // namespace

// The arguments must come without the program's name. Whatever is wrong with them is returned as a
// Refuse command; nothing is printed here.
RollCommand parseRollCommand(const std::vector<std::string>& arguments)
{
    // Qt takes the first text as the program's name and skips it, so one is put in front; it is
    // dropped again for parseProblem().
    QStringList texts{u"crepomante-roll"_s};
    for (const std::string& argument : arguments)
        texts += argumentText(argument);

    QCommandLineParser parser;
    for (const OptionRow& row : optionRows()) {
        QCommandLineOption option(row.names);
        // The value name is what makes Qt expect a value; an option left without one is a flag.
        if (row.valueName)
            option.setValueName(QString::fromUtf8(row.valueName));
        parser.addOption(option);
    }

    // parse() only reports a failure, whereas Qt's process() would print its own message and end
    // the program.
    if (!parser.parse(texts))
        return refuse(parseProblem(parser, texts.mid(1)));

    RollCommand command;
    // Help and version come before the checks on values, so --help --count x still shows the help.
    // An unknown option has been refused by then, and help wins when both are asked for.
    if (parser.isSet(u"help"_s)) {
        command.action = RollCommand::Action::ShowHelp;
        return command;
    }
    if (parser.isSet(u"version"_s)) {
        command.action = RollCommand::Action::ShowVersion;
        return command;
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        return refuse("argomento inatteso: " + quoted(argumentBytes(stray.first())));

    RollOptions& options = command.options;
    // Stored before the readers run, because all three sources of characters check these two
    // lists.
    options.clans = settingValuesOf(parser, u"clan"_s, clanValues);
    options.generations = settingValuesOf(parser, u"generation"_s, generationValues);
    std::string problem = readOutput(parser, options);
    // Each step runs only while problem is empty, so the user is told of the first problem.
    // Without --codes or --code the run is a new batch.
    if (problem.empty())
        problem = parser.isSet(u"codes"_s)  ? readCodeText(parser, options)
                  : parser.isSet(u"code"_s) ? readCodes(parser, options)
                                            : readBatch(parser, options);
    // Comes last because it may read a whole file, which is needless once the options are refused.
    if (problem.empty())
        problem = readNames(parser, options);
    if (!problem.empty())
        return refuse(std::move(problem));
    return command;
}

// Puts the table's rows between two fixed texts, each row with its option on the left and its
// wrapped description on the right.
std::string usageText()
{
    constexpr std::size_t kDescriptionColumn = 22;
    std::string text =
        "Uso: crepomante-roll --clan TESTO --generation TESTO [--count N] [--seed TESTO]\n"
        "                     [--format FORMATO] [--output FILE] [--paper CARTA]\n"
        "     crepomante-roll --code CODICE... [--format FORMATO] [--output FILE]\n"
        "     crepomante-roll --codes FILE [--format FORMATO] [--output FILE]\n"
        "\n"
        "Tira a sorte personaggi non giocanti per il gioco di ruolo dei vampiri, ognuno\n"
        "su una scheda nuova, come alla prima apertura della scheda nel programma.\n"
        "\n"
        "Opzioni:\n";
    for (const OptionRow& row : optionRows()) {
        std::string line = "  ";
        // A line longer than its two-blank indent already holds a name, so the comma comes only
        // between names, as in "-h, --help".
        for (const QString& name : row.names)
            line += (line.size() > 2 ? ", " : "") + dashed(name);
        if (row.valueName)
            line += std::string(" ") + row.valueName;
        // Pads the left part to the description column: "  --generation TESTO" has 20 characters
        // and gets 2 blanks. resize() would also cut a longer one, so a new option has to stay
        // under 22 to keep a blank before its description.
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
            "qualunque testo, come le schede salvate in Markdown, CSV o testo, o un elenco\n"
            "scritto a mano.\n"
            "\n"
            "Un clan o una generazione fuori da questi elenchi è accettato, ma le schede\n"
            "possono restare in parte vuote. Stato d'uscita: 0 riuscito, 1 scrittura non\n"
            "riuscita, 2 riga di comando errata, file dei nomi o testo dei codici che non\n"
            "vanno.\n";
    return text;
}

// Words a warning and refuses nothing. It is empty when every clan and generation is offered;
// otherwise one sentence names the others, with singular or plural chosen by the count of distinct
// texts, so a clan given twice is spoken of as one.
std::optional<std::string> unofferedSettingsNote(const RollOptions& options)
{
    const DistinctTexts clans = distinctUnoffered(options.clans, [](const std::string& text) {
        return codes::clanPartOf(text) == codes::kUnofferedClan;
    });
    const DistinctTexts generations =
        distinctUnoffered(options.generations, [](const std::string& text) {
            return codes::generationPartOf(text) == codes::kUnofferedGeneration;
        });
    if (clans.count == 0 && generations.count == 0)
        return std::nullopt;

    std::string note = "attenzione: ";
    // The number of clans and the range of generations are spelled out in these sentences, while
    // the help takes its values from the offered lists; a change to those lists has to be made
    // here as well.
    if (clans.count == 1)
        note += quotedList(clans) + " non è uno dei sette clan";
    else if (clans.count > 1)
        note += quotedList(clans) + " non sono tra i sette clan";
    if (clans.count > 0 && generations.count > 0)
        note += " e ";
    if (generations.count == 1)
        note += "la generazione " + quotedList(generations) + " non è tra quelle da 14 a 5";
    else if (generations.count > 1)
        note += "le generazioni " + quotedList(generations) + " non sono tra quelle da 14 a 5";
    // With --codes the number of characters is not known until the text is read, so the plural is
    // used whatever characters() returns.
    note += options.characters() == 1 && !options.readsCodeText()
                ? "; la scheda può restare in parte vuota"
                : "; le schede possono restare in parte vuote";
    return note;
}

}  // namespace crepomante::cli
