#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Ends the program right after the window has been painted for the first time, so a start-up
// figure covers everything up to the first picture on screen.
inline void endWhenDrawn(QWidget& window)
{
    struct FirstPaint : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                QTimer::singleShot(0, qApp, &QApplication::quit);
            return QObject::eventFilter(watched, event);
        }
    };
    window.installEventFilter(new FirstPaint(&window));
}
