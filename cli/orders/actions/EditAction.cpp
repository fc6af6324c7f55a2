#include "cli/common/ExitStatus.h"
#include "cli/orders/actions/Actions.h"

namespace {

// Only the fields given change; the save keeps the rest, the agreed quote included.
class Edit : public OrdersAction {
public:
    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices*) const override {
        BookOrder order = book.order(QString::fromStdString(request.arguments.front()));
        if (request.customer) order.customer = *request.customer;
        if (request.phone) order.phone = *request.phone;
        if (request.address) order.address = *request.address;
        if (request.note) order.note = *request.note;
        book.save(order);
        return kExitSuccess;
    }
};

}  // namespace

std::unique_ptr<OrdersAction> EditAction() {
    return std::make_unique<Edit>();
}
