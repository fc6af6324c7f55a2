/*
 * Turns ways of paying into their Russian names and back through one list, where a name's position
 * is its PaymentWay value, so both must keep the same order.
 */
#include "orders/book/Payment.h"

QStringList PaymentWayNames() {
    return {QStringLiteral("наличные"), QStringLiteral("карта"), QStringLiteral("перевод")};
}

QString PaymentWayName(PaymentWay way) {
    return PaymentWayNames().at(int(way));
}

std::optional<PaymentWay> PaymentWayNamed(const QString& name) {
    const QStringList names = PaymentWayNames();
    // Spaces around the name are ignored: " Карта " matches index 1, Card.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name.trimmed(), Qt::CaseInsensitive) == 0) return PaymentWay(i);
    return std::nullopt;
}
