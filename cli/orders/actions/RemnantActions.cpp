// The store of remnants: its list, and the stocktake's additions and removals by hand.

#include "cli/common/ExitStatus.h"
#include "cli/common/OptionValues.h"
#include "cli/common/Program.h"
#include "cli/common/QuotedArgument.h"
#include "cli/orders/BookOutput.h"
#include "cli/orders/RemnantOutput.h"
#include "cli/orders/actions/Actions.h"
#include "orders/book/RemnantStore.h"
#include "plan/common/PlanLimits.h"

#include <functional>

namespace {

// Reads the store and prints one of two lists: the remnants it holds, or with remnantHistory the
// changes made to it.
class Remnants : public OrdersAction {
public:
    BookAccess access() const override { return BookAccess::Read; }

    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices*) const override {
        std::string out;
        // The history has a single form: it gets no header, and request.format plays no part in
        // it.
        if (request.remnantHistory) {
            for (const RemnantChange& change : RemnantStore(book).history()) out += RemnantChangeLine(change);
        } else {
            // The header and the lines must be given the same format, or the columns would not
            // belong to their headings.
            out = RemnantsHeader(request.format);
            for (const StoredRemnant& remnant : RemnantStore(book).remnants())
                out += RemnantLine(remnant, request.format);
        }
        if (WriteToStandardOutput(out)) return kExitSuccess;
        Complain("cannot write the remnants to standard output");
        return kExitSomeFailed;
    }
};

QString Text(const std::string& value) {
    return QString::fromStdString(value);
}

// "bar KIND LEN" or "sheet MATERIAL LxW", with the colour --colour gave a bar. Throws UsageError.
RemnantSize SizeOf(const BookRequest& request) {
    // The arguments go by position: bar or sheet, then the kind or material, then the size. All
    // three must be there, as the indexes are not checked here.
    const std::vector<std::string>& given = request.arguments;
    // Starting from the request's remnant carries over the colour that --colour set; the kind and
    // the size are then filled in from the arguments.
    RemnantSize size = request.remnant;
    size.kind = Text(given[1]);
    if (given[0] == "bar") {
        // For "bar upper_guide 1200" the kind is upper_guide and the length 1200; a length below 1
        // or above kLongestLength is outside the accepted range.
        size.length = WholeValue("add-remnant", given[2], 1, kLongestLength, "a length of whole mm");
    } else if (given[0] == "sheet") {
        if (!size.colour.isEmpty()) throw UsageError("--colour is for bars; a sheet has its material");
        // Only a sheet sets the shape; a bar keeps the one that request.remnant came with.
        size.shape = RemnantShape::Sheet;
        const auto [length, width] =
            SizeValue("add-remnant", given[2], kLongestLength, "a sheet's size in whole mm as L×W or LxW");
        size.length = length;
        size.width = width;
    } else {
        throw UsageError("add-remnant takes bar KIND LEN or sheet MATERIAL LxW, not " + QuotedArgument(given[0]));
    }
    return size;
}

// Whether the arguments read, said on standard error when they do not: before any book is opened.
bool Reads(const std::function<void()>& read) {
    // Only UsageError becomes a refusal; any other exception passes through to the caller.
    try {
        read();
        return true;
    } catch (const UsageError& error) {
        Complain(error.what());
        return false;
    }
}

// The arguments are read twice: acceptable reads them for their errors alone and drops the result,
// and run reads them again for the values. SizeOf must therefore depend on nothing but the
// request.
class AddRemnant : public OrdersAction {
public:
    bool acceptable(const BookRequest& request) const override {
        return Reads([&] { SizeOf(request); });
    }

    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices*) const override {
        const qint64 id = RemnantStore(book).add(SizeOf(request), request.remnantCount, request.remnantNote);
        return WriteToStandardOutput(std::to_string(id) + "\n") ? kExitSuccess : kExitSomeFailed;
    }
};

// Checks first and reads again in run, as AddRemnant does, with IdOf in the place of SizeOf.
class RemoveRemnant : public OrdersAction {
public:
    bool acceptable(const BookRequest& request) const override {
        return Reads([&] { IdOf(request); });
    }

    int run(OrderBook& book, const BookRequest& request, const WorkshopPrices*) const override {
        RemnantStore(book).remove(IdOf(request), request.remnantCount, request.remnantNote);
        return kExitSuccess;
    }

private:
    // Ids start at 1, so zero and negative numbers are outside the range, while the upper bound is
    // the whole range of qint64.
    static qint64 IdOf(const BookRequest& request) {
        return WholeValue("remove-remnant", request.arguments.front(), 1, INT64_MAX,
                          "the number remnants lists it with");
    }
};

}  // namespace

std::unique_ptr<OrdersAction> RemnantsAction() {
    return std::make_unique<Remnants>();
}

std::unique_ptr<OrdersAction> AddRemnantAction() {
    return std::make_unique<AddRemnant>();
}

std::unique_ptr<OrdersAction> RemoveRemnantAction() {
    return std::make_unique<RemoveRemnant>();
}
