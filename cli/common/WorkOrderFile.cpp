/*
 * Packs the drawing of the work orders into a callback for DrawPictureFile, whose answer becomes
 * the result.
 */
#include "cli/common/WorkOrderFile.h"

#include "cli/common/GuiStart.h"
#include "drawing/WorkOrderPages.h"

#include <QFile>

bool WriteWorkOrders(int argc, char** argv, const std::string& path, const NextWorkOrder& next,
                     const MaterialCatalogue& materials) {
    return DrawPictureFile(argc, argv, [&] { WriteWorkOrderFile(QFile::decodeName(path.c_str()), next, materials); });
}
