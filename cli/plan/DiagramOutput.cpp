#include "cli/plan/DiagramOutput.h"

#include "cli/common/GuiStart.h"
#include "drawing/CuttingDiagram.h"
#include "drawing/PictureFileError.h"
#include "drawing/SvgFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>

#include <cmath>
#include <cstdio>

bool WriteDiagramFile(int argc, char** argv, const std::string& path, bool svg, const CuttingPlan& plan,
                      const std::vector<FailedOrder>& failed) {
    UseOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    const QString file = QFile::decodeName(path.c_str());
    try {
        if (svg) {
            const int width = kSvgPageSize.width();
            const QSize size(width, int(std::ceil(CuttingDiagramHeight(plan, width, failed))));
            WriteSvgFile(
                file, [&](QPainter& painter, const QRectF& area) { PaintCuttingDiagram(painter, area, plan, failed); },
                size);
        } else {
            WritePdfFile(file,
                         CuttingDiagramPages(plan, PicturePageLayout().paintRect(QPageLayout::Point).size(), failed));
        }
    } catch (const PictureFileError& error) {
        std::fprintf(stderr, "korvena-plan: %s\n", error.what());
        return false;
    }
    return true;
}
