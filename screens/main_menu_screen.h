#pragma once

#include "screen_window.h"

#include <QStringList>

namespace crepomante {

// Form1, the main menu shown at start.
class MainMenuScreen : public ScreenWindow {
    Q_OBJECT

public:
    MainMenuScreen();

    // The resources of the pictures the menu shows.
    static QStringList picturePaths();

signals:
    void createRequested();  // "&Crea"
    void helpRequested();    // "&Help"
    void exitRequested();    // "&Esci"

private:
    void buildSurface();
    void buildStrip();
    void buildButtons();
    void connectActions();
};

}  // namespace crepomante
