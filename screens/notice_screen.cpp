/*
 * Shows one fixed message above a button that holds the focus from the start, and passes its click
 * on as returnRequested.
 */
#include "notice_screen.h"

namespace crepomante {
namespace {

constexpr WindowLayout kWindow{"Info1", "Errore", 4065, 2880, 3885, 1140, true};

// clang-format off
constexpr LabelRow kMessage =
    // name, left, top, width, height, text
    {"Label1",       0,  120, 3855,  495, "Ci sono dati mancanti nelle impostazioni, inserire "
                                          "dati quindi ricreare"};
constexpr ButtonRow kReturn =
    {"Command1",  1080,  720, 1815,  375, "&Ritorna"};
// clang-format on

}  // namespace

NoticeScreen::NoticeScreen()
    : ScreenWindow(kWindow)
{
    addLabel(this, kMessage);
    addButton(this, kReturn)->setFocus();
    // The string has to match the name in kReturn, whose button is added just before.
    forwardClicks("Command1", &NoticeScreen::returnRequested);
}

}  // namespace crepomante
