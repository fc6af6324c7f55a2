/*
 * Collects an order's customer fields, and for an existing order its dates, and hands them to the
 * store_ callback. The second constructor builds on the first, then fills the widgets from the
 * order and keeps that order in order_. On Save, accept() copies order_, puts the typed fields
 * over the copy and calls store_; the dialog is accepted only when that call returns. An empty
 * number in order_ is what tells a new order from an existing one.
 */
#include "ui/book/NewOrderDialog.h"

#include "orders/book/BookError.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

NewOrderDialog::NewOrderDialog(QWidget* parent, std::function<void(BookOrder&)> store)
    : QDialog(parent), store_(std::move(store)) {
    setWindowTitle(QStringLiteral("Новый заказ"));
    Customer = new QLineEdit;
    Phone = new QLineEdit;
    Address = new QLineEdit;
    Note = new QPlainTextEdit;
    Note->setTabChangesFocus(true);
    Problem = new QLabel;
    Problem->setWordWrap(true);
    Problem->setStyleSheet(QStringLiteral("color: #b00020"));
    Problem->hide();

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Заказчик:"), Customer);
    fields->addRow(QStringLiteral("Телефон:"), Phone);
    fields->addRow(QStringLiteral("Адрес:"), Address);
    fields->addRow(QStringLiteral("Примечание:"), Note);
    HasDue = new QCheckBox(QStringLiteral("Срок:"));
    Due = new QDateEdit(QDate::currentDate());
    Due->setCalendarPopup(true);
    Due->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    HasInstall = new QCheckBox(QStringLiteral("Монтаж:"));
    Install = new QDateTimeEdit(QDateTime(QDate::currentDate(), QTime(10, 0)));
    Install->setCalendarPopup(true);
    Install->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    fields->addRow(HasDue, Due);
    fields->addRow(HasInstall, Install);
    // The date widgets are built for both uses but stay hidden here; the constructor for an
    // existing order shows them again.
    for (QWidget* date : std::initializer_list<QWidget*>{HasDue, Due, HasInstall, Install}) date->hide();
    connect(HasDue, &QCheckBox::toggled, Due, &QWidget::setEnabled);
    connect(HasInstall, &QCheckBox::toggled, Install, &QWidget::setEnabled);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Save)->setText(QStringLiteral("Сохранить"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &NewOrderDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NewOrderDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Problem);
    layout->addWidget(buttons);
}

NewOrderDialog::NewOrderDialog(QWidget* parent, const BookOrder& order, std::function<void(BookOrder&)> store)
    : NewOrderDialog(parent, std::move(store)) {
    setWindowTitle(QStringLiteral("Заказчик заказа %1").arg(order.number));
    // The whole order is kept, so fields this dialog does not show go back to store_ as they came.
    order_ = order;
    Customer->setText(order.customer);
    Phone->setText(order.phone);
    Address->setText(order.address);
    Note->setPlainText(order.note);
    HasDue->setChecked(order.due.has_value());
    if (order.due) Due->setDate(*order.due);
    HasInstall->setChecked(order.install.has_value());
    if (order.install) Install->setDateTime(*order.install);
    // toggled is emitted only on a change, and a new check box starts unchecked, so for an order
    // without a date setChecked(false) alone would leave the date field enabled.
    Due->setEnabled(HasDue->isChecked());
    Install->setEnabled(HasInstall->isChecked());
    for (QWidget* date : std::initializer_list<QWidget*>{HasDue, Due, HasInstall, Install}) date->show();
}

void NewOrderDialog::accept() {
    // Each try starts from order_ again, so changes store_ made to the copy in a failed try are
    // not carried into the next.
    BookOrder order = order_;
    order.customer = Customer->text();
    order.phone = Phone->text();
    order.address = Address->text();
    order.note = Note->toPlainText();
    // A new order has no number and its date fields were hidden, so the dates they hold by default
    // must not be taken as the user's.
    if (!order.number.isEmpty()) {
        order.due = HasDue->isChecked() ? std::optional(Due->date()) : std::nullopt;
        order.install = HasInstall->isChecked() ? std::optional(Install->dateTime()) : std::nullopt;
    }
    try {
        store_(order);
    } catch (const BookError& error) {
        Problem->setText(error.russian());
        Problem->show();
        return;
    }
    QDialog::accept();
}
