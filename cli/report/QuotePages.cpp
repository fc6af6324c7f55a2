/*
 * Makes a PDF of quotes with one page for a single order or a page for each order of a file. The
 * price list is read first, then the heading is filled from the settings and today's date. A file
 * is read twice: once to count its orders, because each page carries the total, and again to make
 * the pages one by one. An order without a quote still gets a page giving the reason, and the
 * status becomes kExitSomeFailed.
 */
#include "cli/report/QuotePages.h"

#include "calc/DesignError.h"
#include "cli/common/EachOrder.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/Program.h"
#include "cli/report/QuoteCommand.h"
#include "cli/report/RereadableOrderFile.h"
#include "cli/report/SketchOutput.h"
#include "drawing/QuotePage.h"
#include "drawing/QuoteSettings.h"
#include "orders/MaterialsCatalogue.h"
#include "quote/PriceListReader.h"
#include "quote/QuoteError.h"

namespace {

int Refuse(const std::string& message) {
    return Fail(message, kExitUnusable);
}

PagePainter QuotePagePainter(QuotePageContent content) {
    // The content is moved into the painter, which therefore depends on nothing that might change
    // before the page is drawn.
    return [content = std::move(content)](QPainter& painter, const QRectF& area) {
        PaintQuotePage(painter, area, content);
    };
}

// The common start of both kinds of page: no quote, no order in the sketch and no reason yet.
// OrderPage or MakePage fills in the rest.
QuotePageContent PageFor(const QuoteHeading& heading, const OrderIdentity& identity,
                         const MaterialCatalogue& materials) {
    return {heading, {{}, identity}, std::nullopt, {}, false, materials};
}

// The order's id and the customer an order file names beside the order, as the book's export writes it.
OrderIdentity IdentityOf(const OrderRecord& record) {
    // The customer may be absent, which gives an empty name. Trimming goes through QString, so
    // Unicode spaces at the ends are removed as well as ASCII ones.
    const std::optional<std::string>& customer = record.customer[std::size_t(CustomerField::Customer)];
    return {record.id, customer ? QString::fromStdString(*customer).trimmed().toStdString() : std::string()};
}

// The page of one order, and why it has no quote, in English, when it has none.
std::pair<QuotePageContent, std::optional<std::string>> OrderPage(const QuoteHeading& heading,
                                                                  const WorkshopPrices& prices,
                                                                  const CalculatedOrder& order,
                                                                  const OrderIdentity& identity,
                                                                  const MaterialCatalogue& materials) {
    QuotePageContent content = PageFor(heading, identity, materials);
    content.sample = prices.example;
    // Set before pricing, so the page has the order's sketch data even when no quote can be made.
    content.sketch.order = order;
    std::variant<Quote, QuoteFailure> quote = QuoteOrder(prices, order);
    if (Quote* made = std::get_if<Quote>(&quote)) {
        content.quote = std::move(*made);
        return {std::move(content), std::nullopt};
    }
    // The page shows the Russian reason, while the English one is returned for standard error.
    content.whyNot = QString::fromStdString(std::get<QuoteFailure>(quote).russian);
    return {std::move(content), std::get<QuoteFailure>(quote).english};
}

// The pages of the file's orders, made one at a time as the PDF takes them.
class FilePages {
public:
    // The callback captures this, so the object must stay where it is: a copy or a moved one would
    // go on filling the content of the original. The heading, prices and materials are kept by
    // reference and must outlive it.
    FilePages(RereadableOrderFile& orders, const QuoteHeading& heading, const WorkshopPrices& prices,
              const MaterialCatalogue& materials)
        : orders_(orders, [this](const OrderRecord& record) { return MakePage(record); }),
          heading_(heading),
          prices_(prices),
          materials_(materials) {}

    bool allQuoted() const { return orders_.allAnswered(); }

