// What only the page says, in Italian: its fields where the roller names its options. Every
// sentence is whole, with its facts as {names}: a translation writes this table again.
#include "web/page_words.h"

#include <array>

namespace crepomante::web::italian {
namespace {

using Kind = roll::Problem::Kind;
using roll::CodeSource;
using roll::Setting;

// clang-format off
constexpr auto kProblems = std::to_array<roll::ProblemRow>({
    {Kind::MissingSetting, Setting::Clan, {},
     "manca il clan: scrivine uno, più d'uno separati da virgole, o tutti"},
    {Kind::MissingSetting, Setting::Generation, {},
     "manca la generazione: scrivine una, più d'una separate da virgole, un intervallo o tutte"},
    {Kind::BadCount, {}, {}, "Quanti vuole un numero intero da 1 a {limit}, non {text}"},
    {Kind::BadFrom, {}, {}, "la serata riprende da un personaggio da 1 a {limit}, non {text}"},
    {Kind::CodePartWithoutText, Setting::Clan, CodeSource::Typed,
     "il codice {code} ha il suo clan fuori elenco: scrivi il suo testo in Clan"},
    {Kind::CodePartWithoutText, Setting::Generation, CodeSource::Typed,
     "il codice {code} ha la sua generazione fuori elenco: scrivi il suo testo in Generazione"},
    {Kind::CodePartWithoutText, Setting::Clan, CodeSource::Text,
     "riga {line}: il codice {code} ha il suo clan fuori elenco: scrivi il suo testo in Clan"},
    {Kind::CodePartWithoutText, Setting::Generation, CodeSource::Text,
     "riga {line}: il codice {code} ha la sua generazione fuori elenco: scrivi il suo testo in "
     "Generazione"},
    // The page asks for codes and for a crowd apart, so it meets these only if that changes.
    {Kind::CodesWithCodeText, {}, {}, "Codice e Note non vanno insieme"},
    {Kind::CodesWithBatchSetting, Setting::Count, {}, "un codice non vuole Quanti"},
    {Kind::CodesWithBatchSetting, Setting::Seed, {}, "un codice non vuole Seme"},
    {Kind::CodesWithBatchSetting, Setting::From, {}, "un codice non riprende la serata"},
    {Kind::CodesWithManyTexts, Setting::Clan, {}, "accanto ai codici, Clan vuole un testo solo"},
    {Kind::CodesWithManyTexts, Setting::Generation, {},
     "accanto ai codici, Generazione vuole un testo solo"},
    {Kind::TextBesideCompleteCode, Setting::Clan, {},
     "Clan accanto al codice {code}, che porta già il suo clan"},
    {Kind::TextBesideCompleteCode, Setting::Generation, {},
     "Generazione accanto al codice {code}, che porta già la sua generazione"},
    {Kind::CodeTextTextOffered, Setting::Clan, {},
     "Clan accanto alle note vale per i codici con il clan fuori elenco, ma {text} è "
     "nell'elenco"},
    {Kind::CodeTextTextOffered, Setting::Generation, {},
     "Generazione accanto alle note vale per i codici con la generazione fuori elenco, ma "
     "{text} è nell'elenco"},
    {Kind::CodeTextIsPdf, {}, {},
     "è un PDF: i codici si leggono dal suo testo, copiato nelle note"},
});

// Reasons such as notesTooLarge start in lower case because they land after a colon: "Dalle note:
// il testo supera i 16 MiB". The article "i" before {limit} suits 16, but 8 or 11 would need
// "gli", so a new limit means reading the sentence again. names and noNamesFile each carry their
// own "Nomi", as page_entry.cpp shows them with nothing in front. The designated initializers must
// keep the order in which PageWords declares its fields, so a field moved there has to move here
// and in the English table.
constexpr PageWords kWords{
    .problems = kProblems,
    .noCode = "manca il codice: scrivine uno, o più d'uno separati da virgole",
    .unknownForm = "formato sconosciuto: {text} ({list})",
    .fromNotes = "Dalle note: {reason}",
    .fromNotesWarning = "Dalle note, attenzione: {reason}",
    .notesTooLarge = "il testo supera i {limit} MiB",
    .names = "Nomi {text}: {reason}",
    .noNamesFile = "Nomi: scegli il file dei nomi",
    .tooManyCodes = "la pagina rifà al più {limit} codici per volta: rifatti i primi {limit}, gli altri "
                    "restano fuori",
};
// clang-format on

}  // namespace

// The words for the language the page starts in: Page::language is Italian at first, and
// crepomante_use_language goes back to it for every number but 1. A sentence added to PageWords
// has to be written both here and in the English table, since leaving a designated field out need
// not stop the build.
const PageWords& pageWords()
{
    // The table is const and filled() gives its result apart, so the {names} are still in place
    // the next time a sentence is used.
    return kWords;
}

}  // namespace crepomante::web::italian
