#pragma once

#include "painted_surface.h"

#include <QPushButton>
#include <initializer_list>

namespace crepomante {

// How a screen's window looks when it is built: its name, caption, client area on the desktop
// (layout units) and whether its frame offers a maximise button.
struct WindowLayout {
    const char* name;
    const char* caption;
    int left, top, width, height;
    bool maximizable = false;
};

// A top-level screen. Closing it from the frame only asks: the program decides what a close
// means, since a screen, once created, lives until the program ends.
class ScreenWindow : public PaintedSurface {
    Q_OBJECT

public:
    explicit ScreenWindow(const WindowLayout& layout);

    // A control of this screen, found by its name in the layout.
    template <typename Control = QWidget>
    Control* control(const char* name) const
    {
        return findChild<Control*>(QString::fromLatin1(name));
    }

    // Tab moves through the named controls in this order.
    void setFocusOrder(std::initializer_list<const char*> names);
    void setFocusOrder(std::span<const ButtonRow> buttons);

signals:
    void closeRequested();

protected:
    // Makes a click on the named button raise one of the screen's own signals.
    template <typename Screen>
    void forwardClicks(const char* buttonName, void (Screen::*signal)())
    {
        connect(control<QPushButton>(buttonName), &QPushButton::clicked, static_cast<Screen*>(this),
                signal);
    }

    void closeEvent(QCloseEvent* event) override;
};

}  // namespace crepomante
