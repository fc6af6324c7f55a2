#pragma once

#include <QString>

#include <string_view>

// The report (Windows-1251, every line ending in CR LF) as the results box shows it: one line
// of the box per report line, and no empty line after the last.
QString ReportForResultsBox(std::string_view report);
