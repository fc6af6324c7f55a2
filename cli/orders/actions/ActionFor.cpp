/*
 * Finds the first row of kBookActions for the action and has it make the object, which the caller
 * owns; null when no row matches.
 */
#include "cli/orders/BookOptions.h"
#include "cli/orders/actions/OrdersAction.h"

std::unique_ptr<OrdersAction> ActionFor(BookAction action) {
    for (const BookActionRow& row : kBookActions)
        if (row.action == action) return row.make();
    return nullptr;
}
