#pragma once
// Writing order files, as OrderFileReader reads them back: CSV with a header row or JSON Lines,
// in UTF-8, each order's fields as typed followed by the order book's fields. This is what
// korvena-orders export and the book window's export write, and import reads.

#include "orders/CustomerFields.h"
#include "orders/OrderFields.h"
#include "orders/OrderFile.h"

#include <string>
#include <vector>

// One order of the file; its texts are UTF-8. The schlegel is "1" or "0", the total whole kopecks
// or empty for none; JSON Lines writes them as a boolean and a number or null.
struct OrderFileEntry {
    OrderFieldTexts order;
    CustomerFieldTexts customer;
};

// Whether a CSV file has the colour and design columns, after all others: only a file of orders with a
// colour or a design needs them, and without them a file is written as it was before there were any.
// JSON Lines writes the keys of each order that has them.
enum class DesignColumns { Without, With };

// Whether any of the entries has a colour or a design.
bool NeedDesignColumns(const std::vector<OrderFileEntry>& entries);

// The header row a CSV file starts with; empty for JSON Lines.
std::string OrderFileHeader(OrderFileFormat format, DesignColumns design = DesignColumns::Without);

// One order, with its line end. Every CSV text is written with the formula guard, which the reader
// takes off again. A CSV file written without the design columns has no place for an order's colour
// or design: give it With when NeedDesignColumns says so.
std::string OrderFileLine(const OrderFileEntry& entry, OrderFileFormat format,
                          DesignColumns design = DesignColumns::Without);
