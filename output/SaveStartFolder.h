#pragma once

#include <QString>

// The folder the results' save dialog starts in: the program's own folder where the user may write
// there, as on a desk that runs it from a folder of its own; otherwise (installed, in /usr/bin) the
// user's documents folder, or the home folder when there is none.
QString SaveStartFolder(const QString& programFolder);
