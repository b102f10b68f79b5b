#pragma once

#include "screen_window.h"

#include "generator/character_sheet.h"
#include "generator/generation_state.h"
#include "screens/sheet_fields.h"

#include <string_view>

namespace crepomante {

class Clock;
class RandomSource;
struct GenerationInputs;

// Tabvamp: the character sheet. Its value labels show the CharacterSheet it owns, together with
// the work state that carries over from one roll to the next; both live as long as the screen.
class SheetScreen : public ScreenWindow {
    Q_OBJECT

public:
    SheetScreen();

    // Runs one generation on this sheet and shows the result in place.
    void roll(const GenerationInputs& inputs, RandomSource& random, Clock& clock);

    // Whether the character shown was rolled from these settings texts. Every run copies both
    // texts into the sheet before anything else, so the sheet's own texts say it.
    bool rolledWith(std::string_view clanText, std::string_view generationText) const;

    const CharacterSheet& sheet() const { return sheet_; }
    GenerationState& state() { return state_; }

signals:
    void regenerateRequested();  // "Ri&genera"
    void printRequested();       // "&Stampa"
    void menuRequested();        // "&Menù"
    void returnRequested();      // "&Ritorna"
    void exitRequested();        // "&Esci"

private:
    void buildCaptions();
    void buildValueLabels();
    void buildDisciplineSlots();
    void buildPicture();
    void buildButtons();
    void connectActions();
    void showSheet();

    CharacterSheet sheet_;
    GenerationState state_;
    SheetLabels labels_;
};

}  // namespace crepomante
