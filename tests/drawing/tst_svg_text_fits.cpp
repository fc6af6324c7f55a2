// The SVG files in a viewer that is not Qt: rsvg must set every text in the room the drawing
// measured for it, and inside the page.
#include "calc/PriceList.h"
#include "drawing/CuttingDiagram.h"
#include "drawing/Sketch.h"
#include "drawing/SvgFile.h"

#include "platform/Cp1251.h"

#include "../calc/Orders.h"
#include "ManySections.h"

#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Pixels a viewer inks, on white or on a transparent background.
QRect InkBox(const QImage& image) {
    // A null QRect united with a pixel becomes that pixel, so the box starts at the first inked
    // one and grows. With no ink it stays empty, which the test reads as a blank text.
    QRect box;
    // ARGB32 holds each pixel as one unpremultiplied QRgb, which the cast of the scan line below
    // relies on, whatever format the PNG was loaded in.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // Transparent pixels fail the alpha test and white ones the grey test, so both kinds of
        // background drop out, and so do faint glyph edges. Coloured text still counts: pure red
        // has qGray 255 * 11 / 32 = 87, below 160.
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) > 128 && qGray(line[x]) < 160) box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The SVG with its groups and only the text numbered `keep`: the text alone, where it stands.
QByteArray OnlyText(const QByteArray& svg, int keep) {
    QByteArray out;
    QXmlStreamReader reader(svg);
    QXmlStreamWriter writer(&out);
    // Counts the texts met so far, from 0. The increment sits behind the name test, so groups
    // don't use up a number: with keep 1 the first text compares 0 and is skipped, the second
    // compares 1 and is kept.
    int text = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            const bool wanted = name == u"svg" || name == u"g" || (name == u"text" && text++ == keep);
            if (!wanted) {
                // Reads on to the matching end tag, so neither the element's content nor its end
                // reaches the writer; an end without its start would close the group around it.
                reader.skipCurrentElement();
                continue;
            }
        }
        // Copies the token with its attributes, so the transforms, fonts and colours set on the
        // groups still apply to the text that is left.
        writer.writeCurrentToken(reader);
    }
    return out;
}

// The numbers from 0 to this count less one are what OnlyText takes as `keep`, so the two must
// count the same elements.
int TextCount(const QByteArray& svg) {
    return int(svg.count("<text"));
}

// Each call overwrites the same two files in `dir`. That works because the QImage has loaded its
// pixels before the function returns. A failure ends the whole run through qFatal, since without
// the viewer there is nothing to compare.
QImage RsvgImage(const QTemporaryDir& dir, const QByteArray& svg) {
    QFile file(dir.filePath("text.svg"));
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size()) qFatal("cannot write the SVG");
    // Closing flushes the buffered bytes; rsvg-convert, a process of its own, could otherwise read
    // a file cut short.
    file.close();
    QProcess rsvg;
    rsvg.start("rsvg-convert", {"-o", dir.filePath("text.png"), file.fileName()});
    // waitForFinished is false after ten seconds and also when the program could not be started.
    if (!rsvg.waitForFinished(10000) || rsvg.exitCode() != 0)
        qFatal("rsvg-convert failed: %s", rsvg.readAllStandardError().constData());
    return QImage(dir.filePath("text.png"));
}

// `size` is that of rsvg's image, and render() without bounds fills the whole image, so a pixel
// has the same coordinates in both pictures.
QImage QtImage(const QByteArray& svg, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, which InkBox could take for ink.
    image.fill(Qt::white);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

using Picture = std::function<void(const QString& path)>;

// The order is captured by value: the Picture is kept in the test table and called after the
// function that made it has returned.
Picture SketchPicture(const TOrderParams& order) {
    return [order](const QString& path) {
        const IdentifiedOrder sketch{Calculated(order), {"Заказ-2026-12-15/0042", {}}};
        WriteSvgFile(path, [&sketch](QPainter& painter, const QRectF& area) { PaintSketch(painter, area, sketch); });
    };
}

// The sketch of `order`'s fields with a design of a group of panels for every section, in a colour.
Picture ManyGroupsPicture(const TOrderParams& order) {
    return [order](const QString& path) {
        // Starts from the inputs of the calculated order, so the sizes stay those of `order`, and
        // only the design and the colour change before it is calculated again.
        TOrderInputs inputs = Calculated(order).inputs;
        inputs.DesignText = EverySectionItsOwnGroup();
        inputs.ColourText = *cp1251::FromUtf8("шампань");
        const IdentifiedOrder sketch{CalculateOrder(inputs), {"Заказ-2026-12-15/0042", {}}};
        WriteSvgFile(path, [&sketch](QPainter& painter, const QRectF& area) { PaintSketch(painter, area, sketch); });
    };
}

Picture DiagramPicture(const BarPlan& plan, const std::vector<FailedOrder>& failed) {
    return [plan, failed](const QString& path) {
        // The page is as wide as usual but as tall as this plan needs at that width. Rounding up
        // keeps the last fraction of a pixel: a height of 900.2 gives 901.
        const int width = kSvgPageSize.width();
        WriteSvgFile(
            path, [&](QPainter& painter, const QRectF& area) { PaintCuttingDiagram(painter, area, plan, failed); },
            QSize(width, int(std::ceil(CuttingDiagramHeight(plan, width, failed)))));
    };
}

BarPlan PlanWithPiecesLeftOut() {
    BarPlan plan;
    KindPlan kind;
    kind.kind = "upper_frame";
    PlanBar bar;
    bar.stockLength = 5400;
    bar.cuts = {{1998, "Заказ-0001"}, {1998, "Заказ-0002"}, {868, "Заказ-0003"}};
    // 5400 - 10 - 4864 - 12 = 514, so the two equal bars waste 1028 of 10800. Change the cuts and
    // this sum together, or the diagram gets figures that disagree.
    bar.leftover = 5400 - 10 - 1998 - 1998 - 868 - 3 * 4;
    kind.bars = {bar, bar};
    kind.barsUsed = {{5400, 2}};
    kind.wasteLength = 2 * bar.leftover;
    kind.cutStockLength = 2 * 5400;
    kind.gapBars = 1;
    plan.kinds.push_back(kind);
    for (int i = 0; i < 3; ++i)
        plan.notPlaced.push_back({"lower_guide", 7000, "Заказ-0004", "длиннее любого хлыста этого профиля"});
    return plan;
}

}  // namespace

