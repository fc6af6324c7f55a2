#pragma once
// The work order of one order as pages: the order's heading, the sketch of its doors, its profile pieces, panels and
// hardware, and its note, going on onto as many pages as the paper needs, each headed by the order and «Лист N из M».

#include "calc/MaterialCatalogue.h"
#include "drawing/PdfPages.h"
#include "plan/model/WorkOrder.h"

#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <vector>

// A4 portrait with 10 mm margins: the work order's PDF pages.
QPageLayout WorkOrderPageLayout();

// The pages for printable areas of the shape `pageArea`, whatever the paper; the sketch is of `sketch`, its
// materials as `materials` describes them. The pages hold what they draw.
std::vector<PagePainter> WorkOrderPages(const WorkOrder& work, const IdentifiedOrder& sketch,
                                        const MaterialCatalogue& materials, QSizeF pageArea);

// Writes the work orders, one after another, each numbered over its own pages, as a PDF file of
// WorkOrderPageLayout's pages, whole or not at all; the orders are made as the file takes them. Throws
// PictureFileError, and whatever `next` throws, leaving an old file as it was.
void WriteWorkOrderFile(const QString& path, const NextWorkOrder& next, const MaterialCatalogue& materials);
