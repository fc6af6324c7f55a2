#include "cli/common/ExitStatus.h"
#include "cli/common/Program.h"
#include "cli/orders/BookOutput.h"
#include "cli/orders/actions/Actions.h"

#include <optional>

namespace {

// Output is written a page at a time, so that a list of any length takes little memory.
constexpr int kPage = 1000;

// The orders the filter finds, listed or exported as an order file.
class List : public OrdersAction {
public:
    explicit List(bool exporting) : exporting_(exporting) {}

    BookAccess access() const override { return BookAccess::Read; }

    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices*) const override {
        const DesignColumns design = book.holdsDesigns(request.filter) ? DesignColumns::With : DesignColumns::Without;
        std::string out = ListHeader(request.format, exporting_, design);
        std::optional<BookOrder> last;
        for (;;) {
            const QList<BookOrder> page = book.orders(request.filter, kPage, last ? &*last : nullptr);
            for (const BookOrder& order : page) {
                // Another desk gave an order its first colour or design while the list was written.
                if (design == DesignColumns::Without && NeedsDesignColumns(order, request.format)) {
                    Complain("order " + ShownOnTerminal(order.number.toStdString()) +
                             " was given a colour or a design while the orders were listed; list them again");
                    return kExitSomeFailed;
                }
                out += ListLine(order, request.format, exporting_, design, request.orderFile.catalogue);
            }
            if (!WriteToStandardOutput(out)) {
                Complain("cannot write the orders to standard output");
                return kExitSomeFailed;
            }
            out.clear();
            if (page.size() < kPage) return kExitSuccess;
            last = page.back();
        }
    }

private:
    bool exporting_;
};

}  // namespace

std::unique_ptr<OrdersAction> ListAction(bool exporting) {
    return std::make_unique<List>(exporting);
}
