#pragma once
// The dialog «История…» opens for one order: every saved version of its figures and customer
// fields, newest first, with who saved it and when; «Восстановить» puts the chosen one back. Under
// them, the changes of its status and of its dates.

#include "orders/book/BookOrder.h"
#include "orders/book/Payment.h"

#include <QDialog>
#include <QList>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

class OrderHistoryDialog : public QDialog {
    Q_OBJECT

public:
    // `restore` puts a version back, throwing BookError when the book cannot take it.
    OrderHistoryDialog(QWidget* parent, const QString& number, const QList<OrderVersion>& versions,
                       const QList<StatusChange>& statuses, const QList<DateChange>& dates,
                       std::function<void(const OrderVersion&)> restore);

    QTableWidget* Versions = nullptr;  // row 0 is the newest
    QPushButton* RestoreButton = nullptr;
    QTableWidget* Changes = nullptr;  // of status and dates, row 0 the newest
    QLabel* Problem = nullptr;        // why the last restore failed

private:
    void RestoreClick();

    QList<OrderVersion> versions_;  // newest first, as the rows
    std::function<void(const OrderVersion&)> restore_;
};
