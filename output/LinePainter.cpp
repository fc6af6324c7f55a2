/*
 * Breaks each text to the device's width with QTextLayout and draws the pieces at a running
 * height, y_. The constructor begins the painter, writeLine may then be called repeatedly, and
 * end() closes the printout. startLine runs before each printed piece, so one long text can spread
 * over pages.
 */
#include "output/LinePainter.h"

#include "platform/qt/PlatformErrors.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QTextLayout>

namespace {

constexpr int TabStopInSpaces = 8;

QTextOption PrintTextOption(const QFontMetricsF& metrics) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setTabStopDistance(TabStopInSpaces * metrics.horizontalAdvance(' '));
    return option;
}

}  // namespace

QFont PrintFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(8);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

LinePainter::LinePainter(QPagedPaintDevice& device) : device_(device), font_(PrintFont(), &device) {
    if (!painter_.begin(&device_)) throw EInOutError("The printout cannot be started");
    // Measured for the device, since its resolution differs from the screen's.
    lineSpacing_ = QFontMetricsF(font_, &device_).lineSpacing();
}

void LinePainter::writeLine(const QString& line) {
    const QFontMetricsF metrics(font_, &device_);
    QTextLayout layout(line, font_, &device_);
    layout.setTextOption(PrintTextOption(metrics));
    layout.beginLayout();
    // createLine gives an invalid line once the text is used up. An empty text still gives one
    // line, so blank lines keep their height.
    for (QTextLine printed = layout.createLine(); printed.isValid(); printed = layout.createLine())
        printed.setLineWidth(device_.width());
    layout.endLayout();

    for (int i = 0; i < layout.lineCount(); ++i) {
        startLine();
        layout.lineAt(i).draw(&painter_, QPointF(0, y_));
        y_ += lineSpacing_;
    }
}

void LinePainter::startLine() {
    // With a height of 100 and a spacing of 30, lines start at 0, 30 and 60; at 90 the line would
    // end at 120, so a new page begins. The test for 0 keeps a page lower than one line from being
    // left blank.
    if (y_ == 0 || y_ + lineSpacing_ <= device_.height()) return;
    if (!device_.newPage()) throw EInOutError("A new page of the printout cannot be started");
    y_ = 0;
}

void LinePainter::end() {
    if (!painter_.end()) throw EInOutError("The printout cannot be finished");
}
