#pragma once
// Prints pictures, one page each, on the system's default printer with no dialog, through the
// same printer and job handling as the results' lines.

#include "drawing/PdfPages.h"

class Printer;

// One job with the pages made for the printable area of the printer's default paper. When the printing system does not
// take the job, shows the "Error" message dialog and returns normally; EPrinter (no default printer, printer not valid,
// printing in progress) passes on to the caller.
void PrintPages(const PagesForArea& pages);

// The same on the given printer rather than the program's one.
void PrintPages(const PagesForArea& pages, Printer& printer);
