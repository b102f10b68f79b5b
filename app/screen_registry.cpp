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
    show(ScreenId::Form1);
}

MainMenuScreen& ScreenRegistry::form1()
{
    return obtain<MainMenuScreen>(ScreenId::Form1);
}
SettingsScreen& ScreenRegistry::vedazid1()
{
    return obtain<SettingsScreen>(ScreenId::Vedazid1);
}
SheetScreen& ScreenRegistry::tabvamp()
{
    return obtain<SheetScreen>(ScreenId::Tabvamp);
}
PrintLayoutScreen& ScreenRegistry::stampav()
{
    return obtain<PrintLayoutScreen>(ScreenId::Stampav);
}
HelpScreen& ScreenRegistry::help()
{
    return obtain<HelpScreen>(ScreenId::Help);
}
NoticeScreen& ScreenRegistry::info1()
{
    return obtain<NoticeScreen>(ScreenId::Info1);
}

ScreenWindow* ScreenRegistry::existing(ScreenId id) const
{
    return screens_[indexOf(id)].get();
}

ScreenWindow& ScreenRegistry::screen(ScreenId id)
{
    switch (id) {
    case ScreenId::Form1: return form1();
    case ScreenId::Vedazid1: return vedazid1();
    case ScreenId::Tabvamp: return tabvamp();
    case ScreenId::Stampav: return stampav();
    case ScreenId::Help: return help();
    case ScreenId::Info1: return info1();
    }
    Q_UNREACHABLE();
}

template <typename Screen>
Screen& ScreenRegistry::obtain(ScreenId id)
{
    auto& slot = screens_[indexOf(id)];
    if (!slot) {
        slot = std::make_unique<Screen>();
        connectActions(id);
        load(id);
    }
    return static_cast<Screen&>(*slot);
}

void ScreenRegistry::load(ScreenId id)
{
    switch (id) {
    case ScreenId::Tabvamp: rollSheet(kLoadRatingBonusThreshold); break;
    case ScreenId::Help:
    case ScreenId::Info1: platform_.beep(); break;
    case ScreenId::Form1:
    case ScreenId::Vedazid1:
    case ScreenId::Stampav: break;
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
    ended_ = true;
    for (auto& window : screens_)
        if (window)
            window->hide();
    platform_.endProgram();
}

}  // namespace crepomante
