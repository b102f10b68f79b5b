// Fuzzes generateSheet: one to three runs on an arbitrary earlier sheet and work state, with any
// clan and generation text, a scripted stream of random values and a scripted clock.
//
// Which fields a run wrote is told by a twin run: the same run on a sheet whose every field holds
// a text the generator never writes. A field still holding it was not written; every other field
// must hold what the twin wrote, whatever the earlier sheet held, and a field the run did not
// write must keep its earlier text. When the clan is one of the seven and the generation matches
// a band, the twin also starts from a new work state (nothing of the earlier state may show), and
// every number written is a whole number from 0 to 20 in plain digits.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "generator/character_sheet.h"
#include "generator/clock.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "generator/number_text.h"
#include "generator/random_source.h"
#include "generator/sheet_vocabulary.h"
#include "generator/xoshiro_random_source.h"

namespace crepomante::fuzz {
namespace {

// The settings screen's clans and generations, and "4": a band of its own although the list
// stops at "5".
constexpr std::array<std::string_view, kOfferedGenerations.size() + 1> kGenerations = [] {
    std::array<std::string_view, kOfferedGenerations.size() + 1> generations{};
    std::copy(kOfferedGenerations.begin(), kOfferedGenerations.end(), generations.begin());
    generations.back() = "4";
    return generations;
}();

// Written out here rather than taken from the generator, so that a changed name shows up. Index 0
// ends in a blank; "Animalismo" is how two clans spell their own discipline.
constexpr std::array<std::string_view, 10> kListNames = {
    "Animalit\xC3\xA0 ", "Ascendente",  "Auspex",     "Dominazione", "Oscurazione",
    "Potenza",           "Proteiforme", "Robustezza", "Taumaturgia", "Velocit\xC3\xA0"};
constexpr std::string_view kAnimalismo = "Animalismo";

// No run writes this into a value field: it is neither a number nor a name.
constexpr std::string_view kUnwritten = "\x7f unwritten";

constexpr std::span<const SheetField> kAttributes = fieldsIn(FieldGroup::Attributes);
constexpr std::span<const SheetField> kAbilities = fieldsIn(FieldGroup::Abilities);

// The script's values first, then those of the real generator: a script alone, repeating a value
// for ever, could keep a draw-until loop going. Every reseed goes to the real generator.
class ScriptThenRealSource final : public RandomSource {
public:
    ScriptThenRealSource(std::vector<float> script, std::uint64_t seed, std::uint64_t entropy)
        : script_(std::move(script))
        , real_(seed, [x = entropy]() mutable { return x += 0x9E3779B97F4A7C15ULL; })
    {}

