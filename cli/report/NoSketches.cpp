// korvena-report without Qt: --sketch is refused plainly.

#include "cli/common/Program.h"
#include "cli/report/LabelOutput.h"
#include "cli/report/OrderSketches.h"
#include "cli/report/QuotePages.h"
#include "cli/report/SupplierListOutput.h"
#include "cli/report/WorkOrderOutput.h"

// The signature must stay the same as the one the callers are compiled against. With other
// parameter types this would be a separate overload, and the link would fail for want of the
// declared function.
int RunSketch(int, char**, const ReportRequest&, const CalculatedOrder&) {
    return Fail("--sketch needs a build with Qt, which this one lacks", kExitUnusable);
}

// The parameters have no names because nothing is looked at: whatever the request or order holds,
// the answer is a message and kExitUnusable.
int RunQuotePages(int, char**, const ReportRequest&, const std::filesystem::path&, const CalculatedOrder&) {
    return Fail("--quote-pdf needs a build with Qt, which this one lacks", kExitUnusable);
}

int RunLabels(int, char**, const ReportRequest&, const CalculatedOrder&) {
    return Fail("--labels needs a build with Qt, which this one lacks", kExitUnusable);
}

int RunWorkOrders(int, char**, const ReportRequest&, const CalculatedOrder&) {
    return Fail("--work-order needs a build with Qt, which this one lacks", kExitUnusable);
}

int RunSupplierList(int, char**, const ReportRequest&, const CalculatedOrder&) {
    return Fail("--supplier-list needs a build with Qt, which this one lacks", kExitUnusable);
}
