/*
 * Turns statuses into their Russian names and back by position, so the list in StatusNames must
 * keep the order of the OrderStatus values.
 */
#include "orders/book/OrderStatus.h"

QStringList StatusNames() {
    return {QStringLiteral("Расчёт"), QStringLiteral("Принят"), QStringLiteral("В работе"),
            QStringLiteral("Готов"),  QStringLiteral("Выдан"),  QStringLiteral("Отменён")};
}

QString StatusName(OrderStatus status) {
    return StatusNames().at(int(status));
}

std::optional<OrderStatus> StatusNamed(const QString& name) {
    // Case is folded before the letter is replaced, so a capital "Ё" becomes "е" too.
    const auto folded = [](QString text) { return text.trimmed().toCaseFolded().replace(u'ё', u'е'); };
    const QStringList names = StatusNames();
    for (int i = 0; i < names.size(); ++i)
        if (folded(names[i]) == folded(name)) return OrderStatus(i);
    return std::nullopt;
}
