#pragma once
// What the book's lists show of an order's doors and fill: the doors as typed, or as its design gives
// them; the thickness, as ever, of doors filled alike with a default material, else the materials of
// its design.

#include "calc/MaterialCatalogue.h"
#include "calc/OrderInputs.h"

#include <string>

// "4 мм" for an order without a design or of a uniform design of a default material; otherwise the
// names of its design's materials in the order they first appear, joined by ", " ("Зеркало серебро,
// Плита 10 мм"). A design `catalogue` cannot read is shown as typed. UTF-8.
std::string FillText(const TOrderInputs& inputs, const MaterialCatalogue& catalogue = MaterialCatalogue());

// The doors field as typed; of an order given by its design alone, the number of its design's doors, or
// nothing when `catalogue` cannot read the design. UTF-8.
std::string DoorsListed(const TOrderInputs& inputs, const MaterialCatalogue& catalogue = MaterialCatalogue());
