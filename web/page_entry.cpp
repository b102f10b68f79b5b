// The page's entry: what its script calls, over the roller's rules (codes/, forms/ and, for now,
// web/interim_roll.h). The script writes each input's UTF-8 bytes into a slot, calls one roll,
// and reads the results back; every sentence the page shows about a refused roll comes from here,
// in the roller's words.
#include "web/interim_roll.h"

#include "codes/character_code.h"
#include "codes/persona_roll.h"
#include "codes/seed_mixing.h"
#include "codes/seeded_roll.h"
#include "forms/sheet_csv.h"
#include "forms/sheet_json.h"
#include "forms/sheet_markdown.h"
#include "forms/sheet_text.h"
#include "forms/written_form.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "text/blanks.h"
#include "text/message_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define PAGE_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define PAGE_EXPORT extern "C"
#endif

using namespace crepomante;

namespace {

// The inputs, as the script numbers them.
enum Slot {
    kClan,
    kGeneration,
    kCount,
    kSeed,
    kCodes,
    kNotes,
    kNamesFile,
    kNamesFileName,
    kFormat,
    kSlots
};

// The results, as the script numbers them: the form's text, every character as a JSON line (for
// the cards), what stopped a roll, the note about texts that are not offered, and which of the
// Clan ("c") and Generazione ("g") texts codes took for their parts of any other text.
enum Part { kOutput, kCards, kProblem, kNote, kUsed, kParts };

// The forms the page offers, as --format names them.
struct Form {
    std::string_view name;
    std::unique_ptr<forms::WrittenForm> (*make)();
};
constexpr std::array<Form, 4> kForms = {{
    {"text", &forms::makeForm<forms::SheetTextWriter>},
    {"json", &forms::makeForm<forms::SheetJsonWriter>},
    {"csv", &forms::makeForm<forms::SheetCsvWriter>},
    {"markdown", &forms::makeForm<forms::SheetMarkdownWriter>},
}};

enum class Names { BuiltIn, File, None };

struct Page {
    std::array<std::string, kSlots> slots;
    std::array<std::string, kParts> parts;
    Names names = Names::BuiltIn;
    std::vector<std::string> fullNames;  // the names file's, when it read
    std::string namesProblem;            // why it did not, when it did not
};

Page& page()
{
    static Page the;
    return the;
}

std::string_view slot(Slot which)
{
    return page().slots[which];
}

int refuse(std::string problem)
{
    page().parts[kProblem] = std::move(problem);
    return 1;
}

// One character to roll: its texts and its code.
struct Planned {
    std::string clan;
    std::string generation;
    codes::CharacterCode code;
};

// Rolls the characters into the chosen form and, when asked, into JSON lines for the cards; the
// note tells of the texts among clans and generations that are not offered, and a run of codes
// tells which field's text its codes took. The parts of an earlier roll are kept until this one
// is known to go ahead.
int rollAll(const std::vector<Planned>& planned, bool withCards,
            const std::vector<std::string>& clans, const std::vector<std::string>& generations,
            bool oneSheet, bool codes)
{
    Page& p = page();
    const auto form = std::find_if(kForms.begin(), kForms.end(),
                                   [](const Form& f) { return f.name == slot(kFormat); });
    if (form == kForms.end())
        return refuse("formato sconosciuto: " + text::quotedForMessage(slot(kFormat)) +
                      " (text, json, csv o markdown)");
    if (p.names == Names::File && !p.namesProblem.empty())
        return refuse(p.namesProblem);
    const std::optional<std::string> note = web::interim::unofferedSettingsNote(clans, generations,
                                                                                oneSheet);
    p.parts = {};
    p.parts[kNote] = note.value_or("");
    if (codes)
        p.parts[kUsed] = std::string(clans.empty() ? "" : "c") + (generations.empty() ? "" : "g");

    const codes::NameSource names{p.names == Names::File   ? codes::NameSource::Kind::FullNames
                                  : p.names == Names::None ? codes::NameSource::Kind::None
                                                           : codes::NameSource::Kind::BuiltIn,
                                  p.fullNames};
    const std::unique_ptr<forms::WrittenForm> writer = form->make();
    forms::SheetJsonWriter cards;
    std::string& output = p.parts[kOutput];
    output += writer->header();
    NpcPersona persona;
    for (const Planned& character : planned) {
        const CharacterSheet sheet =
            codes::rollSeededCharacter(character.clan, character.generation, character.code.seed);
        codes::rollPersonaInto(character.code.seed, names, persona);
        const codes::GroupedCode code = codes::groupedCode(character.code);
        output += writer->write(sheet, persona, codes::textOf(code));
        if (withCards)
            p.parts[kCards] += cards.write(sheet, persona, codes::textOf(code));
    }
    return 0;
}

std::optional<long> countFrom(std::string_view text, long most)
{
    long count = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    if (error != std::errc() || stop != end || count < 1 || count > most)
        return std::nullopt;
    return count;
}

// The one text that a code's part of "any other text" takes: the field's, when it stands for one
// value that is not offered itself. Nothing, with the roller's sentence, otherwise.
std::optional<std::string> textForCode(const codes::CharacterCode& code, bool clan,
                                       const std::string& where, std::string& problem)
{
    const std::string_view field = clan ? slot(kClan) : slot(kGeneration);
    const std::vector<std::string> values = clan ? web::interim::clanValues(field)
                                                 : web::interim::generationValues(field);
    const std::string what = clan ? "il suo clan" : "la sua generazione";
    const std::string named(codes::textOf(codes::groupedCode(code)));
    if (field.empty()) {
        problem = where + "il codice " + named + " ha " + what + " fuori elenco: manca " +
                  (clan ? "il Clan" : "la Generazione") + " con il suo testo";
        return std::nullopt;
    }
    const bool offered = clan ? codes::clanPartOf(values.front()) != codes::kUnofferedClan
                              : codes::generationPartOf(values.front()) !=
                                    codes::kUnofferedGeneration;
    if (values.size() > 1 || offered) {
        problem = where + "il codice " + named + " ha " + what + " fuori elenco, ma " +
                  text::quotedForMessage(field) + " è nell'elenco";
        return std::nullopt;
    }
    return values.front();
}

// The codes as characters, their parts' texts filled in; the problem names a code's line when
// line numbers are given.
std::optional<std::vector<Planned>> planCodes(const std::vector<codes::CharacterCode>& found,
                                              const std::vector<long>& lines,
                                              std::vector<std::string>& clans,
                                              std::vector<std::string>& generations,
                                              std::string& problem)
{
    std::vector<Planned> planned;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const codes::CharacterCode& code = found[i];
        const std::string where = lines.empty() ? "" : "riga " + std::to_string(lines[i]) + ": ";
        Planned character{std::string(), std::string(), code};
        if (code.clan == codes::kUnofferedClan) {
            const std::optional<std::string> text = textForCode(code, true, where, problem);
            if (!text)
                return std::nullopt;
            character.clan = *text;
            clans.push_back(*text);
        } else {
            character.clan = codes::offeredClan(code.clan);
        }
        if (code.generation == codes::kUnofferedGeneration) {
            const std::optional<std::string> text = textForCode(code, false, where, problem);
            if (!text)
                return std::nullopt;
            character.generation = *text;
            generations.push_back(*text);
        } else {
            character.generation = codes::offeredGeneration(code.generation);
        }
        planned.push_back(std::move(character));
    }
    return planned;
}

}  // namespace

