#pragma once

#include "screen_window.h"

namespace crepomante {

// Info1: the notice that a setting is missing.
class NoticeScreen : public ScreenWindow {
    Q_OBJECT

public:
    NoticeScreen();

signals:
    void returnRequested();  // "&Ritorna"
};

}  // namespace crepomante
