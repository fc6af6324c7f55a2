#include "orders/book/OrderListQuery.h"

#include "orders/book/BookSchema.h"
#include "orders/book/OrderColumns.h"

#include <QVariant>

namespace {

// What sorts below every amount: an order without a total has no balance either. The indexes on
// the total and the balance are on these very expressions, which is how the engines find them.
constexpr qint64 kNoAmount = -4611686018427387904;

// A column of the schema of payments, or what it holds for every order of an older book.
QString Column(const char* name, int schema) {
    if (schema >= kFirstSchemaWithPayments) return QLatin1String(name);
    return QLatin1String(name) == QLatin1String("paid") ? QStringLiteral("0") : QStringLiteral("''");
}

QString KeyExpression(OrderSortKey key, int schema) {
    switch (key) {
    case OrderSortKey::Number: return QStringLiteral("number");
    case OrderSortKey::Created: return QStringLiteral("created");
    case OrderSortKey::Customer: return QStringLiteral("substr(customer, 1, 100)");
    case OrderSortKey::Phone: return QStringLiteral("substr(phone, 1, 100)");
    case OrderSortKey::Status: return QStringLiteral("status");
    case OrderSortKey::Total: return QStringLiteral("COALESCE(total, %1)").arg(kNoAmount);
    case OrderSortKey::Paid: return Column("paid", schema);
    case OrderSortKey::Balance:
        return QStringLiteral("COALESCE(total - %1, %2)").arg(Column("paid", schema)).arg(kNoAmount);
    case OrderSortKey::Due: return Column("due", schema);
    case OrderSortKey::Install: return Column("install", schema);
    }
    return QStringLiteral("created");
}

// The key of an order as KeyExpression computes it in the book, but for the texts, which the
// engine cuts.
QVariant KeyValue(OrderSortKey key, const BookOrder& order) {
    switch (key) {
    case OrderSortKey::Number: return order.number;
    case OrderSortKey::Created: return order.created.toMSecsSinceEpoch();
    case OrderSortKey::Customer: return order.customer;
    case OrderSortKey::Phone: return order.phone;
    case OrderSortKey::Status: return int(order.status);
    case OrderSortKey::Total: return order.total.value_or(kNoAmount);
    case OrderSortKey::Paid: return order.paid;
    case OrderSortKey::Balance: return order.balance().value_or(kNoAmount);
    case OrderSortKey::Due: return DueText(order.due);
    case OrderSortKey::Install: return InstallText(order.install);
    }
    return {};
}

// A book without payments or dates holds the same in each order, which sorts by number then.
OrderSortKey KeyHeld(OrderSortKey key, int schema) {
    const bool later = key == OrderSortKey::Paid || key == OrderSortKey::Due || key == OrderSortKey::Install;
    return later && schema < kFirstSchemaWithPayments ? OrderSortKey::Number : key;
}

QString Direction(const OrderSort& sort) {
    return sort.descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
}

}  // namespace

void AppendMoneyAndDateConditions(const OrderFilter& filter, int schema, QStringList& conditions,
                                  QVariantList& values) {
    const QString due = Column("due", schema), install = Column("install", schema);
    if (filter.unpaid) conditions << KeyExpression(OrderSortKey::Balance, schema) + QStringLiteral(" > 0");
    if (filter.overdueOn) {
        conditions << QStringLiteral("%1 > '' AND %1 < ? AND status < ?").arg(due);
        values << DueText(filter.overdueOn) << int(OrderStatus::Ready);
    }
    if (filter.dueFrom) {
        conditions << due + QStringLiteral(" >= ?");
        values << DueText(filter.dueFrom);
    }
    if (filter.dueTo) {
        conditions << QStringLiteral("%1 > '' AND %1 <= ?").arg(due);
        values << DueText(filter.dueTo);
    }
    if (filter.installFrom) {
        conditions << install + QStringLiteral(" >= ?");
        values << DueText(filter.installFrom);
    }
    if (filter.installTo) {
        conditions << QStringLiteral("%1 > '' AND %1 < ?").arg(install);
        values << DueText(filter.installTo->addDays(1));
    }
}

QString OrderByClause(const OrderSort& sort, int schema) {
    const QString direction = Direction(sort);
    const OrderSortKey key = KeyHeld(sort.key, schema);
    if (key == OrderSortKey::Number) return QStringLiteral("number ") + direction;
    return QStringLiteral("%1 %2, number %2").arg(KeyExpression(key, schema), direction);
}

QString AfterCondition(const OrderSort& sort, int schema, const BookOrder& last, QVariantList& values) {
    const QString comparison = sort.descending ? QStringLiteral("<") : QStringLiteral(">");
    const OrderSortKey key = KeyHeld(sort.key, schema);
    if (key == OrderSortKey::Number) {
        values << last.number;
        return QStringLiteral("number %1 ?").arg(comparison);
    }
    values << KeyValue(key, last) << last.number;
    // A text is cut by the engine, as the index has it, in characters as the engine counts them.
    const bool text = key == OrderSortKey::Customer || key == OrderSortKey::Phone;
    return QStringLiteral("(%1, number) %2 (%3, ?)")
        .arg(KeyExpression(key, schema), comparison, text ? QStringLiteral("substr(?, 1, 100)") : QStringLiteral("?"));
}
