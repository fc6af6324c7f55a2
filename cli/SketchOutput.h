#pragma once
// korvena-report's pictures: the door-set sketch as an SVG or PDF file. Only these need Qt, and
// they start it themselves, so the report alone runs without it.

#include "drawing/Sketch.h"

#include <string>
#include <vector>

// Starts Qt's graphics (off screen when there is no display), writes the sketch to `path`, SVG or
// PDF by its extension, and returns the exit status; a file that cannot be written is reported
// on standard error.
int WriteSketchFile(int argc, char** argv, const std::string& path, const SketchOrder& sketch);

// One PDF page per order, for a file of orders. Needs a QGuiApplication. Throws PictureFileError.
void WriteSketchPages(const std::string& path, const std::vector<SketchOrder>& sketches);
