#pragma once

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

// Ends the program once its window is on screen: mapped, exposed, painted for the first time and
// handed to the display server. At that moment it prints one line for the timing script,
//   drawn <CLOCK_MONOTONIC in ns> <peak resident memory so far in KiB>
// so that the figures cover the start up to the first picture and nothing of the way out.
inline void reportFirstFrame(QWidget& window)
{
    struct FirstPaint : QObject {
        using QObject::QObject;
        bool seen = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The paint runs inside the repaint that ends by flushing the window's contents; a
            // zero timer fires after that, back in the event loop.
            const auto* window = static_cast<QWidget*>(watched)->windowHandle();
            if (event->type() == QEvent::Paint && !seen && window && window->isExposed()) {
                seen = true;
                QTimer::singleShot(0, qApp, [] {
                    timespec now{};
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    std::printf("drawn %lld %lld\n",
                                static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec,
                                peakResidentKiB());
                    std::fflush(stdout);
                    QApplication::quit();
                });
            }
            return QObject::eventFilter(watched, event);
        }
        static long long peakResidentKiB()
        {
            QFile status(QStringLiteral("/proc/self/status"));
            if (!status.open(QIODevice::ReadOnly))
                return 0;
            for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
                if (line.startsWith("VmHWM:"))
                    return line.mid(6).trimmed().split(' ').first().toLongLong();
            return 0;
        }
    };
    window.installEventFilter(new FirstPaint(&window));
}
