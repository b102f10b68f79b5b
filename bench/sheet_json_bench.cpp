// The roller's JSON line for one character beside the generation run that fills the sheet: the
// writer should cost no more than half a run. The ways of writing it that the roller weighed are
// all here, on the same sheet: nlohmann's tree, built once and refilled, dumped through its public
// dump(); RapidJSON's writer streaming the whole line; and the roller's own writer, which copies
// the runs of keys and punctuation that nlohmann wrote once and writes only the texts between
// them (each a plain text between quotes, or as nlohmann spells it when it needs escapes).

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <string>

#include "app/local_clock.h"
#include "forms/sheet_json.h"
#include "generator/character_sheet.h"
#include "generator/generate_sheet.h"
#include "generator/generation_state.h"
#include "generator/npc_persona.h"
#include "generator/sheet_vocabulary.h"
#include "generator/xoshiro_random_source.h"

namespace crepomante {
namespace {

constexpr std::string_view kCode = "0123-4567-89ABC-A";
const NpcPersona kPersona{"Niccolò D'Angelo", "parla sempre sottovoce",
                          "ritrovare chi l'ha tradito"};
const GenerationInputs kInputs{"Brujah", "9", kLoadRatingBonusThreshold};

CharacterSheet rolledSheet()
{
    XoshiroRandomSource random;
    LocalClock clock;
    CharacterSheet sheet;
    GenerationState state;
    generateSheet(kInputs, sheet, state, random, clock);
    return sheet;
}

// nlohmann at its best through its public interface: the tree is built once, each character
// only refills its string nodes, and dump() writes the line.
class NlohmannLine {
public:
    NlohmannLine()
    {
        for (const SheetField& field : kSheetFields)
            nodeOf(field) = "";
        Json& disciplines = object_[kDisciplinesKey] = Json::array();
        for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot)
            disciplines.push_back(Json{{"name", ""}, {"rating", ""}});
        object_["code"] = "";

        // An ordered object keeps its members in a vector: the nodes stay put only once the
        // tree is whole.
        for (std::size_t i = 0; i < kSheetFieldCount; ++i)
            values_[i] = &text(nodeOf(kSheetFields[i]));
        for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
            names_[slot] = &text(disciplines.at(slot).at("name"));
            ratings_[slot] = &text(disciplines.at(slot).at("rating"));
        }
        code_ = &text(object_.at("code"));
    }

    std::string write(const CharacterSheet& sheet, std::string_view code)
    {
        for (std::size_t i = 0; i < kSheetFieldCount; ++i)
            *values_[i] = sheet.*kSheetFields[i].text;
        for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
            *names_[slot] = sheet.Labeld1[slot];
            *ratings_[slot] = sheet.Labelg1[slot];
        }
        *code_ = code;
        std::string line = object_.dump(-1, ' ', false, Json::error_handler_t::replace);
        line += '\n';
        return line;
    }

private:
    using Json = nlohmann::ordered_json;
    Json& nodeOf(const SheetField& field)
    {
        return field.group == FieldGroup::Sheet ? object_[field.key]
                                                : object_[groupKey(field.group)][field.key];
    }
    static std::string& text(Json& node) { return node.get_ref<std::string&>(); }

    Json object_;
    std::array<std::string*, kSheetFieldCount> values_{};
    std::array<std::string*, CharacterSheet::kDisciplineSlots> names_{};
    std::array<std::string*, CharacterSheet::kDisciplineSlots> ratings_{};
    std::string* code_ = nullptr;
};

// RapidJSON's writer streaming the whole line, keys and all, into a buffer kept from line to
// line (texts that RapidJSON would spell differently aside: the sheet here has none).
class RapidJsonLine {
public:
    std::string_view write(const CharacterSheet& sheet, std::string_view code)
    {
        buffer_.Clear();
        writer_.Reset(buffer_);
        writer_.StartObject();
        FieldGroup group = FieldGroup::Sheet;
        for (const SheetField& field : kSheetFields) {
            if (field.group != group) {
                if (group != FieldGroup::Sheet)
                    writer_.EndObject();
                group = field.group;
                key(groupKey(group));
                writer_.StartObject();
            }
            key(field.key);
            text(sheet.*field.text);
        }
        writer_.EndObject();
        key(kDisciplinesKey);
        writer_.StartArray();
        for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
            writer_.StartObject();
            key("name");
            text(sheet.Labeld1[slot]);
            key("rating");
            text(sheet.Labelg1[slot]);
            writer_.EndObject();
        }
        writer_.EndArray();
        key("code");
        text(code);
        writer_.EndObject();
        buffer_.Put('\n');
        return {buffer_.GetString(), buffer_.GetSize()};
    }

private:
    void key(std::string_view key)
    {
        writer_.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
    }
    void text(std::string_view text)
    {
        writer_.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }

    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
};

void generateSheetRun(benchmark::State& s)
{
    XoshiroRandomSource random;
    LocalClock clock;
    CharacterSheet sheet;
    GenerationState state;
    for (auto _ : s) {
        generateSheet(kInputs, sheet, state, random, clock);
        benchmark::DoNotOptimize(sheet);
        benchmark::ClobberMemory();
    }
}

void nlohmannDumpLine(benchmark::State& s)
{
    const CharacterSheet sheet = rolledSheet();
    NlohmannLine line;
    for (auto _ : s)
        benchmark::DoNotOptimize(line.write(sheet, kCode));
}

void rapidJsonStreamLine(benchmark::State& s)
{
    const CharacterSheet sheet = rolledSheet();
    RapidJsonLine line;
    for (auto _ : s)
        benchmark::DoNotOptimize(line.write(sheet, kCode));
}

void rollerJsonLine(benchmark::State& s)
{
    const CharacterSheet sheet = rolledSheet();
    forms::SheetJsonWriter writer;
    for (auto _ : s)
        benchmark::DoNotOptimize(writer.write(sheet, kPersona, kCode));
}

// The same in English, whose discipline names are looked up for each line.
void rollerJsonLineInEnglish(benchmark::State& s)
{
    const CharacterSheet sheet = rolledSheet();
    forms::SheetJsonWriter writer(text::Language::English);
    for (auto _ : s)
        benchmark::DoNotOptimize(writer.write(sheet, kPersona, kCode));
}

// What the roller does for each character of --format json, minus the output stream.
void generateSheetAndJsonLine(benchmark::State& s)
{
    XoshiroRandomSource random;
    LocalClock clock;
    CharacterSheet sheet;
    GenerationState state;
    forms::SheetJsonWriter writer;
    for (auto _ : s) {
        generateSheet(kInputs, sheet, state, random, clock);
        benchmark::DoNotOptimize(writer.write(sheet, kPersona, kCode));
    }
}

BENCHMARK(generateSheetRun);
BENCHMARK(nlohmannDumpLine);
BENCHMARK(rapidJsonStreamLine);
BENCHMARK(rollerJsonLine);
BENCHMARK(rollerJsonLineInEnglish);
BENCHMARK(generateSheetAndJsonLine);

}  // namespace
}  // namespace crepomante
