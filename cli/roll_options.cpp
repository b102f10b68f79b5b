#include "cli/roll_options.h"

#include "cli/argument_text.h"

#include <QCommandLineParser>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

using namespace Qt::StringLiterals;

namespace crepomante::cli {
namespace {

// The settings screen's two lists.
constexpr std::array<std::string_view, 7> kClans = {"Brujah",    "Gangrel", "Toreador", "Nosferatu",
                                                    "Malkavian", "Ventrue", "Tremere"};
constexpr std::array<std::string_view, 10> kGenerations = {"14", "13", "12", "11", "10",
                                                           "9",  "8",  "7",  "6",  "5"};

struct OptionRow {
    QStringList names;
    const char* valueName;  // nullptr for a flag
    const char* description;
};

// One table for the parser and the usage text, so that the two cannot drift apart.
const std::array<OptionRow, 6>& optionRows()
{
    static const std::array<OptionRow, 6> rows = {{
        {{u"clan"_s},
         "TESTO",
         "il clan: Brujah, Gangrel, Toreador, Nosferatu, Malkavian,\nVentrue o Tremere"},
        {{u"generation"_s}, "TESTO", "la generazione, da 14 a 5"},
        {{u"count"_s}, "N", "quanti personaggi, da 1 a 10000000 (se manca: 1)"},
        {{u"format"_s},
         "FORMATO",
         "text: una scheda da leggere per personaggio (se manca);\n"
         "json: un oggetto JSON per riga"},
        {{u"h"_s, u"help"_s}, nullptr, "mostra questo aiuto ed esce"},
        {{u"v"_s, u"version"_s}, nullptr, "mostra la versione ed esce"},
    }};
    return rows;
}

std::string dashed(const QString& name)
{
    return (name.size() == 1 ? "-" : "--") + argumentBytes(name);
}

// Text from the command line inside a one-line message, with control bytes spelled out so that
// the message stays one line and the terminal stays as it was.
std::string escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

// An argument text inside a one-line message: escaped, in quotes.
std::string quoted(std::string_view text)
{
    return '"' + escaped(text) + '"';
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
        std::string names;
        for (const QString& name : unknown)
            names += (names.empty() ? "" : ", ") + escaped(dashed(name));
        return (unknown.size() == 1 ? "opzione sconosciuta: " : "opzioni sconosciute: ") + names;
    }
    for (const OptionRow& row : optionRows()) {
        for (const QString& name : row.names) {
            const QString spelled = QString::fromStdString(dashed(name));
            if (row.valueName && !arguments.isEmpty() && arguments.last() == spelled)
                return "manca il valore di " + dashed(name);
            const auto givesValue = [&](const QString& a) { return a.startsWith(spelled + u'='); };
            if (!row.valueName && std::ranges::any_of(arguments, givesValue))
                return dashed(name) + " non vuole un valore";
        }
    }
    return "riga di comando non valida: " + escaped(argumentBytes(parser.errorText()));
}

std::optional<long> countFrom(std::string_view text)
{
    long count = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;  // from_chars would take a minus sign
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    if (error != std::errc() || stop != end || count < 1 || count > kMaxCount)
        return std::nullopt;
    return count;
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
        return refuse("argomento inatteso: " + quoted(argumentBytes(stray.first())));
    for (const QString& name : {u"clan"_s, u"generation"_s})
        if (!parser.isSet(name))
            return refuse("manca l'opzione " + dashed(name));

    RollOptions& options = command.options;
    options.clan = argumentBytes(parser.value(u"clan"_s));
    options.generation = argumentBytes(parser.value(u"generation"_s));
    if (parser.isSet(u"count"_s)) {
        const std::string text = argumentBytes(parser.value(u"count"_s));
        const std::optional<long> count = countFrom(text);
        if (!count)
            return refuse("--count vuole un numero intero da 1 a 10000000, non " + quoted(text));
        options.count = *count;
    }
    if (parser.isSet(u"format"_s)) {
        const std::string text = argumentBytes(parser.value(u"format"_s));
        if (text == "json")
            options.format = OutputFormat::Json;
        else if (text != "text")
            return refuse("formato sconosciuto: " + quoted(text) + " (text o json)");
    }
    return command;
}

std::string usageText()
{
    constexpr std::size_t kDescriptionColumn = 22;
    std::string text =
        "Uso: crepomante-roll --clan TESTO --generation TESTO\n"
        "                     [--count N] [--format text|json]\n"
        "\n"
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
        for (const char c : std::string_view(row.description))
            line += c == '\n' ? "\n" + std::string(kDescriptionColumn, ' ') : std::string(1, c);
        text += line + '\n';
    }
    text += "\n"
            "Un clan o una generazione fuori da questi elenchi è accettato, ma le schede\n"
            "possono restare in parte vuote. Stato d'uscita: 0 riuscito, 1 scrittura non\n"
            "riuscita, 2 riga di comando errata.\n";
    return text;
}

std::optional<std::string> unofferedSettingsNote(const RollOptions& options)
{
    const bool clanOffered = std::ranges::find(kClans, options.clan) != kClans.end();
    const bool generationOffered =
        std::ranges::find(kGenerations, options.generation) != kGenerations.end();
    if (clanOffered && generationOffered)
        return std::nullopt;

    std::string note = "attenzione: ";
    if (!clanOffered)
        note += quoted(options.clan) + " non è uno dei sette clan";
    if (!clanOffered && !generationOffered)
        note += " e ";
    if (!generationOffered)
        note += "la generazione " + quoted(options.generation) + " non è tra quelle da 14 a 5";
    note += options.count == 1 ? "; la scheda può restare in parte vuota"
                               : "; le schede possono restare in parte vuote";
    return note;
}

}  // namespace crepomante::cli
