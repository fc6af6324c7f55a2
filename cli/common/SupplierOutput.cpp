/*
 * Chooses by the file's extension between the CSV writer and the PDF pages; only the pages need
 * argc and argv, which go to DrawPictureFile with the drawing as a callback.
 */
#include "cli/common/SupplierOutput.h"

#include "cli/common/GuiStart.h"
#include "cli/common/SupplierList.h"
#include "drawing/SupplierPages.h"

#include <QFile>

bool WriteSupplierList(int argc, char** argv, const std::string& path, const std::vector<SupplierMaterial>& materials,
                       bool spreadsheet, bool sheets) {
    if (!IsSupplierPdf(path)) return WriteSupplierCsv(path, materials, spreadsheet, sheets);
    return DrawPictureFile(argc, argv,
                           [&] { WriteSupplierListFile(QFile::decodeName(path.c_str()), materials, sheets); });
}
