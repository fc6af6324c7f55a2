#include "ui/book/PaymentDialog.h"

#include "orders/book/BookError.h"
#include "quote/Money.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Roubles(qint64 kopecks) {
    return QString::fromStdString(RoublesText(kopecks));
}

// "Сумма 12 000,00, оплачено 5 000,00, остаток 7 000,00"; a balance below zero is an overpayment.
QString SumsText(const BookOrder& order) {
    QString text = QStringLiteral("Оплачено %1").arg(Roubles(order.paid));
    if (const std::optional<qint64> balance = order.balance())
        text = QStringLiteral("Сумма %1, ").arg(Roubles(*order.total)) + text.toLower() +
               (*balance < 0 ? QStringLiteral(", переплата %1").arg(Roubles(-*balance))
                             : QStringLiteral(", остаток %1").arg(Roubles(*balance)));
    return text;
}

}  // namespace

PaymentDialog::PaymentDialog(QWidget* parent, const BookOrder& order, std::function<void(Payment&)> store)
    : QDialog(parent), store_(std::move(store)) {
    setWindowTitle(QStringLiteral("Оплата заказа %1").arg(order.number));
    Sums = new QLabel(SumsText(order));
    Amount = new QLineEdit;
    if (order.balance() && *order.balance() > 0) Amount->setText(Roubles(*order.balance()));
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

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Sums);
    layout->addLayout(fields);
    layout->addWidget(Problem);
    layout->addWidget(buttons);
}

void PaymentDialog::accept() {
    const ParsedAmount amount = ParseHundredths(Amount->text().toStdString(), AmountMark::Currency);
    if (amount.problem || amount.hundredths <= 0) {
        Problem->setText(amount.problem == AmountProblem::TooManyDecimals
                             ? QStringLiteral("В сумме больше двух знаков после запятой.")
                             : QStringLiteral("Сумма оплаты — число больше нуля, например 1 500,50."));
        Problem->show();
        return;
    }
    Payment payment;
    payment.amount = amount.hundredths;
    payment.way = PaymentWay(Way->currentIndex());
    payment.date = Date->date();
    payment.note = Note->text();
    try {
        store_(payment);
    } catch (const BookError& error) {
        Problem->setText(error.russian());
        Problem->show();
        return;
    }
    QDialog::accept();
}
