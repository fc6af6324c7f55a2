#pragma once

#include "cli/ReportCommand.h"

// korvena-report --orders FILE --sketch FILE.pdf: one PDF page per order of the file, the sketch
// of each order that could be read and a message for each that could not (also reported on
// standard error as FILE:LINE: message). Returns the exit status: 0 every order drawn, 1 some
// order failed or the PDF could not be written, 2 the order file cannot be read.
int RunOrderSketches(int argc, char** argv, const ReportRequest& request);
