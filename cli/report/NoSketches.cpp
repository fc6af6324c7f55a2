// korvena-report without Qt: --sketch is refused plainly.

#include "cli/common/ExitStatus.h"
#include "cli/report/OrderSketches.h"
#include "cli/report/QuotePages.h"
#include "cli/report/WindowSettings.h"

#include <cstdio>

int RunSketch(int, char**, const ReportRequest&, const TOrderParams&) {
    std::fprintf(stderr, "korvena-report: --sketch needs a build with Qt, which this one lacks\n");
    return kExitUnusable;
}

int RunQuotePages(int, char**, const ReportRequest&, const std::filesystem::path&, const TOrderParams&) {
    std::fprintf(stderr, "korvena-report: --quote-pdf needs a build with Qt, which this one lacks\n");
    return kExitUnusable;
}

std::string WindowPriceListPath() {
    return {};
}
