#pragma once
// The piece labels as pages: a roll label printer's, one label a page the size of the label, or A4 sheets of
// labels in a grid. Sizes are millimetres.

#include "drawing/PdfPages.h"
#include "plan/model/PieceLabels.h"

#include <QPageLayout>

#include <vector>

// The page the labels go on: the label itself on a roll, A4 portrait for sheets, with no margins (a sheet's labels
// reach its edges, and each label keeps its own margin inside).
QPageLayout LabelPageLayout(const LabelLayout& layout);

// One label drawn into `box`, whatever its size: text on the left, the QR code on the right.
void DrawPieceLabel(QPainter& painter, const QRectF& box, const PieceLabel& label);

// The pages of the labels, in their order, for a page whose printable area is `area` in the writer's units.
// The vector of labels must outlive the pages.
NextPage LabelPages(const std::vector<PieceLabel>& labels, const LabelLayout& layout);

// Writes the labels as a PDF file, whole or not at all. Throws PictureFileError.
void WriteLabelFile(const QString& path, const std::vector<PieceLabel>& labels, const LabelLayout& layout);
