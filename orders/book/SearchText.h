#pragma once
// Searching orders in any case, Cyrillic included. SQLite's lower() and LIKE fold ASCII letters
// only, so each order keeps its number, customer and phone folded here, in a column of its own,
// and a search folds its text the same way.

#include <QString>

// Case-folded, "ё" as "е".
QString FoldedForSearch(const QString& text);

// The order's search column.
QString SearchColumn(const QString& number, const QString& customer, const QString& phone);