// The room for one input of size bytes, which the script then fills.
PAGE_EXPORT char* crepomante_slot(int which, std::size_t size)
{
    std::string& text = page().slots.at(static_cast<std::size_t>(which));
    text.resize(size);
    return text.data();
}

PAGE_EXPORT const char* crepomante_result(int part)
{
    return page().parts.at(static_cast<std::size_t>(part)).data();
}

PAGE_EXPORT std::size_t crepomante_result_size(int part)
{
    return page().parts.at(static_cast<std::size_t>(part)).size();
}

// "Nomi": 0 the program's own, 1 the names file in its slot (its name in another), 2 none. 1 when
// the file does not read; every later roll is then refused with the same sentence, until another
// choice.
PAGE_EXPORT int crepomante_use_names(int kind)
{
    Page& p = page();
    p.names = kind == 1 ? Names::File : kind == 2 ? Names::None : Names::BuiltIn;
    p.fullNames.clear();
    p.namesProblem.clear();
    if (p.names != Names::File)
        return 0;
    std::string problem;
    std::optional<std::vector<std::string>> names =
        web::interim::readNames(slot(kNamesFile), problem);
    p.slots[kNamesFile].clear();
    p.slots[kNamesFile].shrink_to_fit();
    if (!names) {
        p.namesProblem = "Nomi " + text::quotedForMessage(slot(kNamesFileName)) + ": " + problem;
        return refuse(p.namesProblem);
    }
    p.fullNames = std::move(*names);
    return 0;
}

