#pragma once
// The small dialog «Оплата…» opens for an order of the book: the order's payments so far, where a
// mistaken one is cancelled (it stays listed, marked), and a new one: the amount (the balance to
// begin with), how it was paid, the day and a note. Like the customer's dialog it stays open with
// what was typed until the payment is really in the book, showing why when the book refuses it.

#include "orders/book/BookOrder.h"
#include "orders/book/Payment.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// What the dialog asks of the book; each throws BookError when it cannot.
struct PaymentDialogBook {
    std::function<BookOrder()> order;
    std::function<QList<Payment>()> payments;
    std::function<void(Payment&)> pay;
    std::function<void(qint64 id)> cancel;
};

class PaymentDialog : public QDialog {
    Q_OBJECT

public:
    PaymentDialog(QWidget* parent, PaymentDialogBook book);

    QLabel* Sums = nullptr;            // the order's total, paid and balance
    QTableWidget* Payments = nullptr;  // in the order they were entered
    QPushButton* CancelPaymentButton = nullptr;
    QLineEdit* Amount = nullptr;
    QComboBox* Way = nullptr;
    QDateEdit* Date = nullptr;
    QLineEdit* Note = nullptr;
    QLabel* Problem = nullptr;

    void accept() override;

private:
    void ShowOrder();
    void CancelPaymentClick();
    void ShowProblem(const QString& russianMessage);
    const Payment* SelectedPayment() const;

    PaymentDialogBook book_;
    QList<Payment> payments_;  // as the rows
    QString prefilled_;        // the amount the dialog filled in, followed while the user keeps it
};
