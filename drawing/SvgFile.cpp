#include "drawing/SvgFile.h"

#include "drawing/PictureFileError.h"

#include <QSaveFile>
#include <QSvgGenerator>

void WriteSvgFile(const QString& path, const PagePainter& picture, QSize size) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) ThrowCannotWrite(path, file.errorString());
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QStringLiteral("Korvena"));
        QPainter painter;
        if (!painter.begin(&svg)) ThrowCannotWrite(path, QStringLiteral("The SVG picture cannot be drawn"));
        picture(painter, QRectF(QPointF(0, 0), size));
        painter.end();
    }
    if (!file.commit()) ThrowCannotWrite(path, file.errorString());
}
