/*
 * Asks the field's own style for a button's rectangle, in the field's coordinates, so clicks land
 * correctly under different styles.
 */
#include "SpinButtons.h"

#include <QStyleOptionSpinBox>

QPoint SpinButtonCentre(const QAbstractSpinBox& field, QStyle::SubControl button) {
    QStyleOptionSpinBox option;
    option.initFrom(&field);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = field.buttonSymbols();
    option.frame = field.hasFrame();
    return field.style()->subControlRect(QStyle::CC_SpinBox, &option, button, &field).center();
}
