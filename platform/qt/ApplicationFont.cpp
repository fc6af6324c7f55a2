#include "platform/qt/ApplicationFont.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class ApplicationFontRestorer {
public:
    ApplicationFontRestorer() : font_(QGuiApplication::font()) {}
    ~ApplicationFontRestorer() {
        QGuiApplication::setFont(font_);
        // Windows take the application's font again, and their children theirs. QApplication::setFont
        // would tell them too, but would also drop the fonts the desktop's theme gives kinds of widgets
        // (menus, message boxes...).
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QEvent change(QEvent::ApplicationFontChange);
            QCoreApplication::sendEvent(window, &change);
        }
    }
    ApplicationFontRestorer(const ApplicationFontRestorer&) = delete;
    ApplicationFontRestorer& operator=(const ApplicationFontRestorer&) = delete;

private:
    const QFont font_;
};

}  // namespace

void CreateInFont(const QFont& font, const std::function<void()>& create) {
    const ApplicationFontRestorer restorer;
    QGuiApplication::setFont(font);
    create();
}
