#include "cli/orders/BookImport.h"

#include "cli/common/EachOrder.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/OrderFileInput.h"
#include "cli/common/Program.h"
#include "cli/common/QuotedArgument.h"
#include "cli/orders/BookOutput.h"
#include "cli/orders/BookRequest.h"
#include "cli/orders/OrderPricing.h"
#include "cli/orders/OrderSpool.h"

#include <unordered_map>

namespace {

// A message names this many numbers, and says how many more there are.
constexpr qsizetype kNumbersNamed = 10;

// Numbers asked of the book at once while the file is checked.
constexpr qsizetype kNumbersAsked = 500;

// The numbers a message names; `count` of them in all.
std::string NamedNumbers(const QStringList& numbers, qint64 count) {
    std::string named = ShownOnTerminal(numbers.mid(0, kNumbersNamed).join(QStringLiteral(", ")).toStdString());
    if (count > kNumbersNamed) named += " and " + std::to_string(count - kNumbersNamed) + " more";
    return named;
}

// An order's time as export writes it (ISO 8601, "2027-01-02T10:15:00+03:00"); unset when empty.
bool TimeFromRecord(const OrderRecord& record, CustomerField field, QDateTime& time, std::string& error) {
    const std::optional<std::string>& value = record.customer[std::size_t(field)];
    const QString text = value ? QString::fromStdString(*value).trimmed() : QString();
    if (text.isEmpty()) return true;
    time = QDateTime::fromString(text, Qt::ISODate);
    if (time.isValid()) return true;
    error = std::string("the ") + std::string(CustomerFieldName(field)) + " time " + QuotedArgument(*value) +
            " is not a date and time as YYYY-MM-DDTHH:MM:SS+03:00";
    return false;
}

// The book's order a record of an order file gives; false with `error` set when its status or a
// time is none.
bool OrderFromRecord(const OrderRecord& record, BookOrder& order, std::string& error) {
    if (record.idGiven) order.number = QString::fromStdString(record.id);
    order.inputs = record.order->inputs;
    const auto text = [&](CustomerField field) {
        const std::optional<std::string>& value = record.customer[std::size_t(field)];
        return value ? QString::fromStdString(*value) : QString();
    };
    order.customer = text(CustomerField::Customer);
    order.phone = text(CustomerField::Phone);
    order.address = text(CustomerField::Address);
    order.note = text(CustomerField::Note);
    if (!TimeFromRecord(record, CustomerField::Created, order.created, error) ||
        !TimeFromRecord(record, CustomerField::Changed, order.changed, error))
        return false;
    const QString status = text(CustomerField::Status);
    if (status.trimmed().isEmpty()) return true;
    const std::optional<OrderStatus> named = StatusNamed(status);
    if (!named) {
        error = "the status " + QuotedArgument(status.toStdString()) + " is none of " + StatusChoices(", ");
        return false;
    }
    order.status = *named;
    return true;
}

// What the first reading found besides the orders it kept.
struct Checked {
    bool allRead = true;
    QStringList taken;  // numbers the book has, the first few
    qint64 takenCount = 0;
};

class NumberCheck {
public:
    NumberCheck(const OrderBook& book, Checked& checked) : book_(book), checked_(checked) {}
    void add(const QString& number) {
        asked_ << number;
        if (asked_.size() >= kNumbersAsked) ask();
    }
    void ask() {
        const QStringList taken = book_.takenNumbers(asked_);
        checked_.takenCount += taken.size();
        checked_.taken += taken.mid(0, std::max<qsizetype>(kNumbersNamed - checked_.taken.size(), 0));
        asked_.clear();
    }

private:
    const OrderBook& book_;
    Checked& checked_;
    QStringList asked_;
};

// The line each id was first given on, so that an id given twice is a bad row of the file, named
// with both its lines, rather than a refusal of the whole import once half of it is entered.
class IdLines {
public:
    // False with `error` set when the id was given before.
    bool add(const std::string& id, std::int64_t line, std::string& error) {
        const auto [first, added] = lines_.try_emplace(id, line);
        if (added) return true;
        error = "the id " + QuotedArgument(id) + " is given on line " + std::to_string(first->second) + " too";
        return false;
    }

private:
    std::unordered_map<std::string, std::int64_t> lines_;
};

// The first reading: every row read and checked, the good ones kept in `spool`.
Checked CheckFile(const OrderBook& book, const BookRequest& request, OrderSpool& spool) {
    OrderFileOptions options = request.orderFile;
    options.file = request.arguments.front();
    Checked checked;
    NumberCheck numbers(book, checked);
    IdLines idLines;
    GivenOrderFile file(options);
    // Every bad row is named, though one is enough for nothing to be imported.
    ForEachOrder(file, [&](const OrderRecord& record) -> std::optional<std::string> {
        std::string error = record.error;
        BookOrder order;
        const bool read = record.order && OrderFromRecord(record, order, error);
        // Renumbered or left out, an id given again is entered or skipped as one the book has.
        const bool numberKept = request.taken == TakenNumber::Refuse && !order.number.isEmpty();
        if (read && (!numberKept || idLines.add(record.id, record.line, error))) {
            if (checked.allRead) spool.write(order);
            if (numberKept) numbers.add(order.number);
            return std::nullopt;
        }
        checked.allRead = false;
        return error;
    });
    numbers.ask();
    return checked;
}

// The second reading: the checked orders entered, each priced as it is entered by the list given
// (a total the file gives is not taken, so that the book's totals are all priced by one list).
// What is printed waits for the end: until then nothing may have been entered.
int EnterChecked(OrderBook& book, const BookRequest& request, const WorkshopPrices* prices, OrderSpool& spool) {
    spool.rewind();
    std::string out;
    QStringList skipped;
    qint64 skippedCount = 0;
    const auto next = [&](BookOrder& order) {
        if (!spool.read(order)) return false;
        PriceOrder(order, prices);
        return true;
    };
    book.importAll(next, request.taken, [&](const QString& given, const BookOrder* entered) {
        if (!entered) {
            if (skipped.size() < kNumbersNamed) skipped << given;
            ++skippedCount;
        } else if (!given.isEmpty() && given != entered->number) {
            out += ShownOnTerminal((given + QStringLiteral(" → ") + entered->number).toStdString()) + "\n";
        } else {
            out += ShownOnTerminal(entered->number.toStdString()) + "\n";
        }
    });
    const bool written = WriteToStandardOutput(out);
    if (skippedCount > 0)
        Complain("left out " + std::to_string(skippedCount) +
                 " orders whose numbers the book has: " + NamedNumbers(skipped, skippedCount));
    return written ? kExitSuccess : kExitSomeFailed;
}

}  // namespace

int ImportOrderFile(OrderBook& book, const BookRequest& request, const WorkshopPrices* prices) {
    try {
        OrderSpool spool;
        const Checked checked = CheckFile(book, request, spool);
        if (!checked.allRead) {
            Complain("nothing was imported: the file has bad rows");
            return kExitSomeFailed;
        }
        if (checked.takenCount > 0) {
            Complain("nothing was imported: the book already has orders numbered " +
                     NamedNumbers(checked.taken, checked.takenCount) +
                     "; --renumber gives them new numbers, --skip-existing leaves them out");
            return kExitSomeFailed;
        }
        return EnterChecked(book, request, prices, spool);
    } catch (const OrderFileError& error) {
        Complain(error.what());
        return kExitUnusable;
    } catch (const OrderSpoolError& error) {
        Complain(error.what());
        return kExitUnusable;
    } catch (const BookError& error) {
        Complain("nothing was imported: " + ShownOnTerminal(error.what()));
        return kExitSomeFailed;
    }
}
