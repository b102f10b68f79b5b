// What only the roller says, in Italian: the problems that name its options, its command line's
// and its output's problems, the progress line and --help. Every sentence is whole, with its
// facts as {names}: a translation writes this table again and nothing else of cli/.
#include "cli/roller_words.h"

#include <array>

namespace crepomante::cli::italian {
namespace {

using Kind = roll::Problem::Kind;
using roll::CodeSource;
using roll::Setting;
using Command = CommandProblem::Kind;
using Form = forms::FormKind;

// clang-format off
constexpr auto kProblems = std::to_array<roll::ProblemRow>({
    {Kind::MissingSetting, Setting::Clan, {},
     "manca l'opzione --clan; per saperne di più: crepomante-roll --help"},
    {Kind::MissingSetting, Setting::Generation, {},
     "manca l'opzione --generation; per saperne di più: crepomante-roll --help"},
    {Kind::BadCount, {}, {}, "--count vuole un numero intero da 1 a {limit}, non {text}"},
    {Kind::BadFrom, {}, {}, "--from vuole un numero intero da 1 a {limit}, non {text}"},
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
     "--clan accanto al codice {code}, che porta già il suo clan"},
    {Kind::TextBesideCompleteCode, Setting::Generation, {},
     "--generation accanto al codice {code}, che porta già la sua generazione"},
    {Kind::CodePartWithoutText, Setting::Clan, CodeSource::Typed,
     "il codice {code} ha il suo clan fuori elenco: manca --clan con il suo testo"},
    {Kind::CodePartWithoutText, Setting::Generation, CodeSource::Typed,
     "il codice {code} ha la sua generazione fuori elenco: manca --generation con il suo testo"},
    {Kind::CodePartWithoutText, Setting::Clan, CodeSource::Text,
     "riga {line}: il codice {code} ha il suo clan fuori elenco: manca --clan con il suo testo"},
    {Kind::CodePartWithoutText, Setting::Generation, CodeSource::Text,
     "riga {line}: il codice {code} ha la sua generazione fuori elenco: manca --generation con "
     "il suo testo"},
    {Kind::CodeTextTextOffered, Setting::Clan, {},
     "--clan accanto a --codes vale per i codici con il clan fuori elenco, ma {text} è "
     "nell'elenco"},
    {Kind::CodeTextTextOffered, Setting::Generation, {},
     "--generation accanto a --codes vale per i codici con la generazione fuori elenco, ma "
     "{text} è nell'elenco"},
    {Kind::CodeTextIsPdf, {}, {},
     "è un PDF: i codici si leggono dal suo testo, per esempio con "
     "pdftotext FILE - | crepomante-roll --codes -"},
});

// One row for each command-line kind, keyed by the kind rather than by position, and no kind
// appears twice. std::to_array takes the size from the rows, so adding a kind to the enum without
// a row here compiles in this table without complaint. The slot names are part of the contract:
// tellOfCodeText in main.cpp passes the --codes path and then a finished sentence, which land in
// {text} and {reason}. It picks CodeTextWarning, with its "attenzione:", only for an unchecked
// code; CodeTextRefused serves both a code passed over and a text that stops the run. OutOfMemory
// takes no facts, since main builds that line before the run starts.
constexpr auto kCommands = std::to_array<std::pair<Command, std::string_view>>({
    {Command::MissingValue, "manca il valore di {option}"},
    {Command::ValueRefused, "{option} non vuole un valore"},
    {Command::UnreadableCommandLine, "riga di comando non valida: {text}"},
    {Command::StrayArgument, "argomento inatteso: {text}"},
    {Command::UnknownFormat, "formato sconosciuto: {text} ({list})"},
    {Command::UnknownPaper, "carta sconosciuta: {text} (a4 o letter)"},
    {Command::UnknownLanguage, "lingua sconosciuta: {text} (it o en)"},
    {Command::PaperWithoutCards, "--paper va solo con --format pdf"},
    {Command::OutputWithoutName, "--output vuole il nome di un file"},
    {Command::CardsToTerminal,
     "--format pdf vuole --output FILE: le schede in PDF non vanno su un terminale"},
    {Command::CodesWithoutFile, "--codes vuole il nome di un file, o - per l'entrata standard"},
    {Command::BadSourceDateEpoch,
     "SOURCE_DATE_EPOCH vuole un numero intero di secondi dal 1970, non {text}"},
    {Command::CodeTextRefused, "--codes {text}: {reason}"},
    {Command::NamesFileRefused, "--names {text}: {reason}"},
    {Command::CodeTextWarning, "attenzione: --codes {text}: {reason}"},
    {Command::CodeWarning, "attenzione: {sentence}"},
    {Command::BothFromStandardInput,
     "--names - e --codes - non possono leggere entrambi l'entrata standard"},
    {Command::CardsModuleMissing, "le schede in PDF non sono disponibili: manca {name}"},
    {Command::CardsModuleWillNotLoad,
     "le schede in PDF non sono disponibili: il modulo {name} non si carica"},
    {Command::CardsNeedWidgets, "le schede in PDF richiedono un'applicazione con i widget"},
    {Command::CardsCannotBegin, "il PDF non si può cominciare"},
    {Command::CardsCannotBeWritten, "le schede in PDF non si possono scrivere: {name}"},
    {Command::CardsWithoutDescriptors,
     "le schede in PDF non si possono disegnare: troppi file aperti"},
    {Command::CardsPlatformFailed,
     "le schede in PDF non si possono disegnare: la piattaforma di Qt non si avvia"},
    {Command::OutOfMemory, "memoria esaurita"},
});

// Same key type as kCommands but a separate table, and the two share no kind. main.cpp's
// aboutOutput hands over the output path as well as the reason, yet these sentences have no slot
// for the path: it belongs to the aboutFile template in kWords, as standard output has no name to
// give. OutputRefused is a bare {reason} because its reason arrives as a complete sentence, for
// instance from openCardDocument. PdfIncomplete is told without a reason, so it must not gain a
// {reason} slot.
constexpr auto kOutputs = std::to_array<std::pair<Command, std::string_view>>({
    {Command::WriteFailed, "scrittura non riuscita: {reason}"},
    {Command::OutputRefused, "{reason}"},
    {Command::FolderRefusesFile, "la cartella non lascia scrivere il file: {reason}"},
    {Command::PdfIncomplete, "il PDF non si può completare"},
});

// Each row holds the option's name without its dashes, the word shown for its value, and the
// description. The name is what the user types, so a translation keeps it and changes the other
// two; help and version have an empty value word because they take none. Ranges such as {limit},
// {first} and {furthest} are slots, so the numbers are not repeated here. Other facts are written
// out and must be changed by hand when the behaviour changes: the default of 1 for count and from,
// a4 and letter, it and en. The last two pairs also appear in the UnknownPaper and UnknownLanguage
// sentences of kCommands.
constexpr auto kOptions = std::to_array<OptionWords>({
    {"clan", "TESTO",
     "il clan: {clans}; maiuscole e minuscole si equivalgono; anche più d'uno, separati da "
     "virgole, o tutti"},
    {"generation", "TESTO",
     "la generazione, da {first} a {last}; anche più d'una, separate da virgole, un intervallo "
     "come 8-10, o tutte"},
    {"count", "N", "quanti personaggi, da 1 a {limit} (se manca: 1)"},
    {"seed", "TESTO", "lo stesso testo, con le stesse opzioni, ridà gli stessi personaggi"},
    {"from", "N",
     "scrive i personaggi del gruppo dall'N-esimo in poi, da 1 a {furthest}, gli stessi del "
     "gruppo intero con lo stesso --seed (se manca: 1)"},
    {"code", "CODICE",
     "rifà il personaggio di quel codice; anche più d'uno, separati da virgole, e si può "
     "ripetere; un codice senza il simbolo di controllo si legge, con un avviso"},
    {"codes", "FILE",
     "rifà i personaggi di ogni codice che il testo in FILE contiene, nell'ordine (- per "
     "l'entrata standard)"},
    {"names", "FILE",
     "i nomi da FILE, uno per riga, invece di quelli del programma; nessuno: senza nomi né "
     "tratti"},
    {"format", "FORMATO", "{forms}"},
    {"output", "FILE", "scrive in FILE invece che sull'uscita standard (- è l'uscita standard)"},
    {"paper", "CARTA", "a4 (se manca) o letter, con --format pdf"},
    {"language", "LINGUA",
     "it o en: la lingua dei messaggi, di questo aiuto e delle schede (didascalie, "
     "discipline, tratti); se manca, quella della localizzazione (LANGUAGE, LC_ALL, "
     "LC_MESSAGES, LANG), o l'italiano"},
    {"help", "", "mostra questo aiuto ed esce"},
    {"version", "", "mostra la versione ed esce"},
});

// Descriptions only: a form's name and alias come through the {name} and {alias} slots of the
// templates in kWords, so they are not repeated here. None of the texts contains a semicolon,
// which keeps the "; " of formSeparator unambiguous when the forms are listed one after another;
// commas are fine. "(se manca)" marks the default form and has to move if the default does. The
// note on Cards mirrors the check in main.cpp's run: without --output, a PDF is refused only when
// standard output is a terminal, while a pipe or a redirected file is accepted.
constexpr auto kForms = std::to_array<std::pair<Form, std::string_view>>({
    {Form::Text, "una scheda da leggere per personaggio (se manca)"},
    {Form::Json, "un oggetto JSON per riga"},
    {Form::Csv, "una riga per personaggio, sotto una d'intestazione"},
    {Form::Markdown, "una scheda in Markdown per personaggio"},
    {Form::Cards, "quattro schede per pagina (su un terminale vuole --output)"},
});

// Designated initializers must follow the order in which RollerWords declares its members, so a
// new member goes in at its declared place. unknownOptions holds the singular sentence, then the
// plural. With 3 done out of 10, progress reads "3 di 10". The summary and closing texts are
// wrapped by hand with their own line breaks, so an edit means rewrapping the paragraph. The exit
// statuses in closing repeat kWriteFailed (1) and kBadUse (2) of main.cpp: if nine codes of a text
// are written and one is passed over, rollInto returns 0 and run turns it into 2, whereas a failed
// write stays 1.
constexpr RollerWords kWords{
    .problems = kProblems,
    .commands = kCommands,
    .unknownOptions = {"opzione sconosciuta: {texts}", "opzioni sconosciute: {texts}"},
    .outputs = kOutputs,
    .aboutFile = "{text}: {sentence}",
    .progress = "{done} di {total}",
    .usage = "Uso: ",
    .summary =
        "Tira a sorte personaggi non giocanti per il gioco di ruolo dei vampiri, ognuno\n"
        "su una scheda nuova, come alla prima apertura della scheda nel programma.\n",
    .optionsHeading = "Opzioni:",
    .options = kOptions,
    .formDescriptions = kForms,
    .form = "{name}: {description}",
    .formWithAlias = "{name} (o {alias}): {description}",
    .formSeparator = "; ",
    .closing =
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
        "sono scritti.\n",
};
// clang-format on

}  // namespace

// The single way into this file's words: the tables sit in an unnamed namespace, so other files
// cannot name them and depend only on the RollerWords type. The function has a plain name inside
// the italian namespace, which leaves the same name free for use in another language's namespace.
const RollerWords& rollerWords()
{
    // kWords is constexpr at namespace scope, so it is initialized at compile time and lives until
    // the process ends. The reference therefore never dangles, needs no locking because the object
    // is const, and costs no allocation to obtain.
    return kWords;
}

}  // namespace crepomante::cli::italian
