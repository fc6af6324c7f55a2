/*
 * Writes door-set sketches as an SVG picture or as PDF pages. The functions that return an exit
 * status do their drawing inside DrawPictureFile, which tells them whether the file was written;
 * WriteSketchPages runs within such a call.
 */
#include "cli/report/SketchOutput.h"

#include "cli/common/ExitStatus.h"
#include "cli/common/GuiStart.h"

#include "drawing/DocumentLine.h"
#include "drawing/SvgFile.h"

#include <QFile>

#include <cstdlib>

QStringList OrdersNamed(const QString& id) {
    return id.isEmpty() ? QStringList() : QStringList{id};
}

// The painter captures copies of the sketch and the catalogue, so it can be called after the
// arguments are gone, among them the temporary catalogue of the default argument.
PagePainter SketchPage(const IdentifiedOrder& sketch, const MaterialCatalogue& materials) {
    return
        [sketch, materials](QPainter& painter, const QRectF& area) { PaintSketch(painter, area, sketch, materials); };
}

int WritePdfPages(int argc, char** argv, const std::string& path, const NextPage& next) {
    const bool written = DrawPictureFile(argc, argv, [&] { WritePdfFile(QFile::decodeName(path.c_str()), next); });
    return written ? kExitSuccess : kExitSomeFailed;
}

void WriteSketchPages(const std::string& path, const std::vector<IdentifiedOrder>& sketches,
                      const MaterialCatalogue& materials) {
    // The number is taken before the page is added, hence the + 1: three sketches give 1, 2 and 3,
    // each of 3.
    std::vector<PagePainter> pages;
    for (const IdentifiedOrder& sketch : sketches)
        pages.push_back(UnderDocumentLine(SketchPage(sketch, materials),
                                          OrdersNamed(QString::fromStdString(sketch.identity.id)),
                                          int(pages.size()) + 1, int(sketches.size())));
    WritePdfFile(QFile::decodeName(path.c_str()), pages);
}

int WriteSketchFile(int argc, char** argv, const std::string& path, const IdentifiedOrder& sketch,
                    const MaterialCatalogue& materials) {
    const bool written = DrawPictureFile(argc, argv, [&] {
        if (QString::fromStdString(path).endsWith(".svg", Qt::CaseInsensitive))
            WriteSvgFile(QFile::decodeName(path.c_str()), SketchPage(sketch, materials));
        else WriteSketchPages(path, {sketch}, materials);
    });
    return written ? kExitSuccess : kExitSomeFailed;
}
