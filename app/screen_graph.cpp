// The screen graph: what every button of the program does. A button that moves to another screen
// hides its own screen first and then shows the other one.

#include "screen_registry.h"

#include "app/platform.h"
#include "app/sheet_clipboard.h"
#include "generator/generate_sheet.h"
#include "screens/help_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/notice_screen.h"
#include "screens/print_layout_screen.h"
#include "screens/settings_screen.h"
#include "screens/sheet_screen.h"

namespace crepomante {

// obtain() calls this once for each screen, after the slot is filled and before load(). The
// connect functions fetch their own screen through its accessor, which therefore finds it in the
// slot instead of creating it a second time.
void ScreenRegistry::connectActions(ScreenId id)
{
    switch (id) {
    case ScreenId::MainMenu: connectMainMenu(); break;
    case ScreenId::Settings: connectSettings(); break;
    case ScreenId::Sheet: connectSheet(); break;
    case ScreenId::PrintLayout: connectPrintLayout(); break;
    case ScreenId::Help: connectHelp(); break;
    case ScreenId::Notice: connectNotice(); break;
    }
}

// Hiding and showing are tied to one check of ended_ because hide() makes none itself. The target
// may not exist yet: show() then creates it, so a move can also run that screen's load step.
void ScreenRegistry::moveTo(ScreenId from, ScreenId to)
{
    if (ended_)
        return;
    hide(from);
    show(to);
}

void ScreenRegistry::connectMainMenu()
{
    MainMenuScreen& menu = mainMenu();
    QObject::connect(&menu, &MainMenuScreen::createRequested, &menu,
                     [this] { moveTo(ScreenId::MainMenu, ScreenId::Settings); });
    // Help opens over the menu, which stays visible. That is why leaving Help needs no move back,
    // just a hide.
    QObject::connect(&menu, &MainMenuScreen::helpRequested, &menu,
                     [this] { show(ScreenId::Help); });
    QObject::connect(&menu, &MainMenuScreen::exitRequested, &menu, [this] { endProgram(); });
    QObject::connect(&menu, &ScreenWindow::closeRequested, &menu, [this] { endProgram(); });
}

void ScreenRegistry::connectSettings()
{
    SettingsScreen& settings = this->settings();
    QObject::connect(&settings, &SettingsScreen::generateRequested, &settings,
                     [this] { generate(); });
    QObject::connect(&settings, &SettingsScreen::menuRequested, &settings,
                     [this] { moveTo(ScreenId::Settings, ScreenId::MainMenu); });
    QObject::connect(&settings, &SettingsScreen::exitRequested, &settings,
                     [this] { endProgram(); });
    QObject::connect(&settings, &ScreenWindow::closeRequested, &settings, [this] { endProgram(); });
}

// Works from the texts in the settings at the moment of the click. The sheet is looked up with
// existing() before sheet() is called, since sheet() would create the screen and roll it right
// there, ahead of the comparison.
void ScreenRegistry::generate()
{
    if (ended_)
        return;
    const SettingsScreen& settings = this->settings();
    const std::string clan = settings.clanText();
    const std::string generation = settings.generationText();
    // One missing text is enough to stop: a clan without a generation shows the notice, leaves the
    // settings visible beneath it and touches no sheet.
    if (clan.empty() || generation.empty()) {
        show(ScreenId::Notice);
        return;
    }
    // The first accepted "&Genera" creates the sheet, whose Load rolls it from these texts. Later
    // ones show the character the settings ask for: one rolled from other texts is rolled again,
    // as "Ri&genera" rolls it; one rolled from these is shown as it is.
    if (existing(ScreenId::Sheet) && !sheet().rolledWith(clan, generation))
        rollSheet(kRegenerateRatingBonusThreshold);
    // On the first accepted request this is the call that creates the sheet, so the roll uses
    // kLoadRatingBonusThreshold rather than the regenerate one.
    moveTo(ScreenId::Settings, ScreenId::Sheet);
}

void ScreenRegistry::connectSheet()
{
    SheetScreen& sheet = this->sheet();
    QObject::connect(&sheet, &SheetScreen::regenerateRequested, &sheet,
                     [this] { rollSheet(kRegenerateRatingBonusThreshold); });
    // Each print request copies the character again, so a sheet rolled anew since the last visit
    // replaces what the layout held.
    QObject::connect(&sheet, &SheetScreen::printRequested, &sheet, [this] {
        moveTo(ScreenId::Sheet, ScreenId::PrintLayout);
        copySheetToPrintLayout();
    });
    QObject::connect(&sheet, &SheetScreen::menuRequested, &sheet,
                     [this] { moveTo(ScreenId::Sheet, ScreenId::MainMenu); });
    QObject::connect(&sheet, &SheetScreen::returnRequested, &sheet,
                     [this] { moveTo(ScreenId::Sheet, ScreenId::Settings); });
    QObject::connect(&sheet, &SheetScreen::exitRequested, &sheet, [this] { endProgram(); });
    QObject::connect(&sheet, &ScreenWindow::closeRequested, &sheet, [this] { endProgram(); });
    // The reference stays good because the shortcuts are children of the screen and go with it.
    // The character is fetched when the keys are pressed, so a later roll is what gets copied.
    addCopyShortcuts(sheet, [&sheet]() -> const CharacterSheet& { return sheet.sheet(); });
}

// Also runs from load() while the sheet is being created; sheet() then returns the half-finished
// screen already in its slot. The caller picks the threshold: one constant for the first roll,
// another for regenerating.
void ScreenRegistry::rollSheet(std::int16_t ratingBonusThreshold)
{
    // The settings are read at this moment, never copied in advance.
    const SettingsScreen& settings = this->settings();
    const std::string clan = settings.clanText();
    const std::string generation = settings.generationText();
    sheet().roll({clan, generation, ratingBonusThreshold}, random_, clock_);
}

// Creates the print layout if needed, fills it from the sheet's current character, then leaves the
// sheet's counter at kDisciplineSlots, a side effect on the source screen that must survive any
// rewrite of the copy.
void ScreenRegistry::copySheetToPrintLayout()
{
    SheetScreen& sheet = this->sheet();
    printLayout().copyFrom(sheet.sheet());
    // The copy's slot loop counts in the sheet's own counter, and the next run can see it.
    sheet.state().counter = static_cast<std::int16_t>(CharacterSheet::kDisciplineSlots);
}

void ScreenRegistry::connectPrintLayout()
{
    PrintLayoutScreen& layout = printLayout();
    QObject::connect(&layout, &PrintLayoutScreen::cancelRequested, &layout,
                     [this] { moveTo(ScreenId::PrintLayout, ScreenId::Sheet); });
    QObject::connect(&layout, &PrintLayoutScreen::menuRequested, &layout,
                     [this] { moveTo(ScreenId::PrintLayout, ScreenId::MainMenu); });
    QObject::connect(&layout, &PrintLayoutScreen::printRequested, &layout,
                     [this] { printThePage(); });
    QObject::connect(&layout, &PrintLayoutScreen::exitRequested, &layout, [this] { endProgram(); });
    QObject::connect(&layout, &ScreenWindow::closeRequested, &layout, [this] { endProgram(); });
    addCopyShortcuts(layout, [&layout]() -> const CharacterSheet& { return layout.shown(); });
}

// The platform draws the layout widget itself, so its buttons are hidden first or they would
// appear on the paper.
void ScreenRegistry::printThePage()
{
    PrintLayoutScreen& layout = printLayout();
    layout.setButtonsVisible(false);
    platform_.printPage(layout);
    // Not before printPage() returns: when printing fails, the PDF is drawn from this same widget
    // within that call.
    layout.setButtonsVisible(true);
}

// Both ways out of Help merely hide it, unlike the close of the four main screens, which ends the
// program.
void ScreenRegistry::connectHelp()
{
    HelpScreen& helpScreen = help();
    QObject::connect(&helpScreen, &HelpScreen::returnRequested, &helpScreen,
                     [this] { hide(ScreenId::Help); });
    QObject::connect(&helpScreen, &ScreenWindow::closeRequested, &helpScreen,
                     [this] { hide(ScreenId::Help); });
}

// Hiding the notice uncovers the settings with their texts as they were, ready for another
// attempt.
void ScreenRegistry::connectNotice()
{
    NoticeScreen& notice = this->notice();
    QObject::connect(&notice, &NoticeScreen::returnRequested, &notice,
                     [this] { hide(ScreenId::Notice); });
    QObject::connect(&notice, &ScreenWindow::closeRequested, &notice,
                     [this] { hide(ScreenId::Notice); });
}

}  // namespace crepomante
