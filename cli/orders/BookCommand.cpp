#include "cli/orders/BookCommand.h"

#include "calc/DesignError.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/Program.h"
#include "cli/orders/BookOutput.h"
#include "cli/orders/actions/OrdersAction.h"
#include "drawing/QuoteSettings.h"
#include "orders/MaterialsCatalogue.h"
#include "orders/book/OrderBook.h"
#include "quote/PriceListReader.h"
#include "quote/QuoteError.h"

#include <memory>
#include <optional>

namespace {

bool EntersOrders(const OrdersAction& action) {
    return action.access() == BookAccess::Enter;
}

// The price list the request chooses, or nothing when the action needs none or the default list is
// missing; false when the list --prices names cannot be read.
bool ReadPrices(const OrdersAction& action, const BookRequest& request, const std::filesystem::path& programDir,
                std::optional<WorkshopPrices>& prices) {
    if (!action.needsPrices(request)) return true;
    // A list named on the command line is meant to be used; the default one only may be missing.
    const auto unusable = [&](const char* why) {
        Complain(why);
        if (!request.pricesFile.empty()) return false;
        if (EntersOrders(action)) Complain("the orders are entered without their totals");
        return true;
    };
    try {
        const std::string chosen = request.pricesFile.empty() ? SettingsPriceListPath() : request.pricesFile;
        // The list's codes are checked against the materials the orders may name.
        prices = ReadChosenWorkshopPrices(chosen, programDir, request.orderFile.catalogue);
    } catch (const QuoteError& error) {
        return unusable(error.what());
    } catch (const DesignError& error) {
        return unusable(error.what());
    }
    return true;
}

std::unique_ptr<OrderBook> OpenBook(const OrdersAction& action, const BookRequest& request) {
    std::unique_ptr<OrderBook> book;
    try {
        book =
            std::make_unique<OrderBook>(ChosenBookLocation(QString::fromStdString(request.database)), action.access());
    } catch (const BookError& error) {
        Complain(ShownOnTerminal(error.what()));
        return nullptr;
    }
    if (book->created())
        Complain(ShownOnTerminal("made a new order book " + book->location().shownConnection.toStdString()));
    book->setWaitingForImport([] { Complain("waiting for another program's import into the book to end"); });
    return book;
}

}  // namespace

int RunBookCommand(const BookRequest& request, const std::filesystem::path& programDir) {
    const std::unique_ptr<OrdersAction> action = ActionFor(request.action);
    if (!action) return kExitSuccess;
    if (!action->acceptable(request)) return kExitUnusable;
    std::optional<WorkshopPrices> prices;
    if (!ReadPrices(*action, request, programDir, prices)) return kExitUnusable;
    const std::unique_ptr<OrderBook> book = OpenBook(*action, request);
    if (!book) return kExitUnusable;
    try {
        return action->run(*book, request, prices ? &*prices : nullptr);
    } catch (const BookError& error) {
        Complain(ShownOnTerminal(error.what()));
        return kExitSomeFailed;
    }
}
