#pragma once
// A payment an order took, the ways a customer pays, and the changes of an order's dates. A
// payment is never changed or deleted: a mistaken one is cancelled and stays in the list, marked.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

enum class PaymentWay { Cash, Card, Transfer };
inline constexpr int kPaymentWayCount = 3;

// «наличные», «карта», «перевод».
QString PaymentWayName(PaymentWay way);
QStringList PaymentWayNames();
// The way a name gives, in any case; nullopt for any other text.
std::optional<PaymentWay> PaymentWayNamed(const QString& name);

struct Payment {
    qint64 id = 0;      // the book's, which cancelPayment takes; 0 for one not yet entered
    QDate date;         // the day it was paid
    qint64 amount = 0;  // kopecks, above zero
    PaymentWay way = PaymentWay::Cash;
    QString note;
    QDateTime entered;  // when, by whom and on which computer it was entered
    QString user;
    QString host;
    // Set once it is cancelled: when and by whom.
    std::optional<QDateTime> cancelled;
    QString cancelledBy;
    QString cancelledHost;
};

// Which of an order's dates a change is of.
enum class OrderDate { Due, Install };

// One change of an order's due date or installation time, kept as its status changes are.
struct DateChange {
    QDateTime when;
    OrderDate which = OrderDate::Due;
    QString from, to;  // as the book keeps them ("2027-01-15", "2027-01-20 10:30"); empty for none
    QString user;
    QString host;
};
