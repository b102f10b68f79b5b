#pragma once

#include "screen_window.h"

#include <string>

class QComboBox;

namespace crepomante {

// Vedazid1: where the clan and the generation are chosen. The two texts live here only; every
// generation run reads them afresh, and editing them does nothing until "&Genera".
class SettingsScreen : public ScreenWindow {
    Q_OBJECT

public:
    SettingsScreen();

    // The boxes' texts exactly as the user left them, typed or picked, as UTF-8; half of a
    // surrogate pair becomes U+FFFD.
    std::string clanText() const;
    std::string generationText() const;

signals:
    void generateRequested();  // "&Genera"
    void menuRequested();      // "&Menù"
    void exitRequested();      // "&Esci"

private:
    void buildLabels();
    void buildComboBoxes();
    void buildButtons();
    void connectActions();

    QComboBox* clanCombo_ = nullptr;
    QComboBox* generationCombo_ = nullptr;
};

}  // namespace crepomante