    std::optional<PagePainter> operator()() {
        // AnswerNext runs MakePage for the next record, which leaves its page in content_; when it
        // returns false there is no new page, and nullopt ends the document.
        if (!orders_.AnswerNext()) return std::nullopt;
        // Moving the content out is harmless because MakePage assigns a whole new one before the
        // next page is taken.
        return QuotePagePainter(std::move(content_));
    }

private:
    // The page of the order, kept for operator(); why it has no quote, when it has none.
    std::optional<std::string> MakePage(const OrderRecord& record) {
        QuoteHeading heading = heading_;
        // Counts failed orders too, so the numbers agree with the total from Count: if the second
        // of three has no quote, its page is still 2 of 3.
        heading.page = ++pageNumber_;
        const OrderIdentity identity = IdentityOf(record);
        // Starts as the page of an unreadable order with its error; a record that holds an order
        // replaces both halves, the error becoming nullopt if the quote succeeds.
        std::pair<QuotePageContent, std::optional<std::string>> page{PageFor(heading, identity, materials_),
                                                                     record.error};
        if (record.order) page = OrderPage(heading, prices_, *record.order, identity, materials_);
        else page.first.whyNot = QString::fromStdString(record.message);
        content_ = std::move(page.first);
        return page.second;
    }

    EachOrder<RereadableOrderFile> orders_;
    const QuoteHeading& heading_;
    const WorkshopPrices& prices_;
    const MaterialCatalogue& materials_;
    int pageNumber_ = 0;
    QuotePageContent content_;
};

int WriteFilePages(int argc, char** argv, const ReportRequest& request, QuoteHeading heading,
                   const WorkshopPrices& prices) {
    const std::string& fileName = request.orderFile.file;
    try {
        RereadableOrderFile orders(request.orderFile);
        // The total must be in the heading before the first page is made, and counting uses up the
        // file, so Restart has to come before FilePages reads it.
        const std::int64_t count = orders.Count();
        if (count == 0) return Refuse(fileName + ": no orders to quote");
        heading.pages = int(count);
        orders.Restart();
        FilePages pages(orders, heading, prices, request.orderFile.catalogue);
        // Passed by reference so that the calls work on this very object, whose allQuoted is asked
        // afterwards; that answer is complete only once the pages have been taken.
        if (WritePdfPages(argc, argv, request.quotePdfPath, std::ref(pages)) != kExitSuccess) return kExitSomeFailed;
        return pages.allQuoted() ? kExitSuccess : kExitSomeFailed;
    } catch (const OrderFileError& error) {
        return Refuse(error.what());
    }
}

}  // namespace

int RunQuotePages(int argc, char** argv, const ReportRequest& request, const std::filesystem::path& programDir,
                  const CalculatedOrder& order) {
    WorkshopPrices prices;
    try {
        // The list's codes are checked against the materials the orders may name.
        prices = ReadChosenWorkshopPrices(request.pricesFile, programDir, request.orderFile.catalogue);
    } catch (const QuoteError& error) {
        return Refuse(error.what());
    } catch (const DesignError& error) {
        return Refuse(error.what());
    }
    // The heading is the one the window's settings give.
    const QuoteSettings settings = LoadQuoteSettings();
    QuoteHeading heading{settings.workshop, settings.contacts, settings.validDays, QDate::currentDate()};
    if (request.orderFile.Given()) return WriteFilePages(argc, argv, request, heading, prices);

    // A lone order is page 1 of 1, whether or not it could be priced.
    heading.page = heading.pages = 1;
    // The empty identity leaves the page without an order id or customer, as no order file
    // supplies them.
    auto [page, failed] = OrderPage(heading, prices, order, {}, request.orderFile.catalogue);
    if (failed) Complain(*failed);
    const std::vector<PagePainter> pages{QuotePagePainter(std::move(page))};
    // A PDF that can't be written gives the same status as an order without a quote.
    if (WritePdfPages(argc, argv, request.quotePdfPath, EachOf(pages)) != kExitSuccess) return kExitSomeFailed;
    return failed ? kExitSomeFailed : kExitSuccess;
}
