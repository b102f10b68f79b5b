#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace crepomante {

class Clock;
class HelpScreen;
class MainMenuScreen;
class NoticeScreen;
class Platform;
class PrintLayoutScreen;
class RandomSource;
class ScreenWindow;
class SettingsScreen;
class SheetScreen;

enum class ScreenId { MainMenu, Settings, Sheet, PrintLayout, Help, Notice };
inline constexpr std::size_t kScreenCount = 6;

// The program's six screens. Each exists at most once: it is created on first use — its first
// showing, or the first time other code reaches one of its controls — runs its Load handler then,
// inside the operation that created it, and is never destroyed, only hidden and shown.
class ScreenRegistry {
public:
    ScreenRegistry(Platform& platform, RandomSource& random, Clock& clock);
    ~ScreenRegistry();
    ScreenRegistry(const ScreenRegistry&) = delete;
    ScreenRegistry& operator=(const ScreenRegistry&) = delete;

    // Creates and shows the main menu.
    void start();

    // Each of these creates its screen, unseen, if it does not exist yet.
    MainMenuScreen& mainMenu();
    SettingsScreen& settings();
    SheetScreen& sheet();
    PrintLayoutScreen& printLayout();
    HelpScreen& help();
    NoticeScreen& notice();

    // The screen if it exists, without creating it.
    ScreenWindow* existing(ScreenId id) const;

    // Showing creates the screen first if needed; showing a visible one or hiding a hidden one
    // changes nothing and runs no handler.
    void show(ScreenId id);
    void hide(ScreenId id);

    void endProgram();
    bool ended() const { return ended_; }

private:
    ScreenWindow& screen(ScreenId id);
    template <typename Screen>
    Screen& obtain(ScreenId id);
    void load(ScreenId id);
    void connectActions(ScreenId id);

    // The screen graph: what each button does.
    void connectMainMenu();
    void connectSettings();
    void connectSheet();
    void connectPrintLayout();
    void connectHelp();
    void connectNotice();
    void moveTo(ScreenId from, ScreenId to);
    void generate();
    void rollSheet(std::int16_t ratingBonusThreshold);
    void copySheetToPrintLayout();
    void printThePage();

    Platform& platform_;
    RandomSource& random_;
    Clock& clock_;
    std::array<std::unique_ptr<ScreenWindow>, kScreenCount> screens_;
    bool ended_ = false;
};

}  // namespace crepomante
