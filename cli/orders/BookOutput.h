#pragma once
// How korvena-orders writes orders: the list as text, JSON Lines or CSV, the export as an order
// file, and an order's history: its statuses and its versions. Every text is UTF-8.

#include "calc/MaterialCatalogue.h"
#include "cli/orders/BookRequest.h"
#include "orders/OrderFileWriter.h"
#include "orders/book/BookOrder.h"

#include <string>

// The header row a CSV output starts with; empty for the other formats. The export's CSV has the
// list's columns, dates included, so `exporting` changes nothing any more. The colour and design
// columns come last, where `design` says so: only a list of orders with either needs them.
std::string ListHeader(ListFormat format, bool exporting, DesignColumns design = DesignColumns::Without);

// One order, with its line end; the list's JSON and text calculate it with `catalogue`.
std::string ListLine(const BookOrder& order, ListFormat format, bool exporting, DesignColumns design,
                     const MaterialCatalogue& catalogue);

// Whether a CSV list or a spreadsheet's table without the design columns has no place for this
// order's colour or design.
bool NeedsDesignColumns(const BookOrder& order, ListFormat format);

std::string HistoryLine(const StatusChange& change);
// The order's `ordinal`th saved version (from 1), with who saved it when that is known.
std::string VersionLine(const OrderVersion& version, int ordinal);

// A text printed to a terminal: control characters written as \xNN, so that a hostile name
// cannot move the cursor or change colours.
std::string ShownOnTerminal(const std::string& utf8);
