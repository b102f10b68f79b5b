#pragma once

#include "screen_window.h"

#include "screens/sheet_fields.h"

#include <functional>
#include <string_view>

namespace crepomante {

// Stampav: the white, page-like copy of the sheet that goes to the printer.
class PrintLayoutScreen : public ScreenWindow {
    Q_OBJECT

public:
    PrintLayoutScreen();

    // Copies every value of the sheet onto this layout, texts unchanged.
    void copyFrom(const CharacterSheet& sheet);

    // The sheet as last copied: what the layout shows.
    const CharacterSheet& shown() const { return shown_; }

    // Hides or shows the four buttons, in their order, so that they stay off the printed page.
    void setButtonsVisible(bool visible);

    // Hides or shows the thin mark Label20, which the printed page keeps from the layout and a
    // page of another kind may leave off.
    void setMarkVisible(bool visible);

    // Shows each caption as wordFor gives it for the caption's own text, the layout's Italian:
    // the roller's cards in another language. The desktop program keeps the layout's own.
    void showCaptionsAs(const std::function<std::string_view(std::string_view)>& wordFor);

    // Where a name is written: along the "Nome" line, from the top of its caption down to the
    // line. In layout units from the client area's top-left corner.
    static QRect nameLine();

    // The client area under the sheet's frame, across its whole width: on paper, with the
    // buttons hidden, it holds the thin mark alone. In layout units, as nameLine.
    static QRect bottomStrip();

    // The client area above the sheet's frame, across its whole width: empty on paper. In layout
    // units, as nameLine.
    static QRect topStrip();

signals:
    void cancelRequested();  // "&Annulla"
    void menuRequested();    // "&Menù"
    void printRequested();   // "&Stampa"
    void exitRequested();    // "&Esci"

private:
    void buildLines();
    void buildCaptions();
    void buildBoxes();
    void buildValueLabels();
    void buildButtons();
    void connectActions();

    CharacterSheet shown_;
    SheetLabels labels_;
};

}  // namespace crepomante
