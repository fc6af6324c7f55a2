/*
 * Puts the import behind the action interface: it asks for access to enter orders and for prices,
 * and leaves the work and the exit status to ImportOrderFile.
 */
#include "cli/orders/BookImport.h"
#include "cli/orders/actions/Actions.h"

namespace {

class Import : public OrdersAction {
public:
    BookAccess access() const override { return BookAccess::Enter; }
    bool needsPrices(const BookRequest&) const override { return true; }

    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices* prices) const override {
        return ImportOrderFile(book, request, prices);
    }
};

}  // namespace

std::unique_ptr<OrdersAction> ImportAction() {
    return std::make_unique<Import>();
}
