#pragma once

#include "calc/CalcResults.h"
#include "calc/OrderParams.h"

#include <cstdint>
#include <optional>

// Pieces of one length.
struct Pieces {
    std::int64_t count = 0;
    std::int64_t length = 0;
};

// The figures of an order's report, rounded as the report rounds them; the optional ones are
// there exactly when the report shows their line.
struct CutListFigures {
    std::int64_t upperGuide = 0;
    std::int64_t lowerGuide = 0;
    Pieces verticals;
    Pieces upperFrames;
    std::optional<Pieces> middleFrames;
    Pieces lowerFrames;
    std::int64_t wheelSets = 0;
    Pieces fills;
    std::int64_t fillHeight = 0;
    std::optional<std::int64_t> schlegelLength;
    std::optional<std::int64_t> sealLength;
};

CutListFigures FiguresOf(const TOrderParams& order, const TCalcResults& results);
