#include "cli/common/WorkOrderFile.h"

#include "cli/common/GuiStart.h"
#include "cli/common/Program.h"
#include "drawing/PictureFileError.h"
#include "drawing/WorkOrderPages.h"

#include <QFile>
#include <QGuiApplication>

bool WriteWorkOrders(int argc, char** argv, const std::string& path, const NextWorkOrder& next,
                     const MaterialCatalogue& materials) {
    UseOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    try {
        WriteWorkOrderFile(QFile::decodeName(path.c_str()), next, materials);
    } catch (const PictureFileError& error) {
        Complain(error.what());
        return false;
    }
    return true;
}
