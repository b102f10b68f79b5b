// Every sentence is whole, with its facts as {placeholders}: a translation changes this table and
// nothing else. Numbers and lists come from the constants they describe.
#include "roll/italian/problem_text.h"

#include "generator/sheet_vocabulary.h"
#include "roll/italian/system_error_text.h"
#include "roll/names_file.h"
#include "roll/roll_request.h"
#include "text/message_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace crepomante::roll::italian {
namespace {

using Kind = Problem::Kind;
using Fault = codes::CodeFault::Kind;

// One sentence, for a kind and, where the words differ with them, a setting and a source.
struct Row {
    Kind kind;
    // Empty means that the problem's setting is not compared: NoNames has the same words whatever
    // the setting holds.
    std::optional<Setting> setting;
    // Empty means that the source is not compared. BadCode needs two rows because only a code from
    // a text has a line to name.
    std::optional<CodeSource> source;
    // The names in braces must be among those that sentenceFor(const Problem&) passes: testo,
    // codice, riga, limite, motivo and righe. Another name would vanish from the sentence without
    // an error.
    std::string_view words;
};

// clang-format off
constexpr auto kProblems = std::to_array<Row>({
    {Kind::MissingSetting, Setting::Clan, {},
     "manca l'opzione --clan; per saperne di più: crepomante-roll --help"},
    {Kind::MissingSetting, Setting::Generation, {},
     "manca l'opzione --generation; per saperne di più: crepomante-roll --help"},
    {Kind::BadCount, {}, {}, "--count vuole un numero intero da 1 a {limite}, non {testo}"},
    {Kind::BadFrom, {}, {}, "--from vuole un numero intero da 1 a {limite}, non {testo}"},
    {Kind::BadCode, {}, CodeSource::Typed, "codice non valido: {testo}: {motivo}"},
    {Kind::BadCode, {}, CodeSource::Text, "riga {riga}: codice non valido: {testo}: {motivo}"},
    {Kind::CodesWithCodeText, {}, {}, "--codes non si combina con --code"},
    {Kind::CodesWithBatchSetting, Setting::Count, CodeSource::Typed,
     "--code non si combina con --count"},
    {Kind::CodesWithBatchSetting, Setting::Seed, CodeSource::Typed,
     "--code non si combina con --seed"},
    {Kind::CodesWithBatchSetting, Setting::From, CodeSource::Typed,
     "--code non si combina con --from"},
    {Kind::CodesWithBatchSetting, Setting::Count, CodeSource::Text,
     "--codes non si combina con --count"},
    {Kind::CodesWithBatchSetting, Setting::Seed, CodeSource::Text,
     "--codes non si combina con --seed"},
    {Kind::CodesWithBatchSetting, Setting::From, CodeSource::Text,
     "--codes non si combina con --from"},
    {Kind::CodesWithManyTexts, Setting::Clan, CodeSource::Typed,
     "--code non si combina con più di un --clan"},
    {Kind::CodesWithManyTexts, Setting::Generation, CodeSource::Typed,
     "--code non si combina con più di un --generation"},
    {Kind::CodesWithManyTexts, Setting::Clan, CodeSource::Text,
     "--codes non si combina con più di un --clan"},
    {Kind::CodesWithManyTexts, Setting::Generation, CodeSource::Text,
     "--codes non si combina con più di un --generation"},
    {Kind::TextBesideCompleteCode, Setting::Clan, {},
     "--clan accanto al codice {codice}, che porta già il suo clan"},
    {Kind::TextBesideCompleteCode, Setting::Generation, {},
     "--generation accanto al codice {codice}, che porta già la sua generazione"},
    {Kind::CodePartWithoutText, Setting::Clan, CodeSource::Typed,
     "il codice {codice} ha il suo clan fuori elenco: manca --clan con il suo testo"},
    {Kind::CodePartWithoutText, Setting::Generation, CodeSource::Typed,
     "il codice {codice} ha la sua generazione fuori elenco: manca --generation con il suo testo"},
    {Kind::CodePartWithoutText, Setting::Clan, CodeSource::Text,
     "riga {riga}: il codice {codice} ha il suo clan fuori elenco: manca --clan con il suo testo"},
    {Kind::CodePartWithoutText, Setting::Generation, CodeSource::Text,
     "riga {riga}: il codice {codice} ha la sua generazione fuori elenco: manca --generation con "
     "il suo testo"},
    {Kind::CodePartTextOffered, Setting::Clan, {},
     "il codice {codice} ha il suo clan fuori elenco, ma {testo} è nell'elenco"},
    {Kind::CodePartTextOffered, Setting::Generation, {},
     "il codice {codice} ha la sua generazione fuori elenco, ma {testo} è nell'elenco"},
    {Kind::CodeTextTextOffered, Setting::Clan, {},
     "--clan accanto a --codes vale per i codici con il clan fuori elenco, ma {testo} è "
     "nell'elenco"},
    {Kind::CodeTextTextOffered, Setting::Generation, {},
     "--generation accanto a --codes vale per i codici con la generazione fuori elenco, ma "
     "{testo} è nell'elenco"},
    {Kind::CodeTextUnreadable, {}, {}, "{motivo}"},
    {Kind::CodeTextReadFailedAtStart, {}, {}, "lettura non riuscita: {motivo}"},
    {Kind::CodeTextReadFailed, {}, {}, "lettura non riuscita dopo la riga {riga}: {motivo}"},
    {Kind::NoCodeInText, {}, {}, "nel testo non c'è nessun codice"},
    {Kind::CodeTextIsPdf, {}, {},
     "è un PDF: i codici si leggono dal suo testo, per esempio con "
     "pdftotext FILE - | crepomante-roll --codes -"},
    {Kind::UncheckedCode, {}, CodeSource::Typed,
     "il codice {testo} non ha il simbolo di controllo: un errore di battitura non si vedrebbe"},
    {Kind::UncheckedCode, {}, CodeSource::Text,
     "riga {riga}: il codice {testo} non ha il simbolo di controllo: un errore di battitura non "
     "si vedrebbe"},
    {Kind::NamesUnreadable, {}, {}, "{motivo}"},
    {Kind::NamesTooLarge, {}, {}, "il file supera i {limite} MiB"},
    {Kind::NameTooLong, {}, {}, "riga {riga}: più di {limite} byte"},
    {Kind::NameNotUtf8, {}, {}, "riga {riga}: il testo non è UTF-8"},
    {Kind::FaultyNameLines, {}, {}, "{righe}"},
    {Kind::NoNames, {}, {}, "nessun nome nel file"},
});

// The reasons that complete a BadCode sentence. None has a row too, so that the lookup finds one
// for it and gives an empty reason.
constexpr auto kFaults = std::to_array<std::pair<Fault, std::string_view>>({
    {Fault::None, ""},
    {Fault::ForeignCharacter, "{carattere} non è un carattere dei codici"},
    {Fault::FirstAboveF, "il primo carattere va da 0 a F"},
    {Fault::CheckSymbolInside,
     "{carattere} può essere solo il simbolo di controllo, l'ultimo carattere"},
    {Fault::SymbolLeftOut,
     "errore di battitura: manca un carattere prima del simbolo di controllo"},
    {Fault::WrongLength,
     "un codice ha {lunghezza} caratteri ({cifre} senza il simbolo di controllo), trattini e "
     "spazi a parte, non {numero}"},
    {Fault::CheckMismatch, "errore di battitura: il simbolo di controllo non corrisponde"},
    {Fault::UnusedGeneration,
     "la parte della generazione, {numero}, non corrisponde a nessuna generazione"},
});

using Command = CommandProblem::Kind;

// The facts come from the problem's texts by position: {testo}, {opzione}, {nome} and {frase} are
// all the first text, {elenco} and {motivo} the second, and {testi} the whole list. {testo} and
// {testi} are put in quotes and the others go in bare, so the name chosen in a row also decides
// the quotes.
constexpr auto kCommandProblems = std::to_array<std::pair<Command, std::string_view>>({
    {Command::UnknownOptions, "opzione sconosciuta: {testi}"},
    {Command::MissingValue, "manca il valore di {opzione}"},
    {Command::ValueRefused, "{opzione} non vuole un valore"},
    {Command::UnreadableCommandLine, "riga di comando non valida: {testo}"},
    {Command::StrayArgument, "argomento inatteso: {testo}"},
    {Command::UnknownFormat, "formato sconosciuto: {testo} ({elenco})"},
    {Command::UnknownPaper, "carta sconosciuta: {testo} (a4 o letter)"},
    {Command::PaperWithoutCards, "--paper va solo con --format pdf"},
    {Command::OutputWithoutName, "--output vuole il nome di un file"},
    {Command::CardsToTerminal,
     "--format pdf vuole --output FILE: le schede in PDF non vanno su un terminale"},
    {Command::CodesWithoutFile, "--codes vuole il nome di un file, o - per l'entrata standard"},
    {Command::BadSourceDateEpoch,
     "SOURCE_DATE_EPOCH vuole un numero intero di secondi dal 1970, non {testo}"},
    {Command::CodeTextRefused, "--codes {testo}: {motivo}"},
    {Command::NamesFileRefused, "--names {testo}: {motivo}"},
    {Command::CodeTextWarning, "attenzione: --codes {testo}: {motivo}"},
    {Command::CodeWarning, "attenzione: {frase}"},
    {Command::BothFromStandardInput,
     "--names - e --codes - non possono leggere entrambi l'entrata standard"},
    {Command::CardsModuleMissing, "le schede in PDF non sono disponibili: manca {nome}"},
    {Command::CardsModuleWillNotLoad,
     "le schede in PDF non sono disponibili: il modulo {nome} non si carica"},
    {Command::CardsNeedWidgets, "le schede in PDF richiedono un'applicazione con i widget"},
    {Command::CardsCannotBegin, "il PDF non si può cominciare"},
    {Command::CardsCannotBeWritten, "le schede in PDF non si possono scrivere: {nome}"},
    {Command::CardsWithoutDescriptors,
     "le schede in PDF non si possono disegnare: troppi file aperti"},
    {Command::CardsPlatformFailed,
     "le schede in PDF non si possono disegnare: la piattaforma di Qt non si avvia"},
    {Command::OutOfMemory, "memoria esaurita"},
});
// Takes the place of the UnknownOptions row when there is more than one text.
constexpr std::string_view kUnknownOptions = "opzioni sconosciute: {testi}";

// What the roller says of its output, with the file first; standard output has no name.
constexpr auto kOutputProblems = std::to_array<std::pair<Command, std::string_view>>({
    {Command::WriteFailed, "scrittura non riuscita: {motivo}"},
    {Command::OutputRefused, "{motivo}"},
    {Command::FolderRefusesFile, "la cartella non lascia scrivere il file: {motivo}"},
    {Command::PdfIncomplete, "il PDF non si può completare"},
});
// {frase} is a sentence from the table above with its own facts already filled in.
constexpr std::string_view kAboutFile = "{testo}: {frase}";

// The note: its opening, each setting's part (one text, or more), how the parts are joined and
// its ending (one sheet, or more).
constexpr std::string_view kNoteStart = "attenzione: ";
// {clan} is the number of offered clans as a word, from kNumberWords.
constexpr std::string_view kOneClan = "{testi} non è uno dei {clan} clan";
constexpr std::string_view kClans = "{testi} non sono tra i {clan} clan";
// {prima} and {ultima} are the first and last entries of kOfferedGenerations, so the sentence
// holds only while that list is in order.
constexpr std::string_view kOneGeneration =
    "la generazione {testi} non è tra quelle da {prima} a {ultima}";
constexpr std::string_view kGenerations =
    "le generazioni {testi} non sono tra quelle da {prima} a {ultima}";
constexpr std::string_view kNoteAnd = " e ";
// Chosen by the number of sheets, not of texts: a single unlisted clan can concern many sheets.
constexpr std::string_view kOneSheetEnd = "; la scheda può restare in parte vuota";
constexpr std::string_view kSheetsEnd = "; le schede possono restare in parte vuote";
// "a", "b" e altri 7
constexpr std::string_view kListSeparator = ", ";
// One left over needs its own words, since "altri 1" is not Italian.
constexpr std::string_view kOneMore = " e un altro";
constexpr std::string_view kMore = " e altri {numero}";
// "riga 2: più di 200 byte; riga 5: il testo non è UTF-8 e altre 3 righe"
constexpr std::string_view kLineSeparator = "; ";
// Lines need words apart from those for texts because "riga" is feminine: "altra" and "altre"
// where a text takes "altro" and "altri".
constexpr std::string_view kOneMoreLine = " e un'altra riga";
constexpr std::string_view kMoreLines = " e altre {numero} righe";
// clang-format on

constexpr auto kNumberWords = std::to_array<std::string_view>(
    {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci"});
// The number of clans is used as an index into the words, so it must be below their count: eleven
// words, from zero to ten, serve up to ten clans. One clan more stops the build here instead of
// reading past the end.
static_assert(kOfferedClans.size() < kNumberWords.size());

// Quoting goes through this one function, so a text looks the same alone, in a list or as a file's
// name before a sentence.
std::string quoted(std::string_view text)
{
    return text::quotedForMessage(text);
}

// The first row that fits wins, so a row that leaves setting or source empty must come after any
// narrower row of its kind, or it would hide it. CodePartWithoutText with Generation and Text
// passes over three rows, each with another setting or source, and takes the fourth, which names
// the line. The reference points into the constant table and stays valid.
const Row& rowFor(const Problem& problem)
{
    const auto found = std::find_if(kProblems.begin(), kProblems.end(), [&](const Row& row) {
        // The test for an empty optional must come before the * that reads it, since reading an
        // empty one is undefined.
        return row.kind == problem.kind && (!row.setting || *row.setting == problem.setting) &&
               (!row.source || *row.source == problem.source);
    });
    return *found;  // every kind has its rows: the table test reads each one
}

// Runs for every problem, because sentenceFor works out all the facts before it fills the words.
// For a kind whose words have no {motivo} the result is simply not used.
std::string reasonOf(const Problem& problem)
{
    // A code that does not read has its reason in the fault, not in a system error; this call goes
    // to the overload for CodeFault.
    if (problem.kind == Kind::BadCode)
        return sentenceFor(problem.fault);
    return systemErrorText(problem.error);
}

// Takes each limit from the constant that sets it, so a changed limit changes its sentence too.
std::string limitOf(Kind kind)
{
    switch (kind) {
    case Kind::BadCount: return std::to_string(kMaxCount);
    case Kind::BadFrom: return std::to_string(kMaxFrom);
    // The sentence speaks of MiB while the constant is in bytes; a shift by 20 divides by
    // 1,048,576, so 16,777,216 bytes would read as 16. A limit that is not a whole number of MiB
    // would be shown rounded down.
    case Kind::NamesTooLarge: return std::to_string(kMaxNamesBytes >> 20);
    case Kind::NameTooLong: return std::to_string(kMaxNameBytes);
    // The other kinds have no {limite} in their words, so the empty text appears nowhere.
    default: return {};
    }
}

// Joins the sentences of the problems in problem.lines and then tells how many more there are,
// problem.count being the number of all of them. Each line's sentence comes from sentenceFor,
// which calls this function again for that line; the recursion ends at a problem whose own lines
// are empty.
std::string linesOf(const Problem& problem)
{
    std::string text;
    for (const Problem& line : problem.lines)
        text += std::string(text.empty() ? "" : kLineSeparator) + sentenceFor(line);
    // With a count of 5 and two lines held, 3 are left: " e altre 3 righe". The size is cast so
    // that the difference is signed: a count below the lines held gives a negative number, which
    // adds nothing.
    const long more = problem.count - static_cast<long>(problem.lines.size());
    if (more == 1)
        text += kOneMoreLine;
    else if (more > 1)
        text += filled(kMoreLines, {{"numero", std::to_string(more)}});
    return text;
}

// Puts the named texts in quotes, with a comma between them, and counts the rest: two named of
// three in all give "a", "b" e un altro. When all are named nothing follows the last.
std::string listed(const DistinctTexts& texts)
{
    std::string list;
    for (const std::string_view text : texts.named)
        list += std::string(list.empty() ? "" : kListSeparator) + quoted(text);
    // The subtraction is unsigned, so it relies on texts.count including the named texts.
    if (const std::size_t more = texts.count - texts.named.size(); more == 1)
        list += kOneMore;
    else if (more > 1)
        list += filled(kMore, {{"numero", std::to_string(more)}});
    return list;
}

}  // namespace

// Joins the texts as a choice, without quotes: two give "a4 o letter", three give "x, y o z", and
// none gives an empty text.
std::string alternatives(std::span<const std::string_view> texts)
{
    std::string text;
    // The test for the first place comes before the one for the last, because a single text is
    // both and must have no " o " before it.
    for (std::size_t i = 0; i < texts.size(); ++i)
        text += std::string(i == 0                  ? ""
                            : i + 1 == texts.size() ? " o "
                                                    : ", ") +
                std::string(texts[i]);
    return text;
}

// Copies the words from left to right and puts each fact in place of its name in braces. For
// "{testo}: {frase}" the first round finds the braces at 0 and 6, adds the fact for testo and
// leaves ": {frase}"; the second adds the colon and space, then the fact for frase.
std::string filled(std::string_view words, Facts facts)
{
    std::string text;
    while (!words.empty()) {
        const std::size_t open = words.find('{');
        // Without a brace, open is npos and substr takes all that is left, so the last stretch is
        // added before the loop ends.
        text += words.substr(0, open);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = words.find('}', open);
        // Words that a translator left with an unclosed brace show it as it stands.
        if (close == std::string_view::npos) {
            // What comes before the brace is already in the text, so only the part from the brace
            // on is added.
            text += words.substr(open);
            break;
        }
        const std::string_view name = words.substr(open + 1, close - open - 1);
        const auto fact = std::find_if(facts.begin(), facts.end(),
                                       [&](const auto& fact) { return fact.first == name; });
        // A name without a fact leaves nothing in the text, not even its braces.
        if (fact != facts.end())
            text += fact->second;
        // Only the words are searched for braces, never a fact just added: a file called
        // "{motivo}" keeps its name in the message. Each round that gets here drops at least the
        // two braces, so the loop ends.
        words.remove_prefix(close + 1);
    }
    return text;
}

// Every fact is worked out for every problem and the row's words take the ones they name. A fact
// added here is then open to all the rows, but its function must cope with any kind of problem.
std::string sentenceFor(const Problem& problem)
{
    // The text is put in quotes and the code is not.
    return filled(rowFor(problem).words, {{"testo", quoted(problem.text)},
                                          {"codice", problem.code},
                                          {"riga", std::to_string(problem.line)},
                                          {"limite", limitOf(problem.kind)},
                                          {"motivo", reasonOf(problem)},
                                          {"righe", linesOf(problem)}});
}

// Looks for the kind among the output problems first, then among the others. The two tables read
// the same texts differently: for output the first is the file's name, set before the sentence,
// while the others name it within their words.
std::string sentenceFor(const CommandProblem& problem)
{
    const auto& texts = problem.texts;
    // A text that the problem does not carry reads as empty, so a kind with one text or none can
    // still have all its facts built below.
    const auto text = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    std::string all;
    for (const std::string& one : texts)
        all += std::string(all.empty() ? "" : kListSeparator) + quoted(one);
    const auto ofKind = [&](const auto& row) { return row.first == problem.kind; };
    // A kind must stand in one of the two tables only: with a row in both, the one for output
    // would win.
    if (const auto output = std::find_if(kOutputProblems.begin(), kOutputProblems.end(), ofKind);
        output != kOutputProblems.end()) {
        const std::string sentence = filled(output->second, {{"motivo", text(1)}});
        // With a file the result is like "carte.pdf": il PDF non si può completare; with an empty
        // first text the sentence stands alone, without quotes or colon.
        return text(0).empty()
                   ? sentence
                   : filled(kAboutFile, {{"testo", quoted(text(0))}, {"frase", sentence}});
    }
    const auto found = std::find_if(kCommandProblems.begin(), kCommandProblems.end(), ofKind);
    // Two unknown options, --x and --y, give the plural: opzioni sconosciute: "--x", "--y". A
    // single one keeps the words of its row.
    const std::string_view words = problem.kind == Command::UnknownOptions && texts.size() > 1
                                       ? kUnknownOptions
                                       : found->second;
    // {frase} goes in without quotes because CodeWarning's text is itself a sentence, set after
    // "attenzione: ".
    return filled(words, {{"testo", quoted(text(0))},
                          {"testi", all},
                          {"opzione", text(0)},
                          {"nome", text(0)},
                          {"elenco", text(1)},
                          {"motivo", text(1)},
                          {"frase", text(0)}});
}

// Also gives reasonOf its text for a BadCode problem, so it must read well after a colon.
std::string sentenceFor(const codes::CodeFault& fault)
{
    const auto found = std::find_if(kFaults.begin(), kFaults.end(),
                                    [&](const auto& row) { return row.first == fault.kind; });
    // {numero} serves two rows: the length that was met for WrongLength, and the value of the
    // generation part for UnusedGeneration. {lunghezza} is one more than {cifre} for the check
    // symbol, so both follow kCodeDigits if it changes.
    return filled(found->second, {{"carattere", quoted(fault.character)},
                                  {"numero", std::to_string(fault.number)},
                                  {"lunghezza", std::to_string(codes::kCodeDigits + 1)},
                                  {"cifre", std::to_string(codes::kCodeDigits)}});
}

// Builds one note from up to two parts, the clans and then the generations, each left out when its
// count is zero. It expects at least one of them: with none, the opening would run straight into
// the ending.
std::string sentenceFor(const UnofferedNote& note)
{
    // The static_assert above keeps this index within the words.
    const std::string sevenClans(kNumberWords[kOfferedClans.size()]);
    std::string text(kNoteStart);
    if (note.clans.count > 0)
        text += filled(note.clans.count == 1 ? kOneClan : kClans,
                       {{"testi", listed(note.clans)}, {"clan", sevenClans}});
    // The joining word belongs only between two parts, so both must be there.
    if (note.clans.count > 0 && note.generations.count > 0)
        text += kNoteAnd;
    // The count takes in the texts that listed() only numbers, so one named text with others
    // behind it still gets the plural.
    if (note.generations.count > 0)
        text += filled(note.generations.count == 1 ? kOneGeneration : kGenerations,
                       {{"testi", listed(note.generations)},
                        {"prima", std::string(kOfferedGenerations.front())},
                        {"ultima", std::string(kOfferedGenerations.back())}});
    text += note.oneSheet ? kOneSheetEnd : kSheetsEnd;
    return text;
}

}  // namespace crepomante::roll::italian