    float next() override
    {
        if (position_ < script_.size())
            return script_[position_++];
        const float r = real_.next();
        require(r >= 0.0f && r < 1.0f, "the real source's draw lies in [0, 1)");
        return r;
    }
    void reseed(float seed) override { real_.reseed(seed); }
    void reseed() override { real_.reseed(); }

private:
    std::vector<float> script_;
    std::size_t position_ = 0;
    XoshiroRandomSource real_;
};

// Goes round a few readings, of any bits.
class ScriptedClock final : public Clock {
public:
    explicit ScriptedClock(std::vector<float> readings)
        : readings_(std::move(readings))
    {}
    float secondsSinceMidnight() override { return readings_[next_++ % readings_.size()]; }

private:
    std::vector<float> readings_;
    std::size_t next_ = 0;
};

struct Run {
    std::string clan;
    std::string generation;
    std::int16_t threshold;
};

template <std::size_t N>
bool isOneOf(std::string_view text, const std::array<std::string_view, N>& texts)
{
    for (std::string_view t : texts) {
        if (t == text)
            return true;
    }
    return false;
}

bool isDisciplineName(std::string_view text)
{
    return isOneOf(text, kListNames) || text == kAnimalismo;
}

// "0" to "20": digits only, no leading zero.
bool isSheetNumber(std::string_view text)
{
    if (text.empty() || text.size() > 2)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    if (text.size() == 2 && text[0] == '0')
        return false;
    const int value = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
    return value <= 20;
}

// The band's generation number, or nothing when the text matches no band.
std::optional<int> bandGeneration(std::string_view generation)
{
    for (std::size_t i = 0; i < kGenerations.size(); ++i) {
        if (generation == kGenerations[i])
            return 14 - static_cast<int>(i);
    }
    const std::optional<double> number = readNumber(generation);
    for (int g = 4; g <= 14; ++g) {
        if (number && *number == g)
            return g;
    }
    return std::nullopt;
}

std::string pick(FuzzedDataProvider& data, std::string_view text, std::size_t arbitraryIndex,
                 std::size_t index)
{
    if (index == arbitraryIndex)
        return data.ConsumeRandomLengthString(16);
    return std::string(text);
}

Run readRun(FuzzedDataProvider& data)
{
    Run run;
    const auto clan = data.ConsumeIntegralInRange<std::size_t>(0, kOfferedClans.size());
    run.clan = pick(data, clan < kOfferedClans.size() ? kOfferedClans[clan] : "",
                    kOfferedClans.size(), clan);
    const auto generation = data.ConsumeIntegralInRange<std::size_t>(0, kGenerations.size());
    run.generation = pick(data, generation < kGenerations.size() ? kGenerations[generation] : "",
                          kGenerations.size(), generation);
    run.threshold =
        data.ConsumeBool() ? kLoadRatingBonusThreshold : kRegenerateRatingBonusThreshold;
    return run;
}

template <typename Fill>
void forEachText(CharacterSheet& sheet, Fill&& fill)
{
    for (const SheetField& field : kSheetFields)
        fill(sheet.*field.text);
    for (std::string& s : sheet.Labeld1)
        fill(s);
    for (std::string& s : sheet.Labelg1)
        fill(s);
}

CharacterSheet readSheet(FuzzedDataProvider& data)
{
    CharacterSheet sheet;
    if (data.ConsumeBool())
        return sheet;  // the sheet screen's new, empty sheet
    forEachText(sheet, [&](std::string& s) { s = data.ConsumeRandomLengthString(12); });
    return sheet;
}

GenerationState readState(FuzzedDataProvider& data)
{
    GenerationState state;
    if (data.ConsumeBool())
        return state;  // the start values
    state.bandIndex = data.ConsumeIntegral<std::int16_t>();
    state.counter = data.ConsumeIntegral<std::int16_t>();
    state.disciplineCap = data.ConsumeIntegral<std::int16_t>();
    state.work = data.ConsumeIntegral<std::int16_t>();
    for (auto* triple : {&state.primaryTriple, &state.secondaryTriple, &state.tertiaryTriple}) {
        for (std::int16_t& value : *triple)
            value = data.ConsumeIntegral<std::int16_t>();
    }
    state.retryFlag = data.ConsumeBool();
    for (std::string& name : state.disciplineNames)
        name = data.ConsumeRandomLengthString(12);
    return state;
}

// A single-precision r in [0, 1) on the real source's grid of 2^-24, both ends included.
float readDraw(FuzzedDataProvider& data)
{
    return static_cast<float>(data.ConsumeIntegral<std::uint32_t>() >> 8) * 0x1p-24f;
}

CharacterSheet unwrittenSheet()
{
    CharacterSheet sheet;
    forEachText(sheet, [](std::string& s) { s = kUnwritten; });
    return sheet;
}

// Compares one field of the run with the twin's and the earlier sheet's; returns whether the run
// wrote it.
bool checkField(const std::string& after, const std::string& twin, const std::string& before)
{
    if (twin == kUnwritten) {
        require(after == before, "a field the run did not write keeps its earlier text", after);
        return false;
    }
    require(after == twin, "a written field holds what the twin run wrote", after);
    return true;
}

void checkRun(const Run& run, const CharacterSheet& before, const CharacterSheet& after,
              const CharacterSheet& twin, const GenerationState& state,
              const GenerationState& twinState)
{
    const bool clan = isOfferedClan(run.clan);
    const std::optional<int> band = bandGeneration(run.generation);
    const bool checked = clan && band;  // the run where every number must be a sheet number

    require(after.Clanlabel == run.clan, "Clanlabel is the clan text", after.Clanlabel);
    require(after.Genelabel == run.generation, "Genelabel is the generation text", after.Genelabel);
    for (std::size_t i = 0; i < kListNames.size(); ++i) {
        require(state.disciplineNames[i] == kListNames[i], "the ten names are rebuilt",
                state.disciplineNames[i]);
    }

    const bool bloodWritten = checkField(after.Label27, twin.Label27, before.Label27);
    require(bloodWritten == band.has_value(), "Label27 is written when a band matches");
    if (band)
        require(isSheetNumber(after.Label27), "Label27 is a sheet number", after.Label27);
    for (const SheetField& field : kAbilities) {
        const std::string& text = after.*field.text;
        const bool written = checkField(text, twin.*field.text, before.*field.text);
        require(written == band.has_value(), "the abilities are written when a band matches");
        if (band)
            require(isSheetNumber(text), "an ability is a sheet number", text);
    }
    for (const SheetField& field : kAttributes) {
        const std::string& text = after.*field.text;
        const bool written = checkField(text, twin.*field.text, before.*field.text);
        require(written, "the attributes are written: a clan's numbers, or empty without one");
        if (!clan)
            require(text.empty(), "a clan that matches none leaves the attributes empty", text);
        if (checked)
            require(isSheetNumber(text), "an attribute is a sheet number", text);
    }

    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
        const bool name = checkField(after.Labeld1[slot], twin.Labeld1[slot], before.Labeld1[slot]);
        const bool rating =
            checkField(after.Labelg1[slot], twin.Labelg1[slot], before.Labelg1[slot]);
        require(name == rating, "a slot's name and rating are written together");
        if (!clan) {
            require(name && after.Labeld1[slot].empty() && after.Labelg1[slot].empty(),
                    "a clan that matches none empties every slot");
            continue;
        }
        if (slot < 3)
            require(name, "slots 0 to 2 are written when the clan is one of seven");
        if (slot == 5)
            require(!name, "slot 5 is never written for a clan");
        if (name) {
            require(isDisciplineName(after.Labeld1[slot]), "a written name is one of the program's",
                    after.Labeld1[slot]);
        }
        if (rating && checked) {
            require(isSheetNumber(after.Labelg1[slot]), "a written rating is a sheet number",
                    after.Labelg1[slot]);
        }
    }

