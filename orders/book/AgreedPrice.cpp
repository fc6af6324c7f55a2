#include "orders/book/AgreedPrice.h"

bool AgreesQuote(OrderStatus status) {
    return status != OrderStatus::Calculation && status != OrderStatus::Cancelled;
}

KeptPrice PriceKept(const StoredPrice& stored, bool sameInputs, const BookOrder& order, const QDateTime& now) {
    // Back to «Расчёт» the price is open again.
    if (order.status == OrderStatus::Calculation) return {order.total, std::nullopt, std::nullopt};
    if (stored.agreed && sameInputs) return {qint64(stored.agreed->quote.total), stored.agreed, std::nullopt};
    KeptPrice kept{order.total, std::nullopt, std::nullopt};
    if (order.quote && AgreesQuote(order.status)) kept.agreed = AgreedQuote{*order.quote, now};
    // An order accepted before the book kept quotes has only its total to tell it by.
    if (stored.status != OrderStatus::Calculation && (stored.agreed || stored.total != order.total))
        kept.change =
            PriceChange{stored.agreed ? std::optional<qint64>(stored.agreed->quote.total) : stored.total, order.total};
    return kept;
}
