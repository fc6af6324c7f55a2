/*
 * Turns an order of the book into the texts an order file holds, all of them UTF-8. The inputs are
 * kept as Windows-1251 and go through cp1251::ToUtf8, while the customer's fields are QStrings and
 * go through Utf8. Each text is put at the place its enumerator names, so the order of the calls
 * does not matter.
 */
#include "orders/book/BookOrderFile.h"

#include "calc/PriceList.h"
#include "orders/book/OrderStatus.h"
#include "platform/Cp1251.h"

namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace

std::string IsoDateTime(const QDateTime& time) {
    // Qt::ISODate writes no offset for a plain local time, so the time is first turned into one
    // with a fixed offset, its own; the hour it shows stays the same.
    return Utf8(time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate));
}

std::string ProfileLetter(const TOrderInputs& inputs) {
    return inputs.ProfileText == kProfileS ? "С" : "Н";
}

OrderFileEntry OrderFileEntryOf(const BookOrder& order) {
    const TOrderInputs& inputs = order.inputs;
    OrderFileEntry entry;
    auto set = [&entry](OrderField field, std::string text) { entry.order[std::size_t(field)] = std::move(text); };
    set(OrderField::Id, Utf8(order.number));
    set(OrderField::Profile, ProfileLetter(inputs));
    set(OrderField::Schlegel, inputs.UseShlegel ? "1" : "0");
    set(OrderField::Width, cp1251::ToUtf8(inputs.WidthText));
    set(OrderField::Height, cp1251::ToUtf8(inputs.HeightText));
    set(OrderField::Doors, cp1251::ToUtf8(inputs.DoorsText));
    set(OrderField::MiddleFrames, cp1251::ToUtf8(inputs.MiddleFramesText));
    // A design's order that came without a fill keeps none (0), which a file leaves empty as it came.
    set(OrderField::Fill,
        inputs.FillWidth == 0 && !inputs.DesignText.empty() ? std::string() : std::to_string(inputs.FillWidth));
    set(OrderField::Colour, cp1251::ToUtf8(inputs.ColourText));
    set(OrderField::Design, cp1251::ToUtf8(inputs.DesignText));
    auto setCustomer = [&entry](CustomerField field, std::string text) {
        entry.customer[std::size_t(field)] = std::move(text);
    };
    setCustomer(CustomerField::Customer, Utf8(order.customer));
    setCustomer(CustomerField::Phone, Utf8(order.phone));
    setCustomer(CustomerField::Address, Utf8(order.address));
    setCustomer(CustomerField::Note, Utf8(order.note));
    setCustomer(CustomerField::Status, Utf8(StatusName(order.status)));
    setCustomer(CustomerField::Created, IsoDateTime(order.created));
    setCustomer(CustomerField::Changed, IsoDateTime(order.changed));
    // No total leaves the field empty, so that it is told apart from a total of 0, which is
    // written "0".
    setCustomer(CustomerField::Total, order.total ? std::to_string(*order.total) : std::string());
    return entry;
}
