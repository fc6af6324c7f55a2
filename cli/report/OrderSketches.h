#pragma once
// korvena-report's sketches. Only these need Qt; a build without Qt (the Windows cross build)
// links NoSketches.cpp instead, which refuses --sketch.

#include "calc/CalcResults.h"
#include "calc/OrderParams.h"
#include "cli/report/ReportCommand.h"

#include <string>

// korvena-report --sketch FILE: the sketch of one order as an SVG or PDF file. Returns the exit
// status.
int RunOrderSketch(int argc, char** argv, const std::string& path, const TOrderParams& order,
                   const TCalcResults& results);

// korvena-report --orders FILE --sketch FILE.pdf: one PDF page per order of the file, the sketch
// of each order that could be read and a message for each that could not (also reported on
// standard error as FILE:LINE: message). Returns the exit status: 0 every order drawn, 1 some
// order failed or the PDF could not be written, 2 the order file cannot be read.
int RunOrderSketches(int argc, char** argv, const ReportRequest& request);
