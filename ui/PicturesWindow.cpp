/*
 * Builds the three tabs and the output buttons, and fans each new order or catalogue out to the
 * tabs. Saving and printing both go through ShownPages(), which turns the current tab into a
 * function from a page area to page painters, so a PDF and a printout draw the same content. The
 * documents button bypasses the tabs' pages and opens a dialog on a copy of the sketch. The button
 * handlers run inside RunGuarded, while savePdf() called directly lets its exceptions through.
 */
#include "ui/PicturesWindow.h"

#include "drawing/DocumentLine.h"
#include "output/PrintPages.h"
#include "platform/qt/ErrorBox.h"
#include "ui/BookDocument.h"
#include "ui/CuttingTab.h"
#include "ui/DesignerSketch.h"
#include "ui/DesignerTab.h"
#include "ui/DocumentsDialog.h"
#include "ui/QuoteTab.h"
#include "ui/SketchView.h"
#include "ui/WindowDesign.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A file name the user typed without an extension gets ".pdf".
QString WithPdfSuffix(const QString& path) {
    // "Смета" becomes "Смета.pdf"; a name that already has a suffix of any kind is kept as typed.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pdf") : path;
}

}  // namespace

PicturesWindow::PicturesWindow(QWidget& mainWindow, WindowDesign& design, std::function<void()> designChanged,
                               std::function<void()> materialsChosen)
    : QWidget(nullptr, Qt::Window), mainWindow_(mainWindow), design_(design) {
    setWindowTitle(QStringLiteral("Эскиз и раскрой — Korvena"));
    resize(820, 600);

    Tabs = new QTabWidget;
    Designer = new DesignerTab(design, std::move(designChanged));
    Sketch = Designer->Sketch;
    Cutting = new CuttingTab;
    Cutting->setMaterials(design.editor().catalogue());  // the designer's materials are cut from their own sheets
    Quote = new QuoteTab;
    Quote->setMaterials(design.editor().catalogue());
    Tabs->addTab(Designer, QStringLiteral("Эскиз"));
    Tabs->addTab(Cutting, QStringLiteral("Раскрой"));
    Tabs->addTab(Quote, QStringLiteral("Смета"));

    SavePdfButton = new QPushButton(QStringLiteral("Сохранить PDF…"));
    PrintButton = new QPushButton(QStringLiteral("Печать"));
    DocumentsButton = new QPushButton(QStringLiteral("Документы…"));
    DocumentsButton->setToolTip(QStringLiteral("Заказ-наряд и этикетки деталей этого заказа"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SavePdfButton);
    buttons->addWidget(PrintButton);
    buttons->addWidget(DocumentsButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs, 1);
    layout->addLayout(buttons);

    connect(Quote, &QuoteTab::materialsChosen, this, std::move(materialsChosen));
    connect(SavePdfButton, &QPushButton::clicked, this, &PicturesWindow::SavePdfClick);
    connect(PrintButton, &QPushButton::clicked, this, &PicturesWindow::PrintClick);
    connect(DocumentsButton, &QPushButton::clicked, this, &PicturesWindow::DocumentsClick);
    // The window has no Qt parent, so closing the main window would not close it; eventFilter()
    // watches for that close instead.
    mainWindow_.installEventFilter(this);
    // Until something is saved, this gives SavePdfClick() the home folder to suggest.
    lastPdfPath_ = QDir::home().filePath(QStringLiteral("Эскиз.pdf"));
}

void PicturesWindow::showOrder(const IdentifiedOrder& sketch) {
    Sketch->setSketch(sketch);
    Designer->refresh();
    Cutting->setOrder(sketch);
    Quote->setOrder(sketch);
}

void PicturesWindow::showCatalogue() {
    Designer->showCatalogue();
    // The cutting and quote tabs are given the catalogue by value of the call, not by a link to
    // the design, so each reading has to be handed to them again.
    Cutting->setMaterials(design_.editor().catalogue());
    Quote->setMaterials(design_.editor().catalogue());
}

void PicturesWindow::savePdf(const QString& path) const {
    // The first call picks the painters' source by tab; the second builds the pages for the
    // printable area, measured in points.
    WritePdfFile(path, ShownPages()(PicturePageLayout().paintRect(QPageLayout::Point).size()));
}

bool PicturesWindow::eventFilter(QObject* watched, QEvent* event) {
    // The close event is still passed on, so the main window goes on to handle it itself.
    if (watched == &mainWindow_ && event->type() == QEvent::Close) close();
    return QWidget::eventFilter(watched, event);
}

void PicturesWindow::SavePdfClick() {
    RunGuarded(this, [this] {
        const QString name = Tabs->currentWidget() == Cutting ? QStringLiteral("Раскрой.pdf")
                             : Tabs->currentWidget() == Quote ? QStringLiteral("Смета.pdf")
                                                              : QStringLiteral("Эскиз.pdf");
        // The folder comes from the last save and the name from the tab: after saving
        // "/work/Смета.pdf", the cutting tab suggests "/work/Раскрой.pdf".
        const QString suggested = QFileInfo(lastPdfPath_).dir().filePath(name);
        const QString chosen =
            QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить PDF"), suggested,
                                         QStringLiteral("PDF (*.pdf)"), nullptr, QFileDialog::DontUseNativeDialog);
        // A cancelled dialog returns an empty path, and the remembered one stays as it was.
        if (chosen.isEmpty()) return;
        // Remembered before writing, so the chosen folder is offered again even if the write
        // fails.
        lastPdfPath_ = WithPdfSuffix(chosen);
        savePdf(lastPdfPath_);
    });
}

