#include "platform/qt/DropDownList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace {

bool IsTypedCharacter(const QString& text) {
    return !text.isEmpty() && text.front().isPrint();
}

}  // namespace

TDropDownList::TDropDownList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
}

// Asking for view() would create the list, so a list never opened is known by openedView_.
bool TDropDownList::isDroppedDown() const {
    return openedView_ && openedView_->isVisible();
}

void TDropDownList::showPopup() {
    if (openedView_ != view()) {
        openedView_ = view();
        // While the list is open the keys go to its view.
        openedView_->installEventFilter(this);
    }
    QComboBox::showPopup();
}

void TDropDownList::keyPressEvent(QKeyEvent* event) {
    if (!typeAhead(event->text())) QComboBox::keyPressEvent(event);
}

bool TDropDownList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == openedView_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (typeAhead(key->text()) || stepInOpenList(key->key())) return true;
    }
    return QComboBox::eventFilter(watched, event);
}

// Characters typed in quick succession build one prefix; a character that would make the
// prefix match nothing starts a new one.
bool TDropDownList::typeAhead(const QString& typed) {
    if (!IsTypedCharacter(typed)) return false;
    if (!sinceLastTyped_.isValid() || sinceLastTyped_.elapsed() > QApplication::keyboardInputInterval()) typed_.clear();
    sinceLastTyped_.start();

    if (autoDropDown_ && !isDroppedDown()) showPopup();
    typed_ += typed;
    int row = firstItemStartingWith(typed_);
    if (row < 0 && typed_ != typed) {
        typed_ = typed;
        row = firstItemStartingWith(typed_);
    }
    if (row < 0) return true;
    select(row);
    if (autoCloseUp_ && isDroppedDown() && itemText(row).compare(typed_, Qt::CaseInsensitive) == 0) hidePopup();
    return true;
}

// Up and Down on the open list choose the item at once, as on the closed list.
bool TDropDownList::stepInOpenList(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    const int row = view()->currentIndex().row() + (key == Qt::Key_Down ? 1 : -1);
    if (row >= 0 && row < count()) select(row);
    return true;
}

int TDropDownList::firstItemStartingWith(const QString& prefix) const {
    for (int row = 0; row < count(); ++row)
        if (itemText(row).startsWith(prefix, Qt::CaseInsensitive)) return row;
    return -1;
}

void TDropDownList::select(int row) {
    setCurrentIndex(row);
    if (isDroppedDown()) view()->setCurrentIndex(model()->index(row, modelColumn(), rootModelIndex()));
}
