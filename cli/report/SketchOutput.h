#pragma once
// korvena-report's pictures: the door-set sketch as an SVG or PDF file. Only these need Qt, and
// they start it themselves, so the report alone runs without it.

#include "calc/MaterialCatalogue.h"
#include "drawing/PdfPages.h"
#include "drawing/Sketch.h"

#include <string>
#include <vector>

// Starts Qt's graphics (off screen when there is no display), writes the sketch to `path`, SVG or
// PDF by its extension, and returns the exit status; a file that cannot be written is reported
// on standard error.
// The design's materials are drawn as `materials` describes them.
int WriteSketchFile(int argc, char** argv, const std::string& path, const IdentifiedOrder& sketch,
                    const MaterialCatalogue& materials = {});

// The orders a page's document line names: the order's id, when it has one.
QStringList OrdersNamed(const QString& id);

// The sketch of one order as a page.
PagePainter SketchPage(const IdentifiedOrder& sketch, const MaterialCatalogue& materials = {});

// Starts Qt's graphics as above and writes the pages as a PDF file, each as it is made; returns
// the exit status. What `next` throws is passed on.
int WritePdfPages(int argc, char** argv, const std::string& path, const NextPage& next);

// One PDF page per order, each under the date, its order and «Страница N из M». Needs a QGuiApplication. Throws
// PictureFileError.
void WriteSketchPages(const std::string& path, const std::vector<IdentifiedOrder>& sketches,
                      const MaterialCatalogue& materials = {});
