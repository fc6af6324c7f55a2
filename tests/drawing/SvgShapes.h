#pragma once
// What an SVG file written by QSvgGenerator holds, read back as a reader of the drawing would:
// the rectangles by fill colour, the stroke colours used and the texts.

#include <QColor>
#include <QFile>
#include <QLineF>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

struct SvgShapes {
    QMap<QString, int> rectsByFill;  // "#rrggbb" -> count
    // "#rrggbb" -> each rectangle as written, before its group's transform (one scale for a whole sketch)
    QMap<QString, QList<QRectF>> rectGeometry;
    QSet<QString> strokes;  // every stroke colour a shape is drawn with
    // "#rrggbb" -> each straight line of that stroke colour, before its group's transform
    QMap<QString, QList<QLineF>> linesByStroke;
    QStringList texts;

    int rects(const QColor& fill) const { return rectsByFill.value(fill.name()); }
    QList<QRectF> rectsFilled(const QColor& fill) const { return rectGeometry.value(fill.name()); }
};

inline SvgShapes ReadSvgShapes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    SvgShapes shapes;
    QXmlStreamReader xml(&file);
    QStringList fills{"none"}, strokes{"none"};  // of the enclosing groups
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attributes = xml.attributes();
            const QString name = xml.name().toString();
            if (name == "g") {
                fills << (attributes.hasAttribute("fill") ? attributes.value("fill").toString() : fills.last());
                strokes << (attributes.hasAttribute("stroke") ? attributes.value("stroke").toString() : strokes.last());
            } else if (name == "text") {
                shapes.texts << xml.readElementText();
            } else if (name != "svg") {
                if (name == "polyline") {
                    const QStringList points =
                        attributes.value("points").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                    const auto point = [](const QString& pair) {
                        const QStringList xy = pair.split(QLatin1Char(','));
                        return QPointF(xy.value(0).toDouble(), xy.value(1).toDouble());
                    };
                    if (points.size() == 2)
                        shapes.linesByStroke[strokes.last()] << QLineF(point(points[0]), point(points[1]));
                }
                if (name == "rect") {
                    ++shapes.rectsByFill[fills.last()];
                    const auto number = [&](const char* attribute) { return attributes.value(attribute).toDouble(); };
                    shapes.rectGeometry[fills.last()]
                        << QRectF(number("x"), number("y"), number("width"), number("height"));
                }
                shapes.strokes << strokes.last();
            }
        } else if (xml.isEndElement() && xml.name() == QStringLiteral("g")) {
            fills.removeLast();
            strokes.removeLast();
        }
    }
    if (xml.hasError()) qFatal("%s is no well-formed SVG: %s", qPrintable(path), qPrintable(xml.errorString()));
    return shapes;
}
