#pragma once

// What the screen tests share: a platform that counts instead of acting, a random source that
// always gives the same value, a fixed clock, and the user's own gestures as real events.

#include "app/platform.h"
#include "app/screen_registry.h"
#include "generator/random_source.h"
#include "generator/xoshiro_random_source.h"
#include "screens/help_screen.h"
#include "screens/main_menu_screen.h"
#include "screens/notice_screen.h"
#include "screens/print_layout_screen.h"
#include "screens/screen_window.h"
#include "screens/settings_screen.h"
#include "screens/sheet_screen.h"
#include "tests/support/fixed_clock.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string_view>

namespace crepomante::testing {

class FakePlatform : public Platform {
public:
    void beep() override { ++beeps; }
    void endProgram() override { ++ends; }
    void printPage(QWidget& page) override
    {
        ++prints;
        printedPage = page.grab().toImage();
        for (auto* button : page.findChildren<QPushButton*>())
            buttonVisibleWhilePrinting = buttonVisibleWhilePrinting || button->isVisible();
    }

    int beeps = 0;
    int ends = 0;
    int prints = 0;
    QImage printedPage;
    bool buttonVisibleWhilePrinting = false;
};

// Every draw gives the same value, so a whole run of the generator is known in advance. Only a
// value whose run ends is usable: a draw-until loop or a discipline redraw that rejects a value
// would reject it forever.
class ConstantRandomSource : public RandomSource {
public:
    explicit ConstantRandomSource(float value)
        : value_(value)
    {}
    float next() override { return value_; }
    void reseed(float) override {}
    void reseed() override {}
    void setValue(float value) { value_ = value; }

private:
    float value_;
};

// A fresh program for one test: the registry started on the main menu, rolling with the real
// generator's random source, or with every draw fixed at one value.
struct Program {
    Program()
        : random(std::make_unique<XoshiroRandomSource>(20261222))
    {
        screens.start();
    }
    explicit Program(float everyDraw)
        : random(std::make_unique<ConstantRandomSource>(everyDraw))
    {
        screens.start();
    }

    FakePlatform platform;
    std::unique_ptr<RandomSource> random;
    FixedClock clock;
    ScreenRegistry screens{platform, *random, clock};
};

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline QWidget* controlOf(ScreenWindow& screen, const char* name)
{
    auto* widget = screen.control(name);
    if (!widget)
        qFatal("no control %s on %s", name, qPrintable(screen.objectName()));
    return widget;
}

inline void click(ScreenWindow& screen, const char* button)
{
    QTest::mouseClick(controlOf(screen, button), Qt::LeftButton);
}

inline QString textOf(ScreenWindow& screen, const char* label)
{
    return controlOf(screen, label)->property("text").toString();
}

inline QComboBox* comboOf(ScreenWindow& screen, const char* name)
{
    return qobject_cast<QComboBox*>(controlOf(screen, name));
}

// Types into the box's text field, one key at a time, as the user does.
inline void type(ScreenWindow& screen, const char* combo, const QString& text)
{
    QTest::keyClicks(comboOf(screen, combo)->lineEdit(), text);
}

// Picks an item from the list with the arrow keys, as the user does.
inline void pick(ScreenWindow& screen, const char* combo, const QString& item)
{
    QComboBox* box = comboOf(screen, combo);
    const int target = box->findText(item);
    if (target < 0)
        qFatal("no item %s", qPrintable(item));
    while (box->currentIndex() != target) {
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
}

// The main menu's "&Crea": the settings screen, shown.
inline SettingsScreen& openSettings(Program& program)
{
    click(program.screens.mainMenu(), "Svampiri");
    return program.screens.settings();
}

// A clan and a generation picked from the lists, then "&Genera": the sheet, shown.
inline SheetScreen& goToSheet(Program& program, const char* clan = "Brujah",
                              const char* generation = "9")
{
    SettingsScreen& settings = openSettings(program);
    pick(settings, "Clancombo", QString::fromUtf8(clan));
    pick(settings, "Gencombo", QString::fromUtf8(generation));
    click(settings, "Vgenera");
    return program.screens.sheet();
}

// From the main menu to the print layout, as the user goes: a clan and a generation picked,
// "&Genera", then the sheet's "&Stampa".
inline PrintLayoutScreen& goToPrintLayout(ScreenRegistry& screens, const char* clan,
                                          const char* generation)
{
    click(screens.mainMenu(), "Svampiri");
    pick(screens.settings(), "Clancombo", QString::fromUtf8(clan));
    pick(screens.settings(), "Gencombo", QString::fromUtf8(generation));
    click(screens.settings(), "Vgenera");
    click(screens.sheet(), "Command3");
    return screens.printLayout();
}

}  // namespace crepomante::testing
