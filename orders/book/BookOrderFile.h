#pragma once
// The book's orders as an order file holds them: the number as the order's id, its inputs as
// typed, and its customer, status, dates and total.

#include "orders/OrderFileWriter.h"
#include "orders/book/BookOrder.h"

#include <QDateTime>

#include <string>

OrderFileEntry OrderFileEntryOf(const BookOrder& order);

// "2026-12-03T10:15:00+03:00": a date and time as the order file writes them, with its offset.
std::string IsoDateTime(const QDateTime& time);

// "С" or "Н": the book calls any profile but С «Н».
std::string ProfileLetter(const TOrderInputs& inputs);
