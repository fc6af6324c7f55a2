/*
 * Gives the checked button strong focus and the others click focus, once at the call and again
 * whenever a button is toggled.
 */
#include "platform/qt/RadioTabStop.h"

#include <QRadioButton>

namespace {

void UpdateTabStop(QRadioButton& button) {
    button.setFocusPolicy(button.isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

void TabStopOnCheckedOnly(const QList<QRadioButton*>& group) {
    for (QRadioButton* button : group) {
        UpdateTabStop(*button);
        QObject::connect(button, &QRadioButton::toggled, button, [button] { UpdateTabStop(*button); });
    }
}
