// The screen graph: what every button of the program does. A button that moves to another screen
// hides its own screen first and then shows the other one.

#include "screen_registry.h"

#include "app/platform.h"
#include "generator/generate_sheet.h"
#include "screens/help_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/notice_screen.h"
#include "screens/print_layout_screen.h"
#include "screens/settings_screen.h"
#include "screens/sheet_screen.h"

namespace crepomante {

void ScreenRegistry::connectActions(ScreenId id)
{
    switch (id) {
    case ScreenId::Form1: connectMainMenu(); break;
    case ScreenId::Vedazid1: connectSettings(); break;
    case ScreenId::Tabvamp: connectSheet(); break;
    case ScreenId::Stampav: connectPrintLayout(); break;
    case ScreenId::Help: connectHelp(); break;
    case ScreenId::Info1: connectNotice(); break;
    }
}

void ScreenRegistry::moveTo(ScreenId from, ScreenId to)
{
    if (ended_)
        return;
    hide(from);
    show(to);
}

void ScreenRegistry::connectMainMenu()
{
    MainMenuScreen& menu = form1();
    QObject::connect(&menu, &MainMenuScreen::createRequested, &menu,
                     [this] { moveTo(ScreenId::Form1, ScreenId::Vedazid1); });
    QObject::connect(&menu, &MainMenuScreen::helpRequested, &menu,
                     [this] { show(ScreenId::Help); });
    QObject::connect(&menu, &MainMenuScreen::exitRequested, &menu, [this] { endProgram(); });
    QObject::connect(&menu, &ScreenWindow::closeRequested, &menu, [this] { endProgram(); });
}

void ScreenRegistry::connectSettings()
{
    SettingsScreen& settings = vedazid1();
    QObject::connect(&settings, &SettingsScreen::generateRequested, &settings,
                     [this] { generate(); });
    QObject::connect(&settings, &SettingsScreen::menuRequested, &settings,
                     [this] { moveTo(ScreenId::Vedazid1, ScreenId::Form1); });
    QObject::connect(&settings, &SettingsScreen::exitRequested, &settings,
                     [this] { endProgram(); });
    QObject::connect(&settings, &ScreenWindow::closeRequested, &settings, [this] { endProgram(); });
    // The first edit before any sheet exists creates the sheet here, which rolls a character
    // from the texts as they stand at that keystroke; its slots are then emptied all the same.
    QObject::connect(&settings, &SettingsScreen::generationEdited, &settings,
                     [this] { tabvamp().blankDisciplineSlots(); });
}

void ScreenRegistry::generate()
{
    const SettingsScreen& settings = vedazid1();
    if (settings.clanText().empty() || settings.generationText().empty()) {
        show(ScreenId::Info1);
        return;
    }
    moveTo(ScreenId::Vedazid1, ScreenId::Tabvamp);
}

void ScreenRegistry::connectSheet()
{
    SheetScreen& sheet = tabvamp();
    QObject::connect(&sheet, &SheetScreen::regenerateRequested, &sheet,
                     [this] { rollSheet(kRegenerateRatingBonusThreshold); });
    QObject::connect(&sheet, &SheetScreen::printRequested, &sheet, [this] {
        moveTo(ScreenId::Tabvamp, ScreenId::Stampav);
        copySheetToPrintLayout();
    });
    QObject::connect(&sheet, &SheetScreen::menuRequested, &sheet,
                     [this] { moveTo(ScreenId::Tabvamp, ScreenId::Form1); });
    QObject::connect(&sheet, &SheetScreen::returnRequested, &sheet,
                     [this] { moveTo(ScreenId::Tabvamp, ScreenId::Vedazid1); });
    QObject::connect(&sheet, &SheetScreen::exitRequested, &sheet, [this] { endProgram(); });
    QObject::connect(&sheet, &ScreenWindow::closeRequested, &sheet, [this] { endProgram(); });
}

void ScreenRegistry::rollSheet(std::int16_t ratingBonusThreshold)
{
    // The settings are read at this moment, never copied in advance.
    const SettingsScreen& settings = vedazid1();
    const std::string clan = settings.clanText();
    const std::string generation = settings.generationText();
    tabvamp().roll({clan, generation, ratingBonusThreshold}, random_, clock_);
}

void ScreenRegistry::copySheetToPrintLayout()
{
    SheetScreen& sheet = tabvamp();
    stampav().copyFrom(sheet.sheet(), sheet.state());
}

void ScreenRegistry::connectPrintLayout()
{
    PrintLayoutScreen& layout = stampav();
    QObject::connect(&layout, &PrintLayoutScreen::cancelRequested, &layout,
                     [this] { moveTo(ScreenId::Stampav, ScreenId::Tabvamp); });
    QObject::connect(&layout, &PrintLayoutScreen::menuRequested, &layout,
                     [this] { moveTo(ScreenId::Stampav, ScreenId::Form1); });
    QObject::connect(&layout, &PrintLayoutScreen::printRequested, &layout,
                     [this] { printLayout(); });
    QObject::connect(&layout, &PrintLayoutScreen::exitRequested, &layout, [this] { endProgram(); });
    QObject::connect(&layout, &ScreenWindow::closeRequested, &layout, [this] { endProgram(); });
}

void ScreenRegistry::printLayout()
{
    PrintLayoutScreen& layout = stampav();
    layout.setButtonsVisible(false);
    platform_.printPage(layout);
    layout.setButtonsVisible(true);
}

void ScreenRegistry::connectHelp()
{
    HelpScreen& helpScreen = help();
    QObject::connect(&helpScreen, &HelpScreen::returnRequested, &helpScreen,
                     [this] { hide(ScreenId::Help); });
    QObject::connect(&helpScreen, &ScreenWindow::closeRequested, &helpScreen,
                     [this] { hide(ScreenId::Help); });
}

void ScreenRegistry::connectNotice()
{
    NoticeScreen& notice = info1();
    QObject::connect(&notice, &NoticeScreen::returnRequested, &notice,
                     [this] { hide(ScreenId::Info1); });
    QObject::connect(&notice, &ScreenWindow::closeRequested, &notice,
                     [this] { hide(ScreenId::Info1); });
}

}  // namespace crepomante
