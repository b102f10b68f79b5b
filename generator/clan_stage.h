#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace crepomante {

struct CharacterSheet;
struct GenerationState;
class RandomSource;
class Clock;

// The three attribute rows of the sheet: physical For/Dex/Cos, social Car/Pers/Asp, mental
// Per/Int/Sag.
enum class AttributeRow { Physical, Social, Mental };

// One row of the clan table.
struct ClanTemplate {
    std::string_view name;    // the clan text that selects it, compared exactly
    AttributeRow primaryRow;  // receives primaryTriple
    std::array<AttributeRow, 2> secondaryRowByCoin;  // receives secondaryTriple for coin 0, 1;
                                                     // the row left over gets tertiaryTriple
    std::array<std::string_view, 3> disciplines;     // slots 0, 1, 2, exactly as written
    std::int16_t extraStep;                          // lowers the extras threshold per band step
    std::array<std::int16_t, 3> redrawIndexes;       // indexes of its own disciplines
};

// The seven clans, in the order of the three tests: physical, mental, then social favoured.
inline constexpr std::array<ClanTemplate, 7> kClanTemplates{{
    {"Brujah",
     AttributeRow::Physical,
     {AttributeRow::Social, AttributeRow::Mental},
     {"Velocità", "Potenza", "Ascendente"},
     15,
     {1, 5, 9}},
    {"Gangrel",
     AttributeRow::Physical,
     {AttributeRow::Social, AttributeRow::Mental},
     {"Animalismo", "Proteiforme", "Robustezza"},
     15,
     {0, 6, 7}},
    {"Nosferatu",
     AttributeRow::Physical,
     {AttributeRow::Social, AttributeRow::Mental},
     {"Animalismo", "Potenza", "Oscurazione"},
     15,
     {0, 4, 5}},
    {"Malkavian",
     AttributeRow::Mental,
     {AttributeRow::Social, AttributeRow::Physical},
     {"Auspex", "Dominazione", "Oscurazione"},
     15,
     {2, 3, 4}},
    {"Ventrue",
     AttributeRow::Mental,
     {AttributeRow::Social, AttributeRow::Physical},
     {"Dominazione", "Ascendente", "Robustezza"},
     15,
     {1, 3, 7}},
    {"Tremere",
     AttributeRow::Mental,
     {AttributeRow::Social, AttributeRow::Physical},
     {"Auspex", "Dominazione", "Taumaturgia"},
     15,
     {2, 3, 8}},
    {"Toreador",
     AttributeRow::Social,
     {AttributeRow::Mental, AttributeRow::Physical},
     {"Auspex", "Velocità", "Ascendente"},
     20,
     {1, 2, 9}},
}};

// The template whose name equals clanText exactly (case-sensitive, no trimming), or nullptr.
const ClanTemplate* findClanTemplate(std::string_view clanText);

// The clan stage for the sheet's Clanlabel: places the three triples on the attribute rows and
// writes discipline slots 0 to 2, and slots 3 and 4 when the clan gets extras; slot 5 never.
// Reads bandIndex, disciplineCap and disciplineNames; uses work, counter and retryFlag as scratch.
// With a clan text that matches no template it draws nothing and empties the nine attributes and
// the six discipline slots, names and ratings, so that no earlier character's values stand under
// that clan. Returns whether a clan matched.
bool runClanStage(CharacterSheet& sheet, GenerationState& state, RandomSource& random,
                  Clock& clock);

}  // namespace crepomante
