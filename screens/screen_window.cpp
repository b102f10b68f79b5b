/*
 * Sets up a top-level window from a WindowLayout, chains its controls for the Tab key, and turns a
 * close from the frame into a signal. A screen must create its controls before calling
 * setFocusOrder, which finds them by name.
 */
#include "screen_window.h"

#include "layout_units.h"

#include <QCloseEvent>

namespace crepomante {

ScreenWindow::ScreenWindow(const WindowLayout& layout)
{
    setObjectName(QString::fromLatin1(layout.name));
    setWindowTitle(QString::fromUtf8(layout.caption));

    // CustomizeWindowHint turns off the default frame hints, so the frame offers just what is
    // listed here.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (layout.maximizable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);

    // The client area opens where the layout puts it, not where the desktop would.
    setGeometry(unitRect(layout.left, layout.top, layout.width, layout.height));
    setAttribute(Qt::WA_Moved);
}

void ScreenWindow::setFocusOrder(std::initializer_list<const char*> names)
{
    const char* previous = nullptr;
    for (const char* name : names) {
        if (previous)
            setTabOrder(control(previous), control(name));
        previous = name;
    }
}

void ScreenWindow::setFocusOrder(std::span<const ButtonRow> buttons)
{
    for (std::size_t i = 1; i < buttons.size(); ++i)
        setTabOrder(control(buttons[i - 1].name), control(buttons[i].name));
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open; whatever handles closeRequested decides what
    // happens next.
    event->ignore();
    emit closeRequested();
}

}  // namespace crepomante