// Lets a QVariant, and so a test table's column, hold a Picture. The macro specialises a Qt
// template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Picture)

class TestSvgTextFits : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Every text alone, as rsvg and as Qt draw it: rsvg's ink stays within Qt's, which is where
    // the drawing measured the text to fit, and off the page's edge.
    void everyTextStaysWhereTheDrawingPutIt_data() {
        QTest::addColumn<Picture>("picture");
        QTest::newRow("sketch, 2 doors") << SketchPicture(DefaultOrder());
        QTest::newRow("sketch, 5 doors, schlegel") << SketchPicture(MakeOrder(kProfileS, true, 4000, 2400, 5, 1, 4));
        QTest::newRow("sketch, narrow doors warned") << SketchPicture(MakeOrder(kProfileH, false, 1400, 2500, 4, 0, 8));
        QTest::newRow("sketch, a group of panels for every section")
            << ManyGroupsPicture(MakeOrder(kProfileH, false, 3600, 2600, 5, 0, 4));
        QTest::newRow("sketch, a group for every section, narrow doors warned")
            << ManyGroupsPicture(MakeOrder(kProfileH, false, 2200, 2600, 5, 0, 4));
        QTest::newRow("sketch, no doors") << SketchPicture(MakeOrder(kProfileH, false, 0, 2500, 2, 0, 4));
        QTest::newRow("diagram of an order") << DiagramPicture(
            PlanWithPiecesLeftOut(), {{"Заказ-0005", "the opening width is not a number",
                                       "ширина проёма «абв» не является числом: ожидается целое число мм"}});
        QTest::newRow("empty diagram") << DiagramPicture(BarPlan{}, {});
    }
    void everyTextStaysWhereTheDrawingPutIt() {
        QFETCH(Picture, picture);
        const QString path = dir_.filePath("picture.svg");
        picture(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();

        const int texts = TextCount(svg);
        // Without this a drawing with no text would pass, as the loop below would check nothing.
        QVERIFY(texts > 0);
        constexpr int kTolerance = 2;  // pixels: the two rasterisers round glyph edges differently
        for (int i = 0; i < texts; ++i) {
            const QByteArray alone = OnlyText(svg, i);
            const QImage viewer = RsvgImage(dir_, alone);
            const QRect inViewer = InkBox(viewer);
            if (inViewer.isEmpty()) continue;  // a space
            const QRect measured = InkBox(QtImage(alone, viewer.size()));
            const QString where = QStringLiteral("text %1 (%2): rsvg inks %3,%4 to %5,%6; Qt %7,%8 to %9,%10")
                                      .arg(i)
                                      .arg(QString::fromUtf8(alone.mid(alone.indexOf("<text"), 160)))
                                      .arg(inViewer.left())
                                      .arg(inViewer.top())
                                      .arg(inViewer.right())
                                      .arg(inViewer.bottom())
                                      .arg(measured.left())
                                      .arg(measured.top())
                                      .arg(measured.right())
                                      .arg(measured.bottom());
            // A Qt box from 100 to 200 admits rsvg ink from 98 to 202. Where Qt inks nothing, the
            // empty box grows only to -2 to 1, so a text that rsvg alone draws fails unless it
            // lies in that corner.
            QVERIFY2(measured.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(inViewer),
                     qPrintable(where));
            // On a page 800 pixels wide ink may lie from 1 to 798. Ink in the outermost pixels
            // counts as a failure, because a text cut off by the page would end just there.
            QVERIFY2(viewer.rect().adjusted(1, 1, -1, -1).contains(inViewer), qPrintable(where));
        }
    }
};

QTEST_MAIN(TestSvgTextFits)
#include "tst_svg_text_fits.moc"
