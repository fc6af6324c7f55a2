#include "cli/orders/BookCommand.h"

#include "calc/DoorSet.h"
#include "calc/Report.h"
#include "cli/common/ErrorLine.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/OrderFileInput.h"
#include "cli/common/QuotedArgument.h"
#include "cli/orders/BookImport.h"
#include "cli/orders/BookOutput.h"
#include "cli/orders/OrderPricing.h"
#include "drawing/QuoteSettings.h"
#include "orders/book/AgreedPrice.h"
#include "orders/book/OrderBook.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "platform/ErrorMessage.h"
#include "quote/OrderTotal.h"
#include "quote/PriceListReader.h"
#include "quote/QuoteError.h"
#include "quote/QuoteText.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace {

void Complain(const std::string& message) {
    PrintErrorLine("korvena-orders: " + message);
}

bool WriteAll(const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

// Output is written a page at a time, so that a list of any length takes little memory.
constexpr int kPage = 1000;

int WriteOrders(OrderBook& book, const BookRequest& request, bool exporting) {
    std::string out = ListHeader(request.format, exporting);
    std::optional<BookOrder> last;
    for (;;) {
        const QList<BookOrder> page = book.orders(request.filter, kPage, last ? &*last : nullptr);
        for (const BookOrder& order : page) out += ListLine(order, request.format, exporting);
        if (!WriteAll(out)) {
            Complain("cannot write the orders to standard output");
            return kExitSomeFailed;
        }
        out.clear();
        if (page.size() < kPage) return 0;
        last = page.back();
    }
}

// The window's refusal of an order's figures, before any book is opened or made for it.
bool RefusesOrder(const BookOrder& order) {
    try {
        ReadOrder(order.inputs);
        return false;
    } catch (const EConvertError& error) {
        Complain(cp1251::ToUtf8(WithFullStop(error.what())));
        return true;
    }
}

int Add(OrderBook& book, BookOrder order, const WorkshopPrices* prices) {
    PriceOrder(order, prices);
    book.add(order);
    return WriteAll(order.number.toStdString() + "\n") ? 0 : kExitSomeFailed;
}

// An accepted order's agreed quote, saying so; any other order's quote by the price list given.
int ShowQuote(const BookOrder& order, const WorkshopPrices* prices) {
    std::string out;
    if (order.agreed) {
        out = "Согласованная смета заказа " + ShownOnTerminal(order.number.toStdString()) + " от " +
              order.agreed->when.toString(QStringLiteral("dd.MM.yyyy")).toStdString() +
              ": цены на день принятия заказа\r\n" + QuoteText(order.agreed->quote, "\r\n") + "\r\n";
    } else if (const std::optional<Quote> quote = OrderQuote(order.inputs, prices)) {
        out = QuoteText(*quote, "\r\n") + "\r\n";  // as korvena-report --quote prints it
    } else {
        Complain("order " + ShownOnTerminal(order.number.toStdString()) +
                 " has no quote: its figures make no real door, or the price list lacks a price it needs");
        return kExitSomeFailed;
    }
    return WriteAll(out) ? 0 : kExitSomeFailed;
}

// Only the fields given change; the save keeps the rest, the agreed quote included.
int Edit(OrderBook& book, const BookRequest& request) {
    BookOrder order = book.order(QString::fromStdString(request.arguments.front()));
    if (request.customer) order.customer = *request.customer;
    if (request.phone) order.phone = *request.phone;
    if (request.address) order.address = *request.address;
    if (request.note) order.note = *request.note;
    book.save(order);
    return 0;
}

int Show(OrderBook& book, const BookRequest& request, const WorkshopPrices* prices) {
    const BookOrder order = book.order(QString::fromStdString(request.arguments.front()));
    if (request.quote) return ShowQuote(order, prices);
    TOrderParams params;
    try {
        params = ReadOrder(order.inputs);
    } catch (const EConvertError& error) {
        Complain(cp1251::ToUtf8(WithFullStop(error.what())));
        return kExitSomeFailed;
    }
    const std::string report = BuildReport(params, CalculateDoorSet(params));
    return WriteAll(request.windows1251 ? report : cp1251::ToUtf8(report)) ? 0 : kExitSomeFailed;
}

// The changes of status and the saved versions in the order they happened; a version saved with a
// change of status comes after it.
int History(OrderBook& book, const BookRequest& request) {
    const QString number = QString::fromStdString(request.arguments.front());
    const QList<StatusChange> changes = book.history(number);
    const QList<OrderVersion> versions = book.versions(number);
    std::string out;
    qsizetype change = 0, version = 0;
    while (change < changes.size() || version < versions.size()) {
        if (version == versions.size() || (change < changes.size() && changes[change].when <= versions[version].when)) {
            out += HistoryLine(changes[change++]);
        } else {
            out += VersionLine(versions[version], int(version) + 1);
            ++version;
        }
    }
    return WriteAll(out) ? 0 : kExitSomeFailed;
}

// The same change for every order named; each that fails is reported, and the others are done.
int ForEachNumber(const BookRequest& request, const std::function<void(const QString&)>& change) {
    int status = 0;
    for (const std::string& number : request.arguments) {
        try {
            change(QString::fromStdString(number));
        } catch (const BookError& error) {
            Complain(ShownOnTerminal(error.what()));
            status = kExitSomeFailed;
        }
    }
    return status;
}

int Act(OrderBook& book, const BookRequest& request, const WorkshopPrices* prices) {
    switch (request.action) {
    case BookAction::Add: return Add(book, request.order, prices);
    case BookAction::Import: return ImportOrderFile(book, request, prices);
    case BookAction::List: return WriteOrders(book, request, false);
    case BookAction::Export: return WriteOrders(book, request, true);
    case BookAction::Show: return Show(book, request, prices);
    case BookAction::Edit: return Edit(book, request);
    case BookAction::History: return History(book, request);
    case BookAction::SetStatus:
        return ForEachNumber(request, [&](const QString& number) {
            book.setStatus(number, request.status,
                           [prices](const TOrderInputs& inputs) { return OrderQuote(inputs, prices); });
        });
    case BookAction::Delete: return ForEachNumber(request, [&](const QString& number) { book.moveToBin(number); });
    case BookAction::Restore: return ForEachNumber(request, [&](const QString& number) { book.restore(number); });
    case BookAction::Backup: book.backup(QString::fromStdString(request.arguments.front())); return 0;
    case BookAction::Help: break;
    }
    return 0;
}

bool EntersOrders(BookAction action) {
    return action == BookAction::Add || action == BookAction::Import;
}

// Entering orders, accepting them and showing a quote price them.
bool Prices(const BookRequest& request) {
    return EntersOrders(request.action) || (request.action == BookAction::SetStatus && AgreesQuote(request.status)) ||
           (request.action == BookAction::Show && request.quote);
}

// Only entering orders makes a book: a mistyped path read or backed up is refused, not made empty.
BookAccess AccessFor(BookAction action) {
    if (EntersOrders(action)) return BookAccess::Enter;
    switch (action) {
    case BookAction::List:
    case BookAction::Show:
    case BookAction::History:
    case BookAction::Export:
    case BookAction::Backup: return BookAccess::Read;
    default: return BookAccess::Change;
    }
}

}  // namespace