void PicturesWindow::PrintClick() {
    // The function itself is handed over, so PrintPages supplies the area rather than this window.
    RunGuarded(this, [this] { PrintPages(ShownPages()); });
}

// The main window's order alone, under the book's number while it holds one of the book's orders.
void PicturesWindow::DocumentsClick() {
    RunGuarded(this, [this] {
        if (!Sketch->sketch()) return;
        // A copy, so putting the book's identity on it leaves the sketch shown in the tab
        // unchanged.
        IdentifiedOrder order = *Sketch->sketch();
        std::vector<WorkOrderHeading> headings;
        if (!Quote->bookOrder().id.empty()) {
            order.identity = Quote->bookOrder();
            // Without an open book the order keeps its book number but the dialog gets no heading
            // for it.
            if (BookDocument* book = Cutting->book()) headings.push_back(book->headingOf(order.identity.id));
        }
        DocumentsDialog::Open(*this,
                              {{order}, headings, Sketch->materials(), Quote->workshopPrices(), LoadCuttingSettings()});
    });
}

PagesForArea PicturesWindow::ShownPages() const {
    // This function and the quote's read their tab when called, so they must not outlive the
    // window. The cutting pages depend on the area; the quote's page list does not.
    if (Tabs->currentWidget() == Cutting) return [this](QSizeF area) { return Cutting->pages(area); };
    if (Tabs->currentWidget() == Quote) return [this](QSizeF) { return Quote->pages(); };
    if (!Sketch->sketch()) return [](QSizeF) { return std::vector<PagePainter>(); };
    // The order and materials are copied into the painter, so later edits in the designer do not
    // change a page already prepared.
    const IdentifiedOrder sketch = *Sketch->sketch();
    const MaterialCatalogue materials = Sketch->materials();
    return [sketch, materials](QSizeF) {
        // An order without an id gives an empty list rather than a list holding an empty number.
        const QStringList orders =
            sketch.identity.id.empty() ? QStringList() : QStringList{QString::fromStdString(sketch.identity.id)};
        return std::vector<PagePainter>{UnderDocumentLine(
            [sketch, materials](QPainter& painter, const QRectF& area) {
                PaintSketch(painter, area, sketch, materials);
            },
            orders, 1, 1)};
    };
}
