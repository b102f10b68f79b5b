/*
 * Builds a window of fixed text with a single button, all from constant tables in layout units, 15
 * to a pixel. The constructor hands the tables to helpers it inherits, and a click on the button
 * goes out as the returnRequested signal; nothing here closes or hides the window itself.
 */
#include "help_screen.h"

namespace crepomante {
namespace {

constexpr WindowLayout kWindow{"Help", "Help", 4290, 1275, 3690, 5610, true};

// clang-format off
constexpr LabelRow kLabels[] = {
    // name, left, top, width, height, text
    {"Label2",  120,    0, 3375,  255, " Benvenuti in Crepomante"},
    {"Label1",  120,  360, 3495,  495, "By Il Tessivento  - www.tessivento.example -"},
    {"Label3",  120,  960, 3495, 1695, " Questo programma ha lo scopo di generare pratiche e "
                                       "riassuntive schede del personaggio comprensive di "
                                       "caratteristiche e tratti; sarà possibile selezionare la "
                                       "generazione del PNG da generare (dalla 13° alla 5°, dal "
                                       "momento che più si scende di generazione, meno ha senso "
                                       "utilizzare un programma di generazione casuale), e il "
                                       "Clan di appartenenza."},
    {"Label4",  120, 2760, 3495,  615, "Per qualsiasi consiglio su come migliorare le prossime "
                                       "versioni di questo programma contattateci a:"},
    {"Label5",  120, 3480, 3495,  255, "info@tessivento.example"},
    {"Label6",  120, 3840, 3495,  495, "Per miglioramenti di questo programma e per molto "
                                       "altro ancora, vienici a trovare a:"},
    {"Label7",  120, 4440, 3495,  375, "www.tessivento.example"},
};

// In pixels the button stands at 80, 344 and measures 81 by 25: 1215 units give (1215 + 7) / 15 =
// 81.
constexpr ButtonRow kReturn =
    {"Command1", 1200, 5160, 1215, 375, "&Ritorna"};
// clang-format on

}  // namespace

HelpScreen::HelpScreen()
    : ScreenWindow(kWindow)
{
    addLabels(this, kLabels);
    addButton(this, kReturn)->setFocus();
    // The button is named here by its string, so this must stay the same as the name in kReturn.
    forwardClicks("Command1", &HelpScreen::returnRequested);
}

}  // namespace crepomante
