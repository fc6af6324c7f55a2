// korvena-plan without Qt: the order book's options are refused plainly.

#include "cli/common/ExitStatus.h"
#include "cli/common/Program.h"
#include "cli/plan/PlanBook.h"

// Empty, but it must be defined before the destructor, since unique_ptr needs the complete type to
// delete it.
struct PlanBook::Open {};

PlanBook::PlanBook(int argc, char** argv, std::string database, bool accepting)
    : argc_(argc), argv_(argv), database_(std::move(database)), accepting_(accepting) {}

PlanBook::~PlanBook() = default;

void PlanBook::close() {}

bool PlanBook::open() {
    Complain("--remnants-from-book and --accept need a build with the order book, which this one lacks");
    return false;
}

bool PlanBook::readRemnants(std::vector<BarRemnant>&, std::vector<SheetRemnant>&) {
    // open returns false here, so both vectors are left as the caller passed them.
    return open();
}

int PlanBook::accept(const BarPlan*, const SheetPlan*, const std::vector<std::string>&, const WorkshopPrices*) {
    // Called for its message alone; the status is the same as for a book that cannot be opened.
    open();
    return kExitUnusable;
}
