/*
 * Tracks one order through two sets of inputs: order_ as the book holds it and shown_ as the main
 * window displayed it. Changes are judged against shown_, while saving puts back the stored colour
 * and design texts if the window still shows them as it did. open() and leave() replace the whole
 * state together, and save() needs an order to be open.
 */
#include "ui/book/OpenedOrder.h"

#include "orders/book/OrderBook.h"

namespace {

void TakeInputs(BookOrder& order, const TOrderInputs& inputs, const std::optional<Quote>& quote) {
    order.inputs = inputs;
    order.quote = quote;
    order.total = quote ? std::optional<qint64>(quote->total) : std::nullopt;
}

// The fields a design decides.
bool SameDoors(const TOrderInputs& a, const TOrderInputs& b) {
    return a.DoorsText == b.DoorsText && a.MiddleFramesText == b.MiddleFramesText && a.FillWidth == b.FillWidth;
}

bool SameInputs(const TOrderInputs& a, const TOrderInputs& b) {
    return a.ProfileText == b.ProfileText && a.UseShlegel == b.UseShlegel && a.WidthText == b.WidthText &&
           a.HeightText == b.HeightText && SameDoors(a, b) && a.ColourText == b.ColourText &&
           a.DesignText == b.DesignText;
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

TOrderInputs OpenedOrder::inputsToSave(const TOrderInputs& current) const {
    TOrderInputs inputs = current;
    if (!order_) return inputs;
    const TOrderInputs& opened = order_->inputs;
    if (current.ColourText == shown_.ColourText) inputs.ColourText = opened.ColourText;
    // An order without a design takes its doors from the window. With one, the four fields go
    // together: if just DoorsText was changed, all four are saved as the window gives them.
    if (!opened.DesignText.empty() && current.DesignText == shown_.DesignText && SameDoors(current, shown_)) {
        inputs.DesignText = opened.DesignText;
        inputs.DoorsText = opened.DoorsText;
        inputs.MiddleFramesText = opened.MiddleFramesText;
        inputs.FillWidth = opened.FillWidth;
    }
    return inputs;
}

std::optional<PriceChange> OpenedOrder::save(OrderBook& book, const TOrderInputs& current,
                                             const std::optional<Quote>& quote) {
    // The work is done on a copy, so an exception from book.save leaves order_ and shown_ as they
    // were.
    BookOrder order = *order_;
    TakeInputs(order, inputsToSave(current), quote);
    const std::optional<PriceChange> change = book.save(order);
    // Read back, so that an agreed quote the book kept is the one shown.
    order_ = book.order(order.number);
    // Not the texts that were saved, because modified() compares with what the window displays.
    shown_ = current;
    return change;
}

void OpenedOrder::saveAsNew(OrderBook& book, BookOrder& order, const TOrderInputs& current,
                            const std::optional<Quote>& quote) {
    // Must come before open(): inputsToSave still needs the order opened earlier, whose stored
    // colour and design may carry over into the new one.
    TakeInputs(order, inputsToSave(current), quote);
    book.add(order);
    open(order, current, book.location().shownConnection);
}
