#include "drawing/SvgFile.h"

#include "drawing/PictureFile.h"
#include "drawing/PictureFileError.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace {

// The generator names only the font's first family. A viewer that lacks it falls back to its
// own default, whose wider letters spill out of the boxes, so the file names the families with
// the same metrics after it.
QByteArray WithFontFallbacks(QByteArray svg) {
    static const QRegularExpression family(QStringLiteral(R"(font-family="[^"]*")"));
    return QString::fromUtf8(svg)
        .replace(family, QStringLiteral(R"(font-family="Liberation Sans, Arial, Helvetica, sans-serif")"))
        .toUtf8();
}

}  // namespace

void WriteSvgFile(const QString& path, const PagePainter& picture, QSize size) {
    // The generator does not report failed writes, so it draws into memory and the file is
    // written, and checked, as a whole.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Korvena"));
        QPainter painter;
        if (!painter.begin(&svg)) ThrowCannotWrite(path, QStringLiteral("The SVG picture cannot be drawn"));
        picture(painter, QRectF(QPointF(0, 0), size));
        painter.end();
    }
    WritePictureFile(path, WithFontFallbacks(buffer.data()));
}
