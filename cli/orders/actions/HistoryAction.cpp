/*
 * Prints one order's past by merging its status changes and saved versions by time, then adding
 * its date changes as a block of their own. The text is collected in full before it is written.
 */
#include "cli/common/ExitStatus.h"
#include "cli/common/Program.h"
#include "cli/orders/BookOutput.h"
#include "cli/orders/PaymentOutput.h"
#include "cli/orders/actions/Actions.h"

namespace {

// The changes of status and the saved versions in the order they happened; a version saved with a
// change of status comes after it.
class History : public OrdersAction {
public:
    BookAccess access() const override { return BookAccess::Read; }

    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices*) const override {
        const QString number = QString::fromStdString(request.arguments.front());
        const QList<StatusChange> changes = book.history(number);
        const QList<OrderVersion> versions = book.versions(number);
        std::string out;
        qsizetype change = 0, version = 0;
        while (change < changes.size() || version < versions.size()) {
            // Merges two lists, each of which must already be in time order. The first test also
            // keeps the index within the versions. With changes at 10:00 and 10:05 and versions at
            // 10:00 and 10:03, the output is change, version 1, version 2, change.
            if (version == versions.size() ||
                (change < changes.size() && changes[change].when <= versions[version].when)) {
                out += HistoryLine(changes[change++]);
            } else {
                // Versions are numbered from 1 by their place in the list.
                out += VersionLine(versions[version], int(version) + 1);
                ++version;
            }
        }
        // Not merged by time, so a date change is printed after a later status change.
        for (const DateChange& change : book.dateChanges(number)) out += DateChangeLine(change);
        return WriteToStandardOutput(out) ? kExitSuccess : kExitSomeFailed;
    }
};

}  // namespace

std::unique_ptr<OrdersAction> HistoryAction() {
    return std::make_unique<History>();
}
