#pragma once

#include <QList>

class QRadioButton;

// Of a group of radio buttons only the checked one is a Tab stop, and the stop follows the
// check; the arrow keys and the mouse still reach every button.
void TabStopOnCheckedOnly(const QList<QRadioButton*>& group);
