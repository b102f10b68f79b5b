// The page's entry: what its script calls, over the roller's own rules (roll/) and forms (forms/).
// The script writes each input's UTF-8 bytes into a slot, calls one roll, and reads the results
// back. The page words what it shows from the shared words (roll/words.h), but for the few that
// name the roller's options, which it words after its own fields (web/page_words.h).
#include "codes/persona_roll.h"
#include "forms/named_forms.h"
#include "forms/sheet_json.h"
#include "forms/written_form.h"
#include "generator/character_sheet.h"
#include "generator/npc_persona.h"
#include "roll/character_run.h"
#include "roll/code_text_reader.h"
#include "roll/names_file.h"
#include "roll/roll_plan.h"
#include "roll/roll_request.h"
#include "roll/text_source.h"
#include "roll/unoffered_note.h"
#include "roll/words.h"
#include "text/message_text.h"
#include "web/page_words.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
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

// The inputs and the results are numbered here alone: the script calls each by the name beside
// it and takes their numbers from the module as it starts (crepomante_interface).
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
    kFrom,
    kSlots
};
constexpr std::array<std::string_view, kSlots> kSlotNames = {
    "clan",  "generation", "count",         "seed",   "codes",
    "notes", "namesFile",  "namesFileName", "format", "from",
};
static_assert(!kSlotNames.back().empty(), "every slot is named");

// The form's text, every character as a JSON line (for the cards), what stopped a roll, the note
// about texts that are not offered, what the roll took besides its codes ("c" the Clan text, "g"
// the Generazione text, "n" names and hooks from the notes), and what notes held that was passed
// over; and, beside what stopped a roll, the name of the slot whose field it is about, so that the
// page shows it there.
enum Part { kOutput, kCards, kProblem, kNote, kUsed, kTold, kField, kParts };
constexpr std::array<std::string_view, kParts> kPartNames = {
    "output", "cards", "problem", "note", "used", "told", "field",
};
static_assert(!kPartNames.back().empty(), "every part is named");

// A notes text is held whole by the page: no larger than a names file.
constexpr std::size_t kMaxNotesBytes = roll::kMaxNamesBytes;

using roll::filled;

text::Language language();

const web::PageWords& words()
{
    return web::pageWords(language());
}

std::string sentenceFor(const roll::Problem& problem, long most)
{
    return web::sentenceFor(problem, language(), most);
}

// The field whose input a problem is about: a setting's, the codes', the notes' or the names
// file's.
Slot fieldOf(const roll::Problem& problem)
{
    using Kind = roll::Problem::Kind;
    switch (problem.kind) {
    case Kind::BadCode: return problem.source == roll::CodeSource::Typed ? kCodes : kNotes;
    case Kind::CodeTextUnreadable:
    case Kind::CodeTextReadFailedAtStart:
    case Kind::CodeTextReadFailed:
    case Kind::NoCodeInText:
    case Kind::CodeTextIsPdf:
    case Kind::CodesWithCodeText: return kNotes;
    case Kind::UncheckedCode: return problem.source == roll::CodeSource::Typed ? kCodes : kNotes;
    case Kind::NamesUnreadable:
    case Kind::NamesTooLarge:
    case Kind::NameTooLong:
    case Kind::NameNotUtf8:
    case Kind::FaultyNameLines:
    case Kind::NoNames: return kNamesFile;
    default: break;
    }
    switch (problem.setting) {
    case roll::Setting::Clan: return kClan;
    case roll::Setting::Generation: return kGeneration;
    case roll::Setting::Count: return kCount;
    case roll::Setting::Seed: return kSeed;
    case roll::Setting::From: return kFrom;
    }
    return kClan;
}

enum class Names { BuiltIn, File, None };

std::string_view slot(Slot which);

// What is wrong with the names file, after its name; the facts go in at once, so that nothing the
// name holds is taken for a fact's place.
std::string namesSentence(const std::string& reason)
{
    return filled(words().names,
                  {{"reason", reason}, {"text", text::quotedForMessage(slot(kNamesFileName))}});
}

