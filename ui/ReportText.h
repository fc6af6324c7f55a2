#pragma once

#include <QString>

#include <string_view>

// The report (Windows-1251, every line ending in CR LF) as the results box holds it: one line of
// the box per report line, the last one's line end included, so the box ends in an empty line
// where Ctrl+End puts the caret.
QString ReportForResultsBox(std::string_view report);
