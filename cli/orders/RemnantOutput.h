#pragma once
// How korvena-orders lists the store of remnants: as text, JSON Lines or CSV, UTF-8.

#include "cli/orders/BookRequest.h"
#include "orders/book/Remnants.h"

#include <string>

// The header row a CSV list starts with; empty for the other formats.
std::string RemnantsHeader(ListFormat format);
// One remnant, with its line end.
std::string RemnantLine(const StoredRemnant& remnant, ListFormat format);
// One change of the store, as text, with its line end.
std::string RemnantChangeLine(const RemnantChange& change);
