#pragma once
// What a sketch's doors are made of: the order's door design, its figures, and the catalogue that
// tells each material's kind and swatch.

#include "calc/DesignCalculation.h"
#include "calc/DoorDesign.h"
#include "calc/MaterialCatalogue.h"

struct SketchDesign {
    const DoorDesign& design;
    const DesignFigures& figures;
    const MaterialCatalogue& catalogue;
};

// Whether the sketch is the one an order without a design has always had: doors all alike of one
// default material, with no swatch and no profile colour to show.
bool DrawnAsUniformFill(const SketchDesign& doors);