struct Page {
    std::array<std::string, kSlots> slots;
    std::array<std::string, kParts> parts;
    Names names = Names::BuiltIn;
    std::vector<std::string> fullNames;                 // the names file's, when it read
    std::string namesProblem;                           // why it did not, when it did not
    codes::NameSource nameSource;                       // over fullNames, made once for every roll
    text::Language language = text::Language::Italian;  // of every sentence shown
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

text::Language language()
{
    return page().language;
}

int refuse(std::string sentence, Slot field)
{
    page().parts[kProblem] = std::move(sentence);
    page().parts[kField] = kSlotNames[field];
    return 1;
}

int refuse(const roll::Problem& problem, long most = 0)
{
    return refuse(sentenceFor(problem, most), fieldOf(problem));
}

// The forms the page offers are the roller's but its cards: the page shows cards of its own.
bool offered(const forms::NamedForm& form)
{
    return !form.isCards();
}

const forms::NamedForm* chosenForm()
{
    const forms::NamedForm* form = forms::formNamed(slot(kFormat));
    return form && offered(*form) ? form : nullptr;
}

std::vector<std::string_view> offeredFormNames()
{
    std::vector<std::string_view> names;
    for (const forms::NamedForm& form : forms::namedForms())
        if (offered(form))
            names.push_back(form.name);
    return names;
}

int unknownForm()
{
    return refuse(
        filled(words().unknownForm, {{"text", text::quotedForMessage(slot(kFormat))},
                                     {"list", roll::alternatives(language(), offeredFormNames())}}),
        kFormat);
}

// What a run gives the page, kept apart until the run is known to go ahead.
struct Run {
    std::string output;
    std::string cards;
    roll::RunReport report;
    bool cutShort = false;  // codes were left past kMostRebuilt
};

// The most characters one roll of codes or notes rebuilds: their forms and cards stay a few tens
// of megabytes, where the hundreds of thousands of codes that notes within their 16 MiB can hold
// would take the module past the memory a page is given.
constexpr long kMostRebuilt = 10'000;

// The plan's characters, rolled as the roller rolls them, into the chosen form and, when asked,
// into JSON lines for the cards, both in the page's language.
bool rollPlan(roll::RollPlan& plan, const forms::NamedForm& form, bool withCards, Run& run)
{
    const std::unique_ptr<forms::WrittenForm> writer = form.makeWriter(language());
    forms::SheetJsonWriter cards(language());
    run.output += writer->header();
    long written = 0;
    run.report = roll::runCharacters(plan, page().nameSource, language(),
                                     [&](const CharacterSheet& sheet, const NpcPersona& persona,
                                         std::string_view code, const roll::PlannedCharacter&) {
                                         if (written == kMostRebuilt) {
                                             run.cutShort = true;
                                             return false;
                                         }
                                         ++written;
                                         run.output += writer->write(sheet, persona, code);
                                         if (withCards)
                                             run.cards += cards.write(sheet, persona, code);
                                         return true;
                                     });
    return !plan.problem();
}

// The request's texts with the Clan and Generazione fields' own; an empty field gives none.
roll::RequestTexts settingTexts(roll::RequestTexts texts)
{
    for (const auto& [field, given] :
         {std::pair{kClan, &texts.clans}, std::pair{kGeneration, &texts.generations}})
        if (!slot(field).empty())
            given->emplace_back(slot(field));
    return texts;
}

// A names file that did not read refuses every roll, until another choice.
int namesRefused()
{
    if (page().names == Names::File && !page().namesProblem.empty())
        return refuse(page().namesProblem, kNamesFile);
    return 0;
}

// The run's parts, shown; the note about texts that are not offered is the roller's for the same
// request (for codes, the texts they took).
int shown(Run run, const roll::RollRequest& request, bool codes, std::string told = {})
{
    std::array<std::string, kParts>& parts = page().parts;
    parts = {};
    if (const std::optional<roll::UnofferedNote> note = roll::unofferedNote(request))
        parts[kNote] = roll::sentenceFor(*note, language());
    if (codes)
        parts[kUsed] = std::string(run.report.unofferedClan ? "c" : "") +
                       (run.report.unofferedGeneration ? "g" : "") +
                       (run.report.notedNames ? "n" : "");
    parts[kOutput] = std::move(run.output);
    parts[kCards] = std::move(run.cards);
    if (run.cutShort)
        told += (told.empty() ? "" : "\n") +
                filled(words().tooManyCodes, {{"limit", std::to_string(kMostRebuilt)}});
    parts[kTold] = std::move(told);
    return 0;
}

}  // namespace

