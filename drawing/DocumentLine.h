#pragma once
// The line every page of a document is filed by: the date, the orders and «Страница N из M»,
// across the top of a page whose picture has no such line of its own (the sketch's).

#include "drawing/PdfPages.h"

#include <QStringList>

// `page` drawn under the line, in the rest of the area.
PagePainter UnderDocumentLine(PagePainter page, const QStringList& orders, int number, int count);
