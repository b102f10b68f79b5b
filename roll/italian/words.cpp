// What the roller and the page say alike, in Italian. Every sentence is whole, with its facts as
// {names}: a translation writes this table again and nothing else. Numbers and lists come from
// the constants they describe.
#include "roll/words.h"

#include <array>
#include <cerrno>

namespace crepomante::roll::italian {
namespace {

using Kind = Problem::Kind;
using Fault = codes::CodeFault::Kind;

// clang-format off
constexpr auto kProblems = std::to_array<ProblemRow>({
    {Kind::BadCode, {}, CodeSource::Typed, "codice non valido: {text}: {reason}"},
    {Kind::BadCode, {}, CodeSource::Text, "riga {line}: codice non valido: {text}: {reason}"},
    {Kind::CodePartTextOffered, Setting::Clan, {},
     "il codice {code} ha il suo clan fuori elenco, ma {text} è nell'elenco"},
    {Kind::CodePartTextOffered, Setting::Generation, {},
     "il codice {code} ha la sua generazione fuori elenco, ma {text} è nell'elenco"},
    {Kind::CodeTextUnreadable, {}, {}, "{reason}"},
    {Kind::CodeTextReadFailedAtStart, {}, {}, "lettura non riuscita: {reason}"},
    {Kind::CodeTextReadFailed, {}, {}, "lettura non riuscita dopo la riga {line}: {reason}"},
    {Kind::NoCodeInText, {}, {}, "nel testo non c'è nessun codice"},
    {Kind::UncheckedCode, {}, CodeSource::Typed,
     "il codice {text} non ha il simbolo di controllo: un errore di battitura non si vedrebbe"},
    {Kind::UncheckedCode, {}, CodeSource::Text,
     "riga {line}: il codice {text} non ha il simbolo di controllo: un errore di battitura non "
     "si vedrebbe"},
    {Kind::NamesUnreadable, {}, {}, "{reason}"},
    {Kind::NamesTooLarge, {}, {}, "il file supera i {limit} MiB"},
    {Kind::NameTooLong, {}, {}, "riga {line}: più di {limit} byte"},
    {Kind::NameNotUtf8, {}, {}, "riga {line}: il testo non è UTF-8"},
    {Kind::FaultyNameLines, {}, {}, "{lines}"},
    {Kind::NoNames, {}, {}, "nessun nome nel file"},
});

// Each text is a clause without a capital or a full stop, so that it reads on after a colon, as at
// {reason} in the BadCode rows above. The names in braces are the link to the facts, so a
// translation may move them within a sentence but must keep their spelling. {number} differs by
// row: in WrongLength it is the length that was found, against the {length} and {digits} that are
// right; in UnusedGeneration it is the code's generation part. to_array counts the rows itself, so
// one can be added without touching a size.
constexpr auto kFaults = std::to_array<std::pair<Fault, std::string_view>>({
    {Fault::ForeignCharacter, "{character} non è un carattere dei codici"},
    {Fault::FirstAboveF, "il primo carattere va da 0 a F"},
    {Fault::CheckSymbolInside,
     "{character} può essere solo il simbolo di controllo, l'ultimo carattere"},
    {Fault::SymbolLeftOut,
     "errore di battitura: manca un carattere prima del simbolo di controllo"},
    {Fault::WrongLength,
     "un codice ha {length} caratteri ({digits} senza il simbolo di controllo), trattini e "
     "spazi a parte, non {number}"},
    {Fault::CheckMismatch, "errore di battitura: il simbolo di controllo non corrisponde"},
    {Fault::UnusedGeneration,
     "la parte della generazione, {number}, non corrisponde a nessuna generazione"},
});

// The failures that opening, reading, writing, syncing and renaming a file can meet.
constexpr auto kSystemErrors = std::to_array<std::pair<int, std::string_view>>({
    {ENOENT, "il file o la cartella non esiste"},
    {EACCES, "permesso negato"},
    {EPERM, "operazione non permessa"},
    {ENOSPC, "spazio esaurito sul disco"},
    {EDQUOT, "quota del disco esaurita"},
    {EFBIG, "file troppo grande"},
    {EIO, "errore di lettura o scrittura del dispositivo"},
    {EISDIR, "è una cartella"},
    {ENOTDIR, "una parte del percorso non è una cartella"},
    {EROFS, "il file system è di sola lettura"},
    {ENAMETOOLONG, "nome del file troppo lungo"},
    {ELOOP, "troppi collegamenti simbolici"},
    {EMFILE, "troppi file aperti"},
    {ENFILE, "troppi file aperti nel sistema"},
    {EEXIST, "il file esiste già"},
    {ETXTBSY, "il file è un programma in esecuzione"},
    {EBUSY, "dispositivo o risorsa occupata"},
    {ENXIO, "dispositivo o indirizzo inesistente"},
    {ENODEV, "dispositivo inesistente"},
    {EINVAL, "argomento non valido"},
    {ENOMEM, "memoria esaurita"},
    {EPIPE, "il lettore ha chiuso il collegamento"},
    {EAGAIN, "risorsa momentaneamente non disponibile"},
    {EBADF, "descrittore di file non valido"},
    {ESTALE, "il file remoto non è più valido"},
    {EXDEV, "collegamento tra file system diversi"},
    {EOPNOTSUPP, "operazione non supportata"},
});

// The position is the number: entry 0 is "zero" and entry 3 is "tre", so a word put in or taken
// out shifts the meaning of those after it. The eleven entries end at 10; a larger number has no
// word here, and 11 would already be past the end.
constexpr auto kNumberWords = std::to_array<std::string_view>(
    {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "dieci"});

// Where two texts stand together, the first is for one and the second for more. With five faulty
// lines named, a sixth calls for " e un'altra riga", and seven in all for " e altre {number}
// righe" with 2. Texts and lines have separate pairs because Italian gives them different genders.
// The joining pieces carry their own spaces and punctuation, so whoever puts them together adds
// none. Designated initializers must follow the order in which SharedWords declares its members.
// The tables named here have to stand above, as a constexpr object needs them complete.
constexpr SharedWords kWords{
    .problems = kProblems,
    .faults = kFaults,
    .systemErrors = kSystemErrors,
    .unknownSystemError = "errore di sistema {number}",
    .noteStart = "attenzione: ",
    .clans = {"{texts} non è uno dei {clans} clan", "{texts} non sono tra i {clans} clan"},
    .generations = {"la generazione {texts} non è tra quelle da {first} a {last}",
                    "le generazioni {texts} non sono tra quelle da {first} a {last}"},
    .noteAnd = " e ",
    .sheetsEnd = {"; la scheda può restare in parte vuota",
                  "; le schede possono restare in parte vuote"},
    .numberWords = kNumberWords,
    // "a", "b" e altri 7
    .listSeparator = ", ",
    .moreTexts = {" e un altro", " e altri {number}"},
    // "riga 2: più di 200 byte; riga 5: il testo non è UTF-8 e altre 3 righe"
    .lineSeparator = "; ",
    .moreLines = {" e un'altra riga", " e altre {number} righe"},
    .lastAlternative = " o ",
};
// clang-format on

}  // namespace

// Gives the one table by reference, without a copy. It is a constant of static storage, so the
// reference stays good for the whole run and may be kept.
const SharedWords& words()
{
    return kWords;
}

}  // namespace crepomante::roll::italian
