/*
 * Creates the program's screens on demand, keeps them in an array indexed by ScreenId, and shows
 * or hides them. The accessors all go through obtain(), which builds a missing screen, connects
 * its buttons and then loads it; show() reaches the same path through screen(). Once endProgram()
 * sets the shared ended_ flag, show() does nothing more.
 */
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
namespace {

// The enumerators count from 0, so Notice gives 5, the last of the kScreenCount slots. A new
// screen needs both an enumerator and a larger count.
constexpr std::size_t indexOf(ScreenId id)
{
    return static_cast<std::size_t>(id);
}

}  // namespace

ScreenRegistry::ScreenRegistry(Platform& platform, RandomSource& random, Clock& clock)
    : platform_(platform)
    , random_(random)
    , clock_(clock)
{}

ScreenRegistry::~ScreenRegistry() = default;

void ScreenRegistry::start()
{
    show(ScreenId::MainMenu);
}

MainMenuScreen& ScreenRegistry::mainMenu()
{
    return obtain<MainMenuScreen>(ScreenId::MainMenu);
}
SettingsScreen& ScreenRegistry::settings()
{
    return obtain<SettingsScreen>(ScreenId::Settings);
}
SheetScreen& ScreenRegistry::sheet()
{
    return obtain<SheetScreen>(ScreenId::Sheet);
}
PrintLayoutScreen& ScreenRegistry::printLayout()
{
    return obtain<PrintLayoutScreen>(ScreenId::PrintLayout);
}
HelpScreen& ScreenRegistry::help()
{
    return obtain<HelpScreen>(ScreenId::Help);
}
NoticeScreen& ScreenRegistry::notice()
{
    return obtain<NoticeScreen>(ScreenId::Notice);
}

ScreenWindow* ScreenRegistry::existing(ScreenId id) const
{
    return screens_[indexOf(id)].get();
}

ScreenWindow& ScreenRegistry::screen(ScreenId id)
{
    switch (id) {
    case ScreenId::MainMenu: return mainMenu();
    case ScreenId::Settings: return settings();
    case ScreenId::Sheet: return sheet();
    case ScreenId::PrintLayout: return printLayout();
    case ScreenId::Help: return help();
    case ScreenId::Notice: return notice();
    }
    Q_UNREACHABLE();
}

template <typename Screen>
Screen& ScreenRegistry::obtain(ScreenId id)
{
    // This reference stays valid while connecting or loading creates other screens, because array
    // elements do not move.
    auto& slot = screens_[indexOf(id)];
    if (!slot) {
        slot = std::make_unique<Screen>();
        // The slot must be filled by now: this call and load() both come back through the
        // accessor, and an empty slot would make them recurse.
        connectActions(id);
        load(id);
    }
    // Sound as long as each accessor pairs its screen type with that type's own id.
    return static_cast<Screen&>(*slot);
}

void ScreenRegistry::load(ScreenId id)
{
    // Runs at creation, so Help and the notice beep on their first showing and stay silent on
    // later ones.
    switch (id) {
    case ScreenId::Sheet: rollSheet(kLoadRatingBonusThreshold); break;
    case ScreenId::Help:
    case ScreenId::Notice: platform_.beep(); break;
    case ScreenId::MainMenu:
    case ScreenId::Settings:
    case ScreenId::PrintLayout: break;
    }
}

void ScreenRegistry::show(ScreenId id)
{
    if (ended_)
        return;
    ScreenWindow& window = screen(id);
    if (window.isVisible())
        return;
    window.show();
    window.activateWindow();
}

void ScreenRegistry::hide(ScreenId id)
{
    if (ScreenWindow* window = existing(id))
        window->hide();
}

void ScreenRegistry::endProgram()
{
    if (ended_)
        return;
    // Set before the windows are hidden, so that a handler run by the hiding finds the program
    // ended.
    ended_ = true;
    for (auto& window : screens_)
        if (window)
            window->hide();
    platform_.endProgram();
}

}  // namespace crepomante
