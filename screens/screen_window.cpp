#include "screen_window.h"

#include "layout_units.h"

#include <QCloseEvent>

namespace crepomante {

ScreenWindow::ScreenWindow(const WindowSpec& spec)
{
    setObjectName(QString::fromLatin1(spec.name));
    setWindowTitle(QString::fromUtf8(spec.caption));

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (spec.maximizable)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);

    // The client area opens where the layout puts it, not where the desktop would.
    setGeometry(unitRect(spec.left, spec.top, spec.width, spec.height));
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
    event->ignore();
    emit closeRequested();
}

}  // namespace crepomante
