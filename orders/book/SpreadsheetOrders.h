#pragma once
// The book's orders as a table for a person's spreadsheet in a Russian locale: a UTF-8 byte-order
// mark, ';' between fields, Russian headings, dates as dd.MM.yyyy and money in roubles with a
// decimal comma, so that it opens without garbling and sums add up. Not read back as an order file.

#include "orders/book/BookOrder.h"

#include <string>

// The byte-order mark and the heading row; with `design`, the colour's and the design's after all
// others, which only a table of orders with either needs.
std::string SpreadsheetHeader(bool design = false);

// One order, with its line end.
std::string SpreadsheetLine(const BookOrder& order, bool design = false);
