#pragma once
// The report for the order the window starts with, line by line as the results box shows it.

#include "calc/DoorSet.h"
#include "calc/Report.h"
#include "platform/qt/Cp1251Text.h"
#include "tests/calc/Orders.h"

#include <QStringList>

inline QStringList DefaultReportLines() {
    const TOrderParams order = DefaultOrder();
    QStringList lines = FromCp1251(BuildReport(order, CalculateDoorSet(order))).split("\r\n");
    lines.removeLast();  // after the final line end
    return lines;
}