// What the script numbers by name, ending in a zero byte: three lines (the slots, the parts and
// the forms that the page offers), each of names apart by spaces in the module's order.
PAGE_EXPORT const char* crepomante_interface()
{
    static std::string text;
    if (text.empty()) {
        using Names = std::span<const std::string_view>;
        const std::vector<std::string_view> forms = offeredFormNames();
        for (const Names names : {Names(kSlotNames), Names(kPartNames), Names(forms)}) {
            for (const std::string_view name : names)
                text.append(name).append(" ");
            text.back() = '\n';
        }
        text.pop_back();
    }
    return text.c_str();
}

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
    p.nameSource = codes::NameSource(p.names == Names::None ? codes::NameSource::Kind::None
                                                            : codes::NameSource::Kind::BuiltIn);
    p.fullNames.clear();
    p.namesProblem.clear();
    if (p.names != Names::File)
        return 0;
    if (slot(kNamesFileName).empty()) {
        p.namesProblem = words().noNamesFile;
        return refuse(p.namesProblem, kNamesFile);
    }
    roll::Outcome<std::vector<std::string>> names = roll::namesOf(slot(kNamesFile));
    p.slots[kNamesFile].clear();
    p.slots[kNamesFile].shrink_to_fit();
    if (!names) {
        p.namesProblem = namesSentence(sentenceFor(names.problem(), 0));
        return refuse(p.namesProblem, kNamesFile);
    }
    p.fullNames = std::move(*names);
    p.nameSource = codes::NameSource(codes::NameSource::Kind::FullNames, p.fullNames);
    return 0;
}

// The language of every sentence the page shows from now on: 0 Italian, 1 English.
PAGE_EXPORT void crepomante_use_language(int which)
{
    page().language = which == 1 ? text::Language::English : text::Language::Italian;
}

// A names file (0) or a notes text (1) too large to be read at all, as the page tells it.
PAGE_EXPORT int crepomante_refuse_too_large(int what)
{
    Page& p = page();
    if (what == 0) {
        p.names = Names::File;
        p.nameSource = codes::NameSource(codes::NameSource::Kind::BuiltIn);
        p.fullNames.clear();
        p.namesProblem = namesSentence(
            sentenceFor(roll::Problem{.kind = roll::Problem::Kind::NamesTooLarge}, 0));
        return refuse(p.namesProblem, kNamesFile);
    }
    return refuse(filled(words().fromNotes,
                         {{"reason", filled(words().notesTooLarge,
                                            {{"limit", std::to_string(kMaxNotesBytes >> 20)}})}}),
                  kNotes);
}

// "Tira": a crowd of up to most characters from the Clan, Generazione, Quanti and Seme slots (a
// seed text always: the script draws one when the field is empty), from the character of the
// evening that the From slot gives (the first when it is empty): "Tira ancora", "Cambia" and
// "Aggiungi" take the next characters of the same seed, as crepomante-roll --from does. 0 rolled,
// 1 refused.
PAGE_EXPORT int crepomante_roll_batch(long most, int withCards)
{
    const forms::NamedForm* form = chosenForm();
    if (!form)
        return unknownForm();
    if (const int refused = namesRefused())
        return refused;
    roll::RequestTexts texts = settingTexts({});
    texts.count = slot(kCount);
    texts.seed = slot(kSeed);
    if (!slot(kFrom).empty())
        texts.from = slot(kFrom);
    roll::Outcome<roll::RollRequest> request = roll::readRequest(texts);
    if (!request)
        return refuse(request.problem(), most);
    if (*roll::characterCount(*request) > most) {
        return refuse(roll::Problem{.kind = roll::Problem::Kind::BadCount,
                                    .setting = roll::Setting::Count,
                                    .text = std::string(slot(kCount))},
                      most);
    }
    roll::RollPlan plan(*request, *std::get<roll::Batch>(*request).seed, page().nameSource);
    Run run;
    rollPlan(plan, *form, withCards != 0, run);
    return shown(std::move(run), *request, false);
}

