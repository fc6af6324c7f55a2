#pragma once
// Where a spin edit's up and down buttons are, for clicking them as a user would.

#include <QAbstractSpinBox>
#include <QPoint>
#include <QStyle>

QPoint SpinButtonCentre(const QAbstractSpinBox& field, QStyle::SubControl button);
