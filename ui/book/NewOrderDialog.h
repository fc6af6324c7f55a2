#pragma once
// The small dialog «Сохранить» opens for a new order: who it is for; «Заказчик…» opens it for
// an order of the book, to correct those fields. It stays open with what was
// typed until the order is really stored, so a book that is down or refuses the order loses
// nothing: the dialog shows why and the user can try again or copy the text elsewhere.

#include "orders/book/BookOrder.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class NewOrderDialog : public QDialog {
    Q_OBJECT

public:
    // `store` enters the order in the book, throwing BookError when it cannot.
    NewOrderDialog(QWidget* parent, std::function<void(BookOrder&)> store);
    // The same fields for an order of the book: they start as `order` has them, and `store` is
    // given the order with the fields as corrected.
    NewOrderDialog(QWidget* parent, const BookOrder& order, std::function<void(BookOrder&)> store);

    QLineEdit* Customer = nullptr;
    QLineEdit* Phone = nullptr;
    QLineEdit* Address = nullptr;
    QPlainTextEdit* Note = nullptr;
    // An order of the book's dates, each with whether it has one; not shown for a new order.
    QCheckBox* HasDue = nullptr;
    QDateEdit* Due = nullptr;
    QCheckBox* HasInstall = nullptr;
    QDateTimeEdit* Install = nullptr;
    QLabel* Problem = nullptr;  // why the last try did not store the order

    void accept() override;

private:
    std::function<void(BookOrder&)> store_;
    BookOrder order_;
};