// "Rifai": the codes typed in the Codice slot, apart at commas, semicolons and line ends; each
// read as --code reads it (any case, blanks, hyphens and dashes skipped). A code whose clan or
// generation is any other text takes the Clan or Generazione text, as --clan beside --code. A code
// that does not read is told and passed over, as --codes passes over a mistyped code of a text,
// so that one typing error among several codes still rebuilds the others; codes that all fail
// to read are refused with what was told.
PAGE_EXPORT int crepomante_roll_codes(int withCards)
{
    const forms::NamedForm* form = chosenForm();
    if (!form)
        return unknownForm();
    if (const int refused = namesRefused())
        return refused;
    std::string told;
    const roll::RequestReading reading{
        .codes = roll::RequestReading::Codes::Field, .passOver = [&](const roll::Problem& problem) {
            told += (told.empty() ? "" : "\n") + sentenceFor(problem, 0);
        }};
    roll::Outcome<roll::RollRequest> read =
        roll::readRequest(settingTexts({.codes = {std::string(slot(kCodes))}}), reading);
    if (!read && read.problem().kind == roll::Problem::Kind::NoCodeInText)
        return refuse(told.empty() ? std::string(words().noCode) : std::move(told), kCodes);
    if (!read)
        return refuse(read.problem());
    const roll::RollRequest request = std::move(*read);
    roll::RollPlan plan(request, 0, page().nameSource);
    Run run;
    rollPlan(plan, *form, withCards != 0, run);
    return shown(std::move(run), request, true, std::move(told));
}

// "Dalle note": every code that the Note slot holds, as --codes finds them, with the names, hooks
// and notes written beside them; a code that does not read is passed over and told. The page
// hands its kept characters over so too, as JSON lines of their name, manner, want, note and
// code, which come back byte for byte.
PAGE_EXPORT int crepomante_roll_notes(int withCards)
{
    const forms::NamedForm* form = chosenForm();
    if (!form)
        return unknownForm();
    if (const int refused = namesRefused())
        return refused;
    if (slot(kNotes).size() > kMaxNotesBytes)
        return crepomante_refuse_too_large(1);
    std::string told;
    roll::StringSource source(slot(kNotes));
    roll::CodeTextReader reader(source, [&](const roll::Problem& problem) {
        const bool warning = problem.kind == roll::Problem::Kind::UncheckedCode;
        told += (told.empty() ? "" : "\n") +
                filled(warning ? words().fromNotesWarning : words().fromNotes,
                       {{"reason", sentenceFor(problem, 0)}});
    });
    // The Clan and Generazione texts serve the notes' codes only where they are one other text
    // each, as --clan beside --codes must be.
    roll::Outcome<roll::RollRequest> read = roll::readRequest(
        settingTexts({.codeText = true}), {.codes = roll::RequestReading::Codes::Field});
    if (!read)
        return refuse(read.problem());
    const roll::RollRequest request = std::move(*read);
    roll::RollPlan plan(request, 0, page().nameSource, &reader);
    Run run;
    if (!rollPlan(plan, *form, withCards != 0, run))
        return refuse(filled(words().fromNotes, {{"reason", sentenceFor(*plan.problem(), 0)}}),
                      fieldOf(*plan.problem()));
    // Notes whose every code was passed over give no roster: what was told is the refusal.
    if (run.report.characters == 0)
        return refuse(std::move(told), kNotes);
    // The note names only the texts that codes took: a Clan of any other text that no code of
    // the notes needed is left out of it.
    const roll::RollRequest used{
        roll::CodeText{run.report.unofferedClan, run.report.unofferedGeneration}};
    return shown(std::move(run), used, true, std::move(told));
}
