#pragma once
// The supplier's list of panels to cut to size as A4 pages: a table for each material, its rows broken over as
// many pages as they take, each page numbered «Страница N из M».

#include "drawing/PdfPages.h"
#include "plan/model/SupplierOrder.h"

#include <QDate>
#include <QPageLayout>

#include <vector>

// A4 portrait without the writer's margins: the pages keep their own, wide enough for any printer.
QPageLayout SupplierPageLayout();

// The pages, laid out at once; `materials` must outlive them. With `sheets` a column names the plan's sheet.
std::vector<PagePainter> SupplierPages(const std::vector<SupplierMaterial>& materials, bool sheets, QDate date);

// Writes the pages as a PDF file, whole or not at all. Throws PictureFileError.
void WriteSupplierListFile(const QString& path, const std::vector<SupplierMaterial>& materials, bool sheets);