    if (checked) {
        // The band and clan stages set every value they read before reading it.
        require(state.bandIndex == twinState.bandIndex && state.counter == twinState.counter &&
                    state.disciplineCap == twinState.disciplineCap &&
                    state.work == twinState.work &&
                    state.primaryTriple == twinState.primaryTriple &&
                    state.secondaryTriple == twinState.secondaryTriple &&
                    state.tertiaryTriple == twinState.tertiaryTriple,
                "a run with a clan and a band does not depend on the earlier work state");
    }
    if (band && *band >= 5 && *band <= 12) {
        require(!state.retryFlag, "every draw-until loop lowers retryFlag");
    }
}

}  // namespace
}  // namespace crepomante::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace crepomante;
    using namespace crepomante::fuzz;

    FuzzedDataProvider data(bytes, size);
    CharacterSheet sheet = readSheet(data);
    GenerationState state = readState(data);
    std::vector<Run> runs(data.ConsumeIntegralInRange<std::size_t>(1, 3));
    for (Run& run : runs)
        run = readRun(data);

    std::vector<float> script(data.ConsumeIntegralInRange<std::size_t>(0, 96));
    for (float& r : script)
        r = readDraw(data);
    const auto seed = data.ConsumeIntegral<std::uint64_t>();
    const auto entropy = data.ConsumeIntegral<std::uint64_t>();
    ScriptThenRealSource random(std::move(script), seed, entropy);
    std::vector<float> readings(data.ConsumeIntegralInRange<std::size_t>(1, 4));
    for (float& reading : readings) {
        reading = std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>());
    }
    ScriptedClock clock(std::move(readings));

    for (const Run& run : runs) {
        const GenerationInputs inputs{run.clan, run.generation, run.threshold};
        const bool fresh = isOfferedClan(run.clan) && bandGeneration(run.generation);

        CharacterSheet twin = unwrittenSheet();
        GenerationState twinState = fresh ? GenerationState{} : state;
        ScriptThenRealSource twinRandom = random;
        ScriptedClock twinClock = clock;
        generateSheet(inputs, twin, twinState, twinRandom, twinClock);

        const CharacterSheet before = sheet;
        generateSheet(inputs, sheet, state, random, clock);
        checkRun(run, before, sheet, twin, state, twinState);
    }
    return 0;
}
