/*
 * Decodes Windows-1251 byte by byte through a table while turning CR LF into LF.
 */
#include "ui/ReportText.h"

#include "platform/Cp1251.h"

#include <QString>

QString ReportForResultsBox(std::string_view report) {
    QString text(qsizetype(report.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t i = 0; i < report.size(); ++i) {
        // Only a CR directly before an LF is dropped: the four bytes "a", CR, LF, "b" become three
        // characters, and truncate cuts the unused fourth.
        const bool lineEndFollows = report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n';
        if (!lineEndFollows) *out++ = QChar(cp1251::kToUtf16[static_cast<unsigned char>(report[i])]);
    }
    text.truncate(out - text.constData());
    return text;
}
