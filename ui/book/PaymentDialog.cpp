/*
 * Shows an order's sums and payments, and enters a new payment or cancels an earlier one through
 * the functions in book_. ShowOrder() reads the order and its payments afresh and fills the
 * widgets; it runs at the end of the constructor and after a confirmed cancellation. payments_
 * mirrors the rows of the table, which is how SelectedPayment() turns a row into a payment.
 * accept() enters the new payment and closes the dialog, so it refreshes nothing.
 */
#include "ui/book/PaymentDialog.h"

#include "orders/book/BookError.h"
#include "quote/Money.h"
#include "ui/book/PaymentsTable.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString Roubles(qint64 kopecks) {
    return QString::fromStdString(RoublesText(kopecks));
}

// "Сумма 12 000,00, оплачено 5 000,00, остаток 7 000,00"; a balance below zero is an overpayment.
QString SumsText(const BookOrder& order) {
    QString text = QStringLiteral("Оплачено %1").arg(Roubles(order.paid));
    // With a total of 1200000 kopecks and 500000 paid, the balance is 700000 and the text gives
    // all three; without a balance it gives the paid sum alone. Reading *order.total relies on
    // balance() having a value only when there is a total.
    if (const std::optional<qint64> balance = order.balance())
        text = QStringLiteral("Сумма %1, ").arg(Roubles(*order.total)) + text.toLower() +
               (*balance < 0 ? QStringLiteral(", переплата %1").arg(Roubles(-*balance))
                             : QStringLiteral(", остаток %1").arg(Roubles(*balance)));
    return text;
}

// Empty when there is no balance or it is zero or below, so the amount field is not prefilled with
// a sum that cannot be paid.
QString BalanceToPay(const BookOrder& order) {
    return order.balance() && *order.balance() > 0 ? Roubles(*order.balance()) : QString();
}

}  // namespace

PaymentDialog::PaymentDialog(QWidget* parent, PaymentDialogBook book) : QDialog(parent), book_(std::move(book)) {
    // Errors from book_ are not caught in the constructor, so they reach the code that opens the
    // dialog.
    const BookOrder order = book_.order();
    setWindowTitle(QStringLiteral("Оплата заказа %1").arg(order.number));
    Sums = new QLabel;
    Payments = NewPaymentsTable();
    CancelPaymentButton = new QPushButton(QStringLiteral("Отменить платёж"));
    CancelPaymentButton->setEnabled(false);
    Amount = new QLineEdit;
    Way = new QComboBox;
    Way->addItems(PaymentWayNames());
    Date = new QDateEdit(QDate::currentDate());
    Date->setCalendarPopup(true);
    Date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    Note = new QLineEdit;
    Note->setPlaceholderText(QStringLiteral("аванс, доплата…"));
    Problem = new QLabel;
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020"));
    Problem->hide();

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Сумма, руб.:"), Amount);
    fields->addRow(QStringLiteral("Способ:"), Way);
    fields->addRow(QStringLiteral("Дата:"), Date);
    fields->addRow(QStringLiteral("Примечание:"), Note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Save)->setText(QStringLiteral("Внести"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PaymentDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PaymentDialog::reject);
    connect(CancelPaymentButton, &QPushButton::clicked, this, &PaymentDialog::CancelPaymentClick);
    connect(Payments->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const Payment* payment = SelectedPayment();
        CancelPaymentButton->setEnabled(payment && !payment->cancelled);
    });

    auto* cancelRow = new QHBoxLayout;
    cancelRow->addStretch();
    cancelRow->addWidget(CancelPaymentButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Sums);
    layout->addWidget(Payments, 1);
    layout->addLayout(cancelRow);
    layout->addLayout(fields);
    layout->addWidget(Problem);
    layout->addWidget(buttons);
    resize(640, 420);
    ShowOrder();
}

// The sums and the payments as the book has them now; an amount the user has not changed follows
// the balance.
void PaymentDialog::ShowOrder() {
    const BookOrder order = book_.order();
    Sums->setText(SumsText(order));
    payments_ = book_.payments();
    ShowPayments(*Payments, payments_);
    Payments->setVisible(!payments_.isEmpty());
    CancelPaymentButton->setVisible(!payments_.isEmpty());
    CancelPaymentButton->setEnabled(false);
    // With 7 000,00 prefilled and left alone, a cancellation that raises the balance to 12 000,00
    // changes the field to that; a typed 3 000,00 stays.
    if (Amount->text() == prefilled_) Amount->setText(BalanceToPay(order));
    prefilled_ = BalanceToPay(order);
}

const Payment* PaymentDialog::SelectedPayment() const {
    const QModelIndexList rows = Payments->selectionModel()->selectedRows();
    // ShowOrder() replaces payments_ before it refills the table, so a selected row may briefly
    // lie beyond the list. The pointer returned is good only until payments_ is replaced again.
    if (rows.isEmpty() || rows.front().row() >= payments_.size()) return nullptr;
    return &payments_[rows.front().row()];
}

void PaymentDialog::CancelPaymentClick() {
    const Payment* payment = SelectedPayment();
    if (!payment || payment->cancelled) return;
    const QString question = QStringLiteral("Отменить платёж от %1 на %2 руб. (%3)? Он останется в списке отменённым.")
                                 .arg(payment->date.toString(QStringLiteral("dd.MM.yyyy")), Roubles(payment->amount),
                                      PaymentWayName(payment->way));
    // No is the default button, so pressing Enter by habit leaves the payment in place.
    if (QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    const qint64 id = payment->id;
    try {
        book_.cancel(id);
        Problem->hide();
    } catch (const BookError& error) {
        ShowProblem(error.russian());
    }
    // Another desk may have cancelled it first: either way the list shows the book as it is.
    try {
        // ShowOrder() does not touch Problem, so the reason a cancellation failed stays visible
        // beside the refreshed list.
        ShowOrder();
    } catch (const BookError& error) {
        ShowProblem(error.russian());
    }
}

void PaymentDialog::ShowProblem(const QString& russianMessage) {
    Problem->setText(russianMessage);
    Problem->show();
}

void PaymentDialog::accept() {
    const ParsedAmount amount = ParseHundredths(Amount->text().toStdString(), AmountMark::Currency);
    // Amounts are counted in hundredths: 1 500,50 is 150050. A sum that parses but is zero or
    // negative has no problem set and gets the second message.
    if (amount.problem || amount.hundredths <= 0) {
        ShowProblem(amount.problem == AmountProblem::TooManyDecimals
                        ? QStringLiteral("В сумме больше двух знаков после запятой.")
                        : QStringLiteral("Сумма оплаты — число больше нуля, например 1 500,50."));
        return;
    }
    Payment payment;
    payment.amount = amount.hundredths;
    // The index is cast straight to PaymentWay, so PaymentWayNames() must list the names in the
    // order of the enum's values, starting from 0.
    payment.way = PaymentWay(Way->currentIndex());
    payment.date = Date->date();
    payment.note = Note->text();
    try {
        book_.pay(payment);
    } catch (const BookError& error) {
        // The fields keep what was typed and the dialog stays open, so the payment can be entered
        // again.
        ShowProblem(error.russian());
        return;
    }
    QDialog::accept();
}