int RunBookCommand(const BookRequest& request, const std::filesystem::path& programDir) {
    if (request.action == BookAction::Add && RefusesOrder(request.order)) return kExitUnusable;
    std::optional<WorkshopPrices> prices;
    if (Prices(request)) {
        try {
            const std::string chosen = request.pricesFile.empty() ? SettingsPriceListPath() : request.pricesFile;
            prices = ReadChosenWorkshopPrices(chosen, programDir);
        } catch (const QuoteError& error) {
            // A list named on the command line is meant to be used; the default one only may be missing.
            Complain(error.what());
            if (!request.pricesFile.empty()) return kExitUnusable;
            if (EntersOrders(request.action)) Complain("the orders are entered without their totals");
        }
    }
    std::unique_ptr<OrderBook> book;
    try {
        book = std::make_unique<OrderBook>(ChosenBookLocation(QString::fromStdString(request.database)),
                                           AccessFor(request.action));
    } catch (const BookError& error) {
        Complain(ShownOnTerminal(error.what()));
        return kExitUnusable;
    }
    if (book->created())
        Complain(ShownOnTerminal("made a new order book " + book->location().shownConnection.toStdString()));
    book->setWaitingForImport([] { Complain("waiting for another program's import into the book to end"); });
    try {
        return Act(*book, request, prices ? &*prices : nullptr);
    } catch (const BookError& error) {
        Complain(ShownOnTerminal(error.what()));
        return kExitSomeFailed;
    }
}
