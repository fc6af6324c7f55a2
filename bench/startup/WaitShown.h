#pragma once
// Waits until a window has been exposed and painted for the first time. QTest's wait for an exposed
// window checks between 10 ms sleeps, which would add up to 10 ms per pass of the event loop to the
// figure; this returns as soon as the expose event has been handled, which for widgets includes
// their first paint.

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            // Quitting here ends the loop once this event, and the paint it causes, are handled.
            if (auto* window = qobject_cast<QWindow*>(watched); window && window->isExposed()) loop_.quit();
        }
        return false;
    }

private:
    QEventLoop& loop_;
};

inline bool WaitShown(QWidget& widget) {
    QWindow* window = widget.windowHandle();
    if (window == nullptr) return false;
    if (window->isExposed()) return true;
    QEventLoop loop;
    ExposeWatch watch(loop);
    window->installEventFilter(&watch);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    window->removeEventFilter(&watch);
    return window->isExposed();
}
