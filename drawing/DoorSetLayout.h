#pragma once
// Where every part of a door set stands in the opening, seen from the front, in millimetres from
// the opening's top-left corner (y grows downwards). Pure geometry: no painting.

#include "calc/CalcResults.h"
#include "calc/DoorDesign.h"
#include "calc/OrderParams.h"

#include <QRectF>
#include <QString>

#include <vector>

struct DoorLayout {
    QRectF outline;              // the whole door: profiles, frames and fill
    bool front = false;          // on the front track, drawn over the back doors
    double profileWidth = 0;     // each vertical profile as seen from the front
    std::vector<QRectF> panels;  // the visible fill panels, top to bottom: the sections' heights exactly
};

struct DoorSetLayout {
    QString whyNot;  // why these sizes make no physical door; empty when they do
    QRectF opening;
    QRectF upperRail;
    QRectF lowerRail;
    std::vector<DoorLayout> doors;  // left to right

    bool drawable() const { return whyNot.isEmpty(); }
};

// The doors alternate back and front, spread evenly so that their overlaps are equal and the outer
// edges meet the opening's sides.
DoorSetLayout LayOutDoorSet(const TOrderParams& order, const TCalcResults& results);

// The same doors with each one's sections as `design` gives them: fixed heights as they are, the rest
// of the door's panel space shared equally among its other sections.
DoorSetLayout LayOutDoorSet(const TOrderParams& order, const TCalcResults& results, const DoorDesign& design);
