#pragma once
// The table of an order's changes of status and of its dates («срок», «монтаж») in «История…»,
// newest first, each with when and by whom.

#include "orders/book/BookOrder.h"
#include "orders/book/Payment.h"

#include <QList>

class QTableWidget;

QTableWidget* NewOrderChangesTable(const QList<StatusChange>& statuses, const QList<DateChange>& dates);
