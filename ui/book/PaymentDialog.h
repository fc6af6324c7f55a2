#pragma once
// The small dialog «Оплата…» opens for an order of the book: the amount (the balance to begin
// with), how it was paid, the day and a note. Like the customer's dialog it stays open with what was
// typed until the payment is really in the book, showing why when the book refuses it.

#include "orders/book/BookOrder.h"
#include "orders/book/Payment.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

class PaymentDialog : public QDialog {
    Q_OBJECT

public:
    // `store` enters the payment, throwing BookError when it cannot.
    PaymentDialog(QWidget* parent, const BookOrder& order, std::function<void(Payment&)> store);

    QLabel* Sums = nullptr;  // the order's total, paid and balance
    QLineEdit* Amount = nullptr;
    QComboBox* Way = nullptr;
    QDateEdit* Date = nullptr;
    QLineEdit* Note = nullptr;
    QLabel* Problem = nullptr;

    void accept() override;

private:
    std::function<void(Payment&)> store_;
};
