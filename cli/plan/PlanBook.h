#pragma once
// korvena-plan's order book: the store of remnants a plan takes first (--remnants-from-book), and the acceptance
// of a plan (--accept). Only this needs Qt; a build without Qt links NoPlanBook.cpp instead, which refuses both.

#include "plan/model/BarInput.h"
#include "plan/model/SheetPlan.h"
#include "quote/WorkshopPrices.h"

#include <memory>
#include <string>
#include <vector>

class PlanBook {
public:
    // The book --database names, else $KORVENA_DATABASE or the user's own, opened at the first use: only read
    // unless `accepting`, so that a book the user may only read still gives its remnants.
    PlanBook(int argc, char** argv, std::string database, bool accepting);
    ~PlanBook();
    PlanBook(const PlanBook&) = delete;
    PlanBook& operator=(const PlanBook&) = delete;

    // The remnants of the store, or false with the reason on standard error.
    bool readRemnants(std::vector<BarRemnant>& bars, std::vector<SheetRemnant>& sheets);
    // Accepts the plan of the book's `orders`, saying so on standard error; returns the exit status: 1, with the
    // reason, when the book refuses it (the store changed since the plan was made, an order is not there), 2 when
    // the book cannot be opened.
    // An order accepted before «Принят» agrees the quote `prices` give it (none without them), as set-status does.
    int accept(const BarPlan* bars, const SheetPlan* sheets, const std::vector<std::string>& orders,
               const WorkshopPrices* prices);
    // Closes the book and Qt's application, so that another can start for the diagram.
    void close();

private:
    struct Open;
    bool open();

    int argc_;
    char** argv_;
    std::string database_;
    bool accepting_;
    std::unique_ptr<Open> open_;
};