// A names file (0) or a notes text (1) too large to be read at all, as the page tells it.
PAGE_EXPORT int crepomante_refuse_too_large(int what)
{
    Page& p = page();
    if (what == 0) {
        p.names = Names::File;
        p.fullNames.clear();
        p.namesProblem =
            "Nomi " + text::quotedForMessage(slot(kNamesFileName)) + ": il file supera i 16 MiB";
        return refuse(p.namesProblem);
    }
    return refuse("Dalle note: il testo supera i 16 MiB");
}

// "Tira": a crowd of up to most characters from the Clan, Generazione, Quanti and Seme slots (a
// seed text always: the script draws one when the field is empty). 0 rolled, 1 refused.
PAGE_EXPORT int crepomante_roll_batch(long most, int withCards)
{
    if (slot(kClan).empty())
        return refuse("manca il clan: scrivine uno, un elenco o tutti");
    if (slot(kGeneration).empty())
        return refuse("manca la generazione: scrivine una, un elenco, un intervallo o tutte");
    const std::optional<long> count = countFrom(slot(kCount), most);
    if (!count)
        return refuse("Quanti vuole un numero intero da 1 a " + std::to_string(most) + ", non " +
                      text::quotedForMessage(slot(kCount)));
    const std::vector<std::string> clans = web::interim::clanValues(slot(kClan));
    const std::vector<std::string> generations = web::interim::generationValues(slot(kGeneration));
    const std::uint64_t batchSeed = codes::batchSeedOf(slot(kSeed));
    std::vector<Planned> planned;
    planned.reserve(static_cast<std::size_t>(*count));
    for (long k = 0; k < *count; ++k) {
        const web::interim::PlannedCharacter character = web::interim::batchCharacter(
            batchSeed, static_cast<std::uint64_t>(k), clans, generations);
        planned.push_back({std::string(character.clanText), std::string(character.generationText),
                           character.code});
    }
    return rollAll(planned, withCards != 0, clans, generations, *count == 1, false);
}

// "Rifai": the codes typed in the Codice slot, apart at commas, semicolons and line ends; each
// read as --code reads it (any case, blanks, hyphens and dashes skipped).
PAGE_EXPORT int crepomante_roll_codes(int withCards)
{
    std::vector<codes::CharacterCode> found;
    std::string_view rest = slot(kCodes);
    while (!rest.empty() || found.empty()) {
        const std::size_t end = std::min(rest.find_first_of(",;\r\n"), rest.size());
        const std::string_view part = text::trimmedBlanks(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (part.empty()) {
            if (rest.empty() && found.empty())
                return refuse("manca il codice: scrivine uno, o più d'uno separati da virgole");
            continue;
        }
        std::string why;
        const std::optional<codes::CharacterCode> code = codes::readCode(part, why);
        if (!code)
            return refuse("codice non valido: " + text::quotedForMessage(part) + ": " + why);
        found.push_back(*code);
    }
    std::vector<std::string> clans;
    std::vector<std::string> generations;
    std::string problem;
    const std::optional<std::vector<Planned>> planned =
        planCodes(found, {}, clans, generations, problem);
    if (!planned)
        return refuse(problem);
    return rollAll(*planned, withCards != 0, clans, generations, found.size() == 1, true);
}

// "Dalle note": every code that the Note slot holds, as --codes finds them.
PAGE_EXPORT int crepomante_roll_notes(int withCards)
{
    std::string problem;
    const std::optional<std::vector<web::interim::FoundCode>> found =
        web::interim::codesOfText(slot(kNotes), problem);
    if (!found)
        return refuse("Dalle note: " + problem);
    std::vector<codes::CharacterCode> codesFound;
    std::vector<long> lines;
    for (const web::interim::FoundCode& code : *found) {
        codesFound.push_back(code.code);
        lines.push_back(code.line);
    }
    std::vector<std::string> clans;
    std::vector<std::string> generations;
    const std::optional<std::vector<Planned>> planned =
        planCodes(codesFound, lines, clans, generations, problem);
    if (!planned)
        return refuse("Dalle note: " + problem);
    return rollAll(*planned, withCards != 0, clans, generations, false, true);
}
