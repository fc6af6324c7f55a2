#pragma once
// One order, calculated once: what the user typed, what it was read as, the door set it makes, the
// cut list and what to look at twice. The report, the answers, the sketch, the quote, the plan and
// the book all take their figures from here, so none of them calculates the order again or can
// disagree with another.

#include "calc/CalcResults.h"
#include "calc/CutList.h"
#include "calc/DesignCalculation.h"
#include "calc/DoorDesign.h"
#include "calc/MaterialCatalogue.h"
#include "calc/OrderInputs.h"
#include "calc/OrderParams.h"
#include "calc/OrderWarnings.h"

#include <string>
#include <vector>

struct CalculatedOrder {
    TOrderInputs inputs;  // as typed, which the book keeps
    // Read from the inputs; for a design, the doors are its doors, and the middle frames and the fill
    // thickness its own where every door has the same count and every panel the same thickness
    // (0 where they differ).
    TOrderParams params;
    // The door set; for a design that is not uniform, its middle frames, panels and seal are the
    // design's, and the fill length and height, which its panels do not share, 0.
    TCalcResults results;
    // The cut list; for a design that is not uniform, as `results`: no fills (count 0), its panels
    // are in `designFigures`.
    CutListFigures figures;
    std::vector<OrderWarning> warnings;
    // Always there: an order without a design text is the uniform design of its fields, of the
    // default material of its fill (no doors when its fields give no door a design can have).
    DoorDesign design = {};
    DesignFigures designFigures = {};
};

// Reads the inputs as ReadOrder does, with the design and colour texts, and calculates them. Throws
// EConvertError for a text that is no number, DesignError for a design text that cannot be read, a
// material `catalogue` lacks, sections that do not fit their door, or doors, middle frames or fill
// fields that disagree with the design.
CalculatedOrder CalculateOrder(const TOrderInputs& inputs, const MaterialCatalogue& catalogue);

// The same with the default materials only.
CalculatedOrder CalculateOrder(const TOrderInputs& inputs);

// The order has a colour, or doors other than the uniform ones of a default material: what an order of
// the doors, middle frames and fill fields alone cannot be, and what the outputs then tell besides
// today's figures.
bool HasOwnDesign(const CalculatedOrder& order);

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
