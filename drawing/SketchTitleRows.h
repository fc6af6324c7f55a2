#pragma once
// The rows of a sketch's title block: the order's profile, opening, doors and panels.

#include "calc/Order.h"
#include "drawing/SketchDesign.h"
#include "drawing/TitleBlock.h"

#include <vector>

// The doors alike, filled as the order's fill thickness says.
std::vector<TitleRow> UniformTitleRows(const IdentifiedOrder& sketch);

// The doors as their design makes them: the profile's colour when there is one, the middle frames by
// door, and a row for each group of panels.
std::vector<TitleRow> DesignTitleRows(const IdentifiedOrder& sketch, const SketchDesign& doors);
