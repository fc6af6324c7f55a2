#pragma once
// korvena-report's sketches. Only these need Qt; a build without Qt (the Windows cross build)
// links NoSketches.cpp instead, which refuses --sketch.

#include "calc/Order.h"
#include "cli/report/ReportCommand.h"

// korvena-report --sketch FILE: the sketch of `order` as an SVG or PDF file; with --orders FILE
// one PDF page per order of the file instead, the sketch of each order that could be read and a
// message for each that could not (also reported on standard error as FILE:LINE: message).
// Returns the exit status: 0 every order drawn, 1 some order failed or the file could not be
// written, 2 the order file cannot be read.
int RunSketch(int argc, char** argv, const ReportRequest& request, const CalculatedOrder& order);
