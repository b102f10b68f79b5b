#pragma once

#include "screen_window.h"

namespace crepomante {

// Help: the help text and the maker's addresses.
class HelpScreen : public ScreenWindow {
    Q_OBJECT

public:
    HelpScreen();

signals:
    void returnRequested();  // "&Ritorna"
};

}  // namespace crepomante
