#include "cli/common/SupplierOutput.h"

#include "cli/common/GuiStart.h"
#include "cli/common/Program.h"
#include "cli/common/SupplierList.h"
#include "drawing/PictureFileError.h"
#include "drawing/SupplierPages.h"

#include <QFile>
#include <QGuiApplication>

bool WriteSupplierList(int argc, char** argv, const std::string& path, const std::vector<SupplierMaterial>& materials,
                       bool spreadsheet, bool sheets) {
    if (!IsSupplierPdf(path)) return WriteSupplierCsv(path, materials, spreadsheet, sheets);
    UseOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    try {
        WriteSupplierListFile(QFile::decodeName(path.c_str()), materials, sheets);
    } catch (const PictureFileError& error) {
        Complain(error.what());
        return false;
    }
    return true;
}
