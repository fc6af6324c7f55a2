#pragma once
// Prints a list of text lines on the system's default printer, with no dialog.

#include <QStringList>

class Printer;

// One job with the lines, top to bottom from the top-left corner of the printable area.
// When the printing system does not take the job, shows the "Error" message dialog and returns
// normally; any other failure (EPrinter: no default printer, printer not valid, printing in
// progress) passes on to the caller.
void PrintLines(const QStringList& lines);

// The same on the given printer rather than the program's one.
void PrintLines(const QStringList& lines, Printer& printer);
