#pragma once

#include <cstdint>

// The cut list of one door set, lengths in mm. Real lengths are unrounded; the report rounds them.
struct TCalcResults {
    std::int32_t GuideLength = 0;  // upper guide rail, and lower guide rail
    std::int32_t DoorHeight = 0;   // also the length of every vertical profile
    std::int32_t VerticalsAmount = 0;
    double DoorWidth = 0.0;               // an intermediate, never printed
    double FrameLength = 0.0;             // each upper, middle and lower door frame
    std::int32_t MiddleFramesAmount = 0;  // in the whole set
    std::int32_t WheelSets = 0;
    std::int32_t FillsAmount = 0;
    double FillLength = 0.0;  // horizontal size of each fill panel
    double FillHeight = 0.0;
    std::int32_t ShlegelLength = 0;  // total, 10 % added
    std::int32_t SealLength = 0;     // total, 10 % added, from the rounded frame length
    bool UseSeal = false;            // the fill is not 10 mm thick
};
