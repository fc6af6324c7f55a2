#pragma once
// The items of the designer's material drop-down: the catalogue's materials grouped under their
// thickness, each with its swatch painted as the sketch paints the section.

#include "calc/MaterialCatalogue.h"

#include <QStandardItemModel>

// The item's role that holds the material's code; group headings have none and cannot be chosen.
inline constexpr int kMaterialCodeRole = Qt::UserRole + 1;

// Fills `model` with a heading for each thickness the catalogue has, ascending («4 мм»), each followed
// by its materials in the catalogue's order.
void FillMaterialChoices(QStandardItemModel& model, const MaterialCatalogue& catalogue);

// The row of the material `code` names; -1 when there is none.
int MaterialChoiceRow(const QStandardItemModel& model, const std::string& code);
