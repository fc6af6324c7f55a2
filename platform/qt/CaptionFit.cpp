/*
 * Compares the width each caption asks for with the width it has and enlarges only the ones too
 * narrow, leaving height and position alone.
 */
#include "platform/qt/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace {

void WidenToHint(QWidget& widget) {
    const int needed = widget.sizeHint().width();
    if (widget.width() < needed) widget.resize(needed, widget.height());
}

}  // namespace

void WidenToFitCaptions(QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (!label->text().isEmpty()) WidenToHint(*label);
    // Push buttons are found here too; the casts leave them at their set width.
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) WidenToHint(*button);
}
