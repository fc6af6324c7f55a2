/*
 * Builds the rows behind a material drop-down and finds one of them again by its material's code.
 * Headings take up rows of their own, so a row number is not an index into the catalogue: with one
 * material of 4 mm and one of 8 mm, the materials stand in rows 1 and 3.
 */
#include "ui/designer/MaterialChoices.h"

#include "drawing/SectionFill.h"

#include <QPainter>
#include <QPixmap>

#include <set>

namespace {

constexpr int kSwatchSize = 16;

QIcon Swatch(const Material& material) {
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The half-pixel offset puts the one-pixel outline on whole pixels: it runs from 0.5 to 15.5,
    // the centres of the first and last of 16.
    const QRectF tile(0.5, 0.5, kSwatchSize - 1, kSwatchSize - 1);
    PaintSection(painter, tile, material, true);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(tile);
    return QIcon(pixmap);
}

QStandardItem* Heading(std::int32_t thickness) {
    // The model owns the item once appendRow takes it.
    auto* item = new QStandardItem(QString("%1 мм").arg(thickness));
    item->setFlags(Qt::NoItemFlags);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    return item;
}

QStandardItem* Choice(const Material& material) {
    auto* item = new QStandardItem(Swatch(material), QString::fromStdString(material.name));
    item->setData(QString::fromStdString(material.code), kMaterialCodeRole);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

void FillMaterialChoices(QStandardItemModel& model, const MaterialCatalogue& catalogue) {
    model.clear();
    // The set drops repeated thicknesses and keeps them sorted, which gives the headings their
    // order.
    std::set<std::int32_t> thicknesses;
    for (const Material& material : catalogue.materials()) thicknesses.insert(material.thickness);
    for (std::int32_t thickness : thicknesses) {
        model.appendRow(Heading(thickness));
        for (const Material& material : catalogue.materials())
            if (material.thickness == thickness) model.appendRow(Choice(material));
    }
}

int MaterialChoiceRow(const QStandardItemModel& model, const std::string& code) {
    const QString wanted = QString::fromStdString(code);
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.item(row)->data(kMaterialCodeRole).toString() == wanted) return row;
    return -1;
}
