#pragma once
// One order, calculated once: what the user typed, what it was read as, the door set it makes, the
// cut list and what to look at twice. The report, the answers, the sketch, the quote, the plan and
// the book all take their figures from here, so none of them calculates the order again or can
// disagree with another.

#include "calc/CalcResults.h"
#include "calc/CutList.h"
#include "calc/OrderInputs.h"
#include "calc/OrderParams.h"
#include "calc/OrderWarnings.h"

#include <string>
#include <vector>

struct CalculatedOrder {
    TOrderInputs inputs;  // as typed, which the book keeps
    TOrderParams params;
    TCalcResults results;
    CutListFigures figures;
    std::vector<OrderWarning> warnings;
};

// Reads the inputs as ReadOrder does and calculates them. Throws EConvertError.
CalculatedOrder CalculateOrder(const TOrderInputs& inputs);

// How an order is known and whom it is for; it travels with the order to the quote page, the
// sketch's title block and the plans.
struct OrderIdentity {
    std::string id;        // UTF-8: its number in the book or its id in an order file; empty for the window's own order
    std::string customer;  // UTF-8; empty when not known
};

struct IdentifiedOrder {
    CalculatedOrder order;
    OrderIdentity identity;
};
