#pragma once
// Lays lines of text out on the pages of a paint device the way a simple line printer would:
// top to bottom from the top-left corner of the printable area, each line at the left edge below
// the previous one, in the default font at 8 points. A line wider than the page goes on on the
// next printed line, broken at the last character that fits; a full page goes on on a new one.

#include <QFont>
#include <QPainter>

class QPagedPaintDevice;
class QString;

class LinePainter {
public:
    // Starts the first page. Throws EInOutError when the device cannot be painted on.
    explicit LinePainter(QPagedPaintDevice& device);
    LinePainter(const LinePainter&) = delete;
    LinePainter& operator=(const LinePainter&) = delete;

    // Throws EInOutError when a new page cannot be started.
    void writeLine(const QString& line);
    // Finishes the last page. Throws EInOutError when the device reports a failure.
    void end();

private:
    void startLine();

    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont font_;
    qreal lineSpacing_ = 0;
    qreal y_ = 0;
};

// The font of the printout: the platform's default font, 8 points, regular.
QFont PrintFont();
