#include "cli/orders/BookOptions.h"
#include "cli/orders/actions/OrdersAction.h"

std::unique_ptr<OrdersAction> ActionFor(BookAction action) {
    for (const BookActionSpec& spec : kBookActions)
        if (spec.action == action) return spec.make();
    return nullptr;
}
