/*
 * Turns the band stage's three triples, cap and index into the clan's part of the sheet. The clan
 * text picks a template; without one, attributes and disciplines are emptied and nothing is drawn.
 * Otherwise attributes are placed first, then disciplines and ratings, then possible extras. The
 * steps share one random sequence and reuse work and counter for different things, so reordering
 * them changes results.
 */
#include "generator/clan_stage.h"

#include <algorithm>
#include <string>

#include "generator/character_sheet.h"
#include "generator/draw_forms.h"
#include "generator/generation_state.h"
#include "generator/number_text.h"

namespace crepomante {

namespace {

// The pointers aim into the sheet itself, so they are good only while it lives.
std::array<std::string*, 3> rowFields(CharacterSheet& sheet, AttributeRow row)
{
    switch (row) {
    case AttributeRow::Physical: return {&sheet.Label78, &sheet.Label79, &sheet.Label80};
    case AttributeRow::Social: return {&sheet.Label88, &sheet.Label89, &sheet.Label90};
    case AttributeRow::Mental: break;
    }
    return {&sheet.Label68, &sheet.Label69, &sheet.Label70};
}

void placeTriple(const std::array<std::int16_t, 3>& triple, CharacterSheet& sheet, AttributeRow row)
{
    const std::array<std::string*, 3> fields = rowFields(sheet, row);
    for (std::size_t i = 0; i < fields.size(); ++i)
        writeWholeNumber(*fields[i], triple[i]);
}

// Given two different rows, gives the third, so the three triples fill three separate rows.
AttributeRow remainingRow(AttributeRow a, AttributeRow b)
{
    for (AttributeRow row : {AttributeRow::Physical, AttributeRow::Social, AttributeRow::Mental}) {
        if (row != a && row != b)
            return row;
    }
    // Two rows rule out at most two of the three candidates, so the loop has always returned
    // before this.
    return a;
}

void placeAttributes(const ClanTemplate& clan, CharacterSheet& sheet, GenerationState& state,
                     RandomSource& random, Clock& clock)
{
    placeTriple(state.primaryTriple, sheet, clan.primaryRow);
    reseedFromClock(random, clock);
    // The coin, 0 or 1, indexes secondaryRowByCoin: for Brujah, 0 puts the secondary triple on
    // Social and leaves Mental for the tertiary.
    state.work = static_cast<std::int16_t>(scaledDraw(random, 2, 0));
    const AttributeRow secondary = clan.secondaryRowByCoin[static_cast<std::size_t>(state.work)];
    placeTriple(state.secondaryTriple, sheet, secondary);
    placeTriple(state.tertiaryTriple, sheet, remainingRow(clan.primaryRow, secondary));
}

// Rates from 1 to disciplineCap. It does not reseed; callers do so beforehand.
void writeRating(std::string& field, GenerationState& state, RandomSource& random)
{
    writeWholeNumber(field, budgetDraw(random, state.disciplineCap));
}

// Expects work to hold the number of extras, 1 or 2, which fill slot 3, or 3 and 4. A rejected
// pass redraws every extra, names and ratings alike, over the earlier ones.
void drawExtras(const ClanTemplate& clan, CharacterSheet& sheet, GenerationState& state,
                RandomSource& random, Clock& clock)
{
    state.retryFlag = true;
    while (state.retryFlag) {
        for (int i = 1; i <= state.work; ++i) {
            const std::size_t slot = static_cast<std::size_t>(i + 2);
            reseedFromClock(random, clock);
            state.counter = static_cast<std::int16_t>(scaledDraw(random, 10, 0));
            // This draw must stay in counter, since the check after the loop compares that index,
            // not the name, with redrawIndexes.
            sheet.Labeld1[slot] = state.disciplineNames[static_cast<std::size_t>(state.counter)];
            writeRating(sheet.Labelg1[slot], state, random);
        }
        // Only the name drawn last in the pass is checked: with two extras the first may repeat
        // one of the clan's own disciplines, kept on purpose.
        const bool own = std::find(clan.redrawIndexes.begin(), clan.redrawIndexes.end(),
                                   state.counter) != clan.redrawIndexes.end();
        if (!own)
            state.retryFlag = false;
    }
}

void writeDisciplines(const ClanTemplate& clan, CharacterSheet& sheet, GenerationState& state,
                      RandomSource& random, Clock& clock)
{
    for (std::size_t k = 0; k < clan.disciplines.size(); ++k)
        sheet.Labeld1[k] = clan.disciplines[k];
    for (state.counter = 0; state.counter <= 2; ++state.counter) {
        reseedFromClock(random, clock);
        writeRating(sheet.Labelg1[static_cast<std::size_t>(state.counter)], state, random);
    }

    // The threshold falls by one step per band step, in 16-bit arithmetic; the bound is read
    // once, and a negative bandIndex leaves it at 98.
    state.work = 98;
    const std::int16_t bound = state.bandIndex;
    // Step 0 counts too, so bandIndex 0 already lowers the threshold once: 98 to 83 with an
    // extraStep of 15. Index 3 gives 38, and index 99 goes far below zero, which makes extras
    // certain.
    for (int step = 0; step <= bound; ++step) {
        state.counter = static_cast<std::int16_t>(step);
        state.work = static_cast<std::int16_t>(state.work - clan.extraStep);
    }

    reseedFromClock(random, clock);
    state.counter = static_cast<std::int16_t>(scaledDraw(random, 101, 0));
    // Extras need a draw from 0 to 100 strictly above the threshold; at 83, that is 84 to 100.
    if (state.counter <= state.work)
        return;

    reseedFromClock(random, clock);
    state.counter = static_cast<std::int16_t>(scaledDraw(random, 101, 0));
    // The threshold is spent, so work now carries the count for drawExtras: 0 to 34 gives two
    // extras, 35 to 100 one.
    state.work = state.counter < 35 ? 2 : 1;
    drawExtras(clan, sheet, state, random, clock);
}

// A clan that matches none leaves no other character's numbers under its name: the sheet shows
// the attributes and disciplines empty, as a fresh sheet does.
void emptyClanFields(CharacterSheet& sheet)
{
    for (const AttributeRow row :
         {AttributeRow::Physical, AttributeRow::Social, AttributeRow::Mental})
        for (std::string* field : rowFields(sheet, row))
            field->clear();
    for (std::string& name : sheet.Labeld1)
        name.clear();
    for (std::string& rating : sheet.Labelg1)
        rating.clear();
}

}  // namespace

// The result points into the constant table, so callers never free it.
const ClanTemplate* findClanTemplate(std::string_view clanText)
{
    const auto* clan =
        std::find_if(kClanTemplates.begin(), kClanTemplates.end(),
                     [clanText](const ClanTemplate& t) { return t.name == clanText; });
    return clan == kClanTemplates.end() ? nullptr : clan;
}

bool runClanStage(CharacterSheet& sheet, GenerationState& state, RandomSource& random, Clock& clock)
{
    const ClanTemplate* clan = findClanTemplate(sheet.Clanlabel);
    if (clan == nullptr) {
        emptyClanFields(sheet);
        return false;
    }
    placeAttributes(*clan, sheet, state, random, clock);
    writeDisciplines(*clan, sheet, state, random, clock);
    return true;
}

}  // namespace crepomante
