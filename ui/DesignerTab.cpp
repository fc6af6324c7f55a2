/*
 * Puts the sketch and the panel side by side over one shared editor and keeps them in step. A
 * design change from either goes to the callback given to the constructor, while a selection
 * change in one only repaints or refreshes the other. showCatalogue() hands the catalogue to both,
 * and refresh() brings both up to date.
 */
#include "ui/DesignerTab.h"

#include "drawing/QuoteSettings.h"
#include "quote/QuoteError.h"
#include "ui/DesignerSketch.h"
#include "ui/QuotePrices.h"
#include "ui/designer/DesignPanel.h"

#include <QHBoxLayout>

namespace {

// The colours profiles are commonly made in; any other may be typed.
const QStringList kColours = {QStringLiteral("серебро"), QStringLiteral("золото"), QStringLiteral("шампань"),
                              QStringLiteral("бронза"),  QStringLiteral("белый"),  QStringLiteral("чёрный")};

// Those, and the colours the workshop's price list prices.
QStringList Colours() {
    QStringList colours = kColours;
    try {
        QuotePrices prices;
        for (const PriceRow& row : prices.prices(LoadQuoteSettings().pricesPath).rows) {
            const QString colour = QString::fromStdString(row.colour);
            // Keeps the built-in colours first and adds each priced one once, however many rows
            // name it.
            if (!colour.isEmpty() && !colours.contains(colour)) colours << colour;
        }
    } catch (const QuoteError&) {
        // the quote tab says why the list cannot be used
    }
    return colours;
}

}  // namespace

DesignerTab::DesignerTab(WindowDesign& design, std::function<void()> designChanged, QWidget* parent)
    : QWidget(parent), design_(design) {
    Sketch = new DesignerSketch(design.editor());
    Panel = new DesignPanel(design.editor());
    showCatalogue();
    // Measured after showCatalogue(), so the hint is taken with the panel's catalogue and colours
    // set.
    Panel->setFixedWidth(Panel->sizeHint().width() + 40);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Sketch, 1);
    layout->addWidget(Panel);

    connect(Panel, &DesignPanel::designChanged, this, designChanged);
    connect(Sketch, &DesignerSketch::designChanged, this, designChanged);
    // QWidget::update has several overloads; the empty qOverload picks the one without arguments.
    connect(Panel, &DesignPanel::selectionChanged, Sketch, qOverload<>(&QWidget::update));
    connect(Sketch, &DesignerSketch::selectionChanged, Panel, &DesignPanel::refresh);
    refresh();
}

void DesignerTab::showCatalogue() {
    Sketch->setMaterials(design_.editor().catalogue());
    Panel->setCatalogue(design_.editor().catalogue());
    Panel->setCatalogueProblem(design_.catalogueProblem());
    Panel->setColours(Colours());
}

void DesignerTab::refresh() {
    Panel->refresh();
    Sketch->update();
}
