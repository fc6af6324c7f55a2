#pragma once
// The companion window "Эскиз и раскрой — Korvena": the pictures of the main window's current
// order and its quote, with saving as PDF and printing of the tab shown. Non-modal and resizable; it closes
// when the main window closes.

#include "drawing/PdfPages.h"
#include "drawing/Sketch.h"

#include <QWidget>

#include <functional>

class QPushButton;
class QTabWidget;
class CuttingTab;
class DesignerTab;
class QuoteTab;
class SketchView;
class WindowDesign;

class PicturesWindow : public QWidget {
    Q_OBJECT

public:
    // The «Эскиз» tab designs `design`, which outlives the window; `designChanged` makes the main
    // window's order of it; `materialsChosen` reads the catalogue another file was chosen for.
    PicturesWindow(QWidget& mainWindow, WindowDesign& design, std::function<void()> designChanged,
                   std::function<void()> materialsChosen);

    // The order the main window calculated last.
    void showOrder(const IdentifiedOrder& sketch);

    // The catalogue was read again: the designer offers its materials, the cutting cuts their sheets and
    // the quote's page draws them.
    void showCatalogue();

    // The tab shown, as a PDF file. Throws PictureFileError.
    void savePdf(const QString& path) const;

    QTabWidget* Tabs = nullptr;
    DesignerTab* Designer = nullptr;
    SketchView* Sketch = nullptr;  // the designer's
    CuttingTab* Cutting = nullptr;
    QuoteTab* Quote = nullptr;
    QPushButton* SavePdfButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* DocumentsButton = nullptr;  // the workshop's papers of the current order

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SavePdfClick();
    void PrintClick();
    void DocumentsClick();
    PagesForArea ShownPages() const;

    QWidget& mainWindow_;
    WindowDesign& design_;
    QString lastPdfPath_;  // the last PDF saved; its folder is offered next time
};
