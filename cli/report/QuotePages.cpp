#include "cli/report/QuotePages.h"

#include "calc/DoorSet.h"
#include "cli/common/ExitStatus.h"
#include "cli/common/OrderFileInput.h"
#include "cli/report/QuoteCommand.h"
#include "cli/report/SketchOutput.h"
#include "drawing/QuotePage.h"
#include "drawing/QuoteSettings.h"
#include "quote/QuoteError.h"

#include <cstdio>

namespace {

int Refuse(const std::string& message) {
    std::fprintf(stderr, "korvena-report: %s\n", message.c_str());
    return kExitUnusable;
}

PagePainter QuotePagePainter(const QuotePageContent& content) {
    return [content](QPainter& painter, const QRectF& area) { PaintQuotePage(painter, area, content); };
}

QuotePageContent PageFor(const QuoteHeading& heading, const QString& id) {
    QuotePageContent content{heading, {}, std::nullopt, {}, false};
    content.heading.orderId = id;
    content.sketch.orderId = id;
    return content;
}

// The page of one order; why it has no quote, in English, when it has none.
std::optional<std::string> AddPage(std::vector<QuotePageContent>& pages, const QuoteHeading& heading,
                                   const WorkshopPrices& prices, const TOrderParams& order, const QString& id) {
    QuotePageContent content = PageFor(heading, id);
    content.sample = prices.example;
    content.sketch.order = order;
    content.sketch.results = CalculateDoorSet(order);
    std::variant<Quote, QuoteFailure> quote = QuoteOrder(prices, order);
    std::optional<std::string> failed;
    if (Quote* made = std::get_if<Quote>(&quote)) {
        content.quote = std::move(*made);
    } else {
        content.whyNot = QString::fromStdString(std::get<QuoteFailure>(quote).russian);
        failed = std::get<QuoteFailure>(quote).english;
    }
    pages.push_back(std::move(content));
    return failed;
}

}  // namespace

int RunQuotePages(int argc, char** argv, const ReportRequest& request, const std::filesystem::path& programDir,
                  const TOrderParams& order) {
    WorkshopPrices prices;
    try {
        prices = PricesFor(request, programDir);
    } catch (const QuoteError& error) {
        return Refuse(error.what());
    }
    // The heading is the one the window's settings give.
    const QuoteSettings settings = LoadQuoteSettings();
    const QuoteHeading heading{settings.workshop, settings.contacts, settings.validDays, QDate::currentDate(), {}, {}};

    std::vector<QuotePageContent> pages;
    bool allQuoted = true;
    if (!request.orderFile.Given()) {
        if (const std::optional<std::string> failed = AddPage(pages, heading, prices, order, {})) {
            std::fprintf(stderr, "korvena-report: %s\n", failed->c_str());
            allQuoted = false;
        }
    } else {
        const std::string& fileName = request.orderFile.file;
        try {
            GivenOrderFile orders(request.orderFile);
            OrderRecord record;
            while (orders.Next(record)) {
                const QString id = QString::fromStdString(record.id);
                std::optional<std::string> failed;
                if (record.order) {
                    failed = AddPage(pages, heading, prices, *record.order, id);
                } else {
                    pages.push_back(PageFor(heading, id));
                    pages.back().whyNot = QString::fromStdString(record.message);
                    failed = record.error;
                }
                if (!failed) continue;
                allQuoted = false;
                orders.PrintFailure(record, *failed);
            }
        } catch (const OrderFileError& error) {
            return Refuse(error.what());
        }
        if (pages.empty()) return Refuse(fileName + ": no orders to quote");
    }
    std::vector<PagePainter> painters;
    for (const QuotePageContent& page : pages) painters.push_back(QuotePagePainter(page));
    if (WritePdfPages(argc, argv, request.quotePdfPath, painters) != kExitSuccess) return kExitSomeFailed;
    return allQuoted ? kExitSuccess : kExitSomeFailed;
}
