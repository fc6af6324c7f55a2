#pragma once

#include "cli/report/ReportCommand.h"

// korvena-report --orders: answers every order of the file on standard output, failures also
// on standard error. Returns the exit status: 0 all answered, 1 some failed (or the answers
// could not be written), 2 the file cannot be read (nothing is written then).
int AnswerOrderFile(const ReportRequest& request);
