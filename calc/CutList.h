#pragma once
// The cut list of an order: every figure its report lists, rounded as the report prints it. The report,
// the answers of an order file, the cutting plan and the price quotes all take their figures from here,
// so that none of them can disagree with the paper a workshop cuts by.

#include "calc/CalcResults.h"
#include "calc/OrderParams.h"

#include <cstdint>
#include <optional>

// Pieces of one length, lengths in mm.
struct CutPieces {
    std::int64_t count = 0;
    std::int64_t length = 0;
};

// The figures of the report's "РЕЗУЛЬТАТЫ РАСЧЕТА", in its order; lengths in mm. The optional ones are
// there exactly when the report shows their line: the middle frames when the order has any, the
// schlegel when it is used, the seal when the fill takes one.
struct CutListFigures {
    std::int64_t upperGuide = 0;  // one upper guide rail
    std::int64_t lowerGuide = 0;  // one lower guide rail
    CutPieces verticals;          // of the order's profile, H or S
    CutPieces upperFrames;
    std::optional<CutPieces> middleFrames;
    CutPieces lowerFrames;
    std::int64_t wheelSets = 0;
    CutPieces fills;  // the fills' count and length (their horizontal size)
    std::int64_t fillHeight = 0;
    std::optional<std::int64_t> schlegelLength;  // in all, 10 % added
    std::optional<std::int64_t> sealLength;      // in all, 10 % added
};

// The cut list of `order`, whose calculation `results` is (CalculateDoorSet(order)).
CutListFigures FiguresOf(const TOrderParams& order, const TCalcResults& results);
