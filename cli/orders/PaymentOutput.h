#pragma once
// How korvena-orders writes an order's money and dates: the payments, the sums they come to, and
// the changes of its due date and installation time. Every text is UTF-8.

#include "orders/book/BookOrder.h"
#include "orders/book/Payment.h"

#include <string>

// "сумма 1 000,00, оплачено 300,00, остаток 700,00"; «переплата» for a balance below zero, and
// only what was paid for an order without a total.
std::string MoneyText(const BookOrder& order);

// ", оплачено 300,00, остаток 700,00, срок 15.01.2027, монтаж 20.01.2027 10:30": what the text list
// adds to an order's line; nothing for an order without payments or dates, which lists as ever.
std::string ListedMoneyAndDates(const BookOrder& order);

// "12  03.01.2027  300,00  наличные  «аванс»  внесена 03.01.2027 12:00:01 user@host", and
// "  отменена ..." once cancelled.
std::string PaymentLine(const Payment& payment);

// "2027-01-03 12:00:01  срок 15.01.2027 → 20.01.2027  user@host", as the history's lines read.
std::string DateChangeLine(const DateChange& change);

// As the JSON and CSV lists give them: "2027-01-15", "2027-01-20T10:30"; empty for none.
std::string DueValue(const BookOrder& order);
std::string InstallValue(const BookOrder& order);
