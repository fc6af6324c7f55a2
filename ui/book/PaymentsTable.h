#pragma once
// The table of an order's payments in «Оплата…»: one row each, in the order they were entered, a
// cancelled one greyed and saying when and by whom it was cancelled.

#include "orders/book/Payment.h"

#include <QList>

class QTableWidget;

QTableWidget* NewPaymentsTable();
void ShowPayments(QTableWidget& table, const QList<Payment>& payments);
