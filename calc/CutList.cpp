/*
 * Turns a calculation into the figures a report prints: fractional lengths are rounded to whole
 * millimetres, counts are carried over, and an optional figure is set only when its condition
 * holds.
 */
#include "calc/CutList.h"

#include "calc/RoundHalfEven.h"

CutListFigures FiguresOf(const TOrderParams& order, const TCalcResults& results) {
    // Rounded once for the upper, middle and lower frames, so the three lines cannot differ.
    const std::int64_t frame = RoundHalfEven(results.FrameLength);
    CutListFigures figures;
    figures.upperGuide = results.GuideLength;
    figures.lowerGuide = results.GuideLength;
    figures.verticals = {results.VerticalsAmount, results.DoorHeight};
    figures.upperFrames = {order.DoorsAmount, frame};
    if (order.MiddleFrames > 0) figures.middleFrames = CutPieces{results.MiddleFramesAmount, frame};
    figures.lowerFrames = {order.DoorsAmount, frame};
    figures.wheelSets = results.WheelSets;
    figures.fills = {results.FillsAmount, RoundHalfEven(results.FillLength)};
    figures.fillHeight = RoundHalfEven(results.FillHeight);
    if (order.UseShlegel) figures.schlegelLength = results.ShlegelLength;
    if (results.UseSeal) figures.sealLength = results.SealLength;
    return figures;
}
