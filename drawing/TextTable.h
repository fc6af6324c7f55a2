#pragma once
// Tables of text as diagram rows: each cell's text broken into lines that fit its column, each line of a table row
// a diagram row of its own, so that a long table, or a long cell, goes on onto the next page rather than past the
// edge of this one.

#include "drawing/DiagramRows.h"

#include <QString>
#include <QStringList>

#include <vector>

inline constexpr int kTableTextSize = 12;
inline constexpr double kTableLineHeight = 17;

// The text in lines no wider than `width` canvas units at the table's size: broken between words, and a word too
// long for the width within it. An empty text is one empty line.
QStringList WrappedLines(const QString& text, double width, bool bold = false);

// A body row has a rule above it; the header row is bold on a grey ground; a plain row has neither.
enum class TableRowStyle { Body, Header, Plain };

// One row of the table: the cells in columns of the given widths (canvas units, from the left margin).
std::vector<DiagramRow> TableRows(const std::vector<double>& widths, const QStringList& cells,
                                  TableRowStyle style = TableRowStyle::Body);

// A section's heading, kept with what follows it.
DiagramRow SectionHeading(const QString& text);

// Blank room of the given height.
DiagramRow Gap(double height);
