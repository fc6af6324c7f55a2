#pragma once
// One picture as an SVG file.

#include "drawing/PdfPages.h"

#include <QSize>

// The size of an A4 landscape page at 96 dots per inch.
inline constexpr QSize kSvgPageSize(1123, 794);

// Writes the picture, drawn into the whole `size`. An existing file is replaced only once the
// whole picture is written. Throws PictureFileError.
void WriteSvgFile(const QString& path, const PagePainter& picture, QSize size = kSvgPageSize);
