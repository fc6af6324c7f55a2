#include "ui/book/OpenedOrder.h"

#include "orders/book/OrderBook.h"

namespace {

void TakeInputs(BookOrder& order, const TOrderInputs& inputs, const std::optional<Quote>& quote) {
    order.inputs = inputs;
    order.quote = quote;
    order.total = quote ? std::optional<qint64>(quote->total) : std::nullopt;
}

bool SameInputs(const TOrderInputs& a, const TOrderInputs& b) {
    return a.ProfileText == b.ProfileText && a.UseShlegel == b.UseShlegel && a.WidthText == b.WidthText &&
           a.HeightText == b.HeightText && a.DoorsText == b.DoorsText && a.MiddleFramesText == b.MiddleFramesText &&
           a.FillWidth == b.FillWidth;
}

}  // namespace

void OpenedOrder::open(const BookOrder& order, const TOrderInputs& shown, const QString& book) {
    order_ = order;
    shown_ = shown;
    book_ = book;
    overwriteAgreed_ = false;
}

void OpenedOrder::leave() {
    order_.reset();
    shown_ = {};
    book_.clear();
    overwriteAgreed_ = false;
}

bool OpenedOrder::modified(const TOrderInputs& current) const {
    return order_ && !SameInputs(current, shown_);
}

bool OpenedOrder::asksBeforeSaving(const TOrderInputs& current) const {
    return modified(current) && !overwriteAgreed_;
}

std::optional<PriceChange> OpenedOrder::save(OrderBook& book, const TOrderInputs& inputs,
                                             const std::optional<Quote>& quote) {
    BookOrder order = *order_;
    TakeInputs(order, inputs, quote);
    const std::optional<PriceChange> change = book.save(order);
    // Read back, so that an agreed quote the book kept is the one shown.
    order_ = book.order(order.number);
    shown_ = inputs;
    return change;
}

void OpenedOrder::saveAsNew(OrderBook& book, BookOrder& order, const TOrderInputs& inputs,
                            const std::optional<Quote>& quote) {
    TakeInputs(order, inputs, quote);
    book.add(order);
    open(order, inputs, book.location().shownConnection);
}
