/*
 * An event filter on the window waits for its first paint, queues the loading of the icons on the
 * event loop and then removes itself.
 */
#include "ui/ApplicationIcon.h"

#include "resources/KorvenaResources.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace {

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addPixmap(KorvenaPng(QStringLiteral(":/icons/korvena-%1.png").arg(size)));
    return icon;
}

// Sets the icon in the event loop's round after the window's first painting.
class IconAfterFirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Bound to qApp, not to this filter, which is deleted before or around the time the
            // timer fires.
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(ApplicationIcon()); });
            deleteLater();
        }
        // The paint event still goes on to the window.
        return false;
    }
};

}  // namespace

void SetApplicationIconOnceShown(QWidget& window) {
    // The window owns the filter, so one that never paints still frees it.
    window.installEventFilter(new IconAfterFirstFrame(&window));
}
