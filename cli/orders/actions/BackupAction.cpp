/*
 * Has the book back itself up to the path in the first argument, which must be present. The result
 * is success whenever backup returns, so a failure can only come out as an exception.
 */
#include "cli/common/ExitStatus.h"
#include "cli/orders/actions/Actions.h"

namespace {

class Backup : public OrdersAction {
public:
    BookAccess access() const override { return BookAccess::Read; }

    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices*) const override {
        book.backup(QString::fromStdString(request.arguments.front()));
        return kExitSuccess;
    }
};

}  // namespace

std::unique_ptr<OrdersAction> BackupAction() {
    return std::make_unique<Backup>();
}
