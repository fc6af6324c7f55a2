#include "ui/ReportText.h"

#include "platform/qt/Cp1251Text.h"

QString ReportForResultsBox(std::string_view report) {
    QString text = FromCp1251(report);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
