/*
 * Lays out the supplier's panel list as pages and returns them as painters, or writes them to a
 * PDF file. Text is wrapped and measured into blocks, each with a settled height and a function
 * that draws it. A page layout stacks the blocks from the top margin down, and its pages become
 * painters that scale the layout to the area they are given. The page count stands on each page,
 * so the painters are made only after the last block is placed.
 */
#include "drawing/SupplierPages.h"

#include "drawing/Canvas.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QTextLayout>

#include <functional>

namespace {

// Tenths of a millimetre on an A4 page, so that fonts have whole sizes.
constexpr double kPageWidth = 2100, kPageHeight = 2970;
constexpr double kMargin = 150, kFooter = 120;  // the footer's band, inside the bottom margin
constexpr double kPadding = 12;
// Text measured here, without the device, may come out a little wider on paper.
constexpr double kTextSlack = 1.1;
constexpr int kTextSize = 32, kHeaderSize = 30, kMaterialSize = 40, kTitleSize = 56;

struct Column {
    const char* title;
    double width;
    Qt::Alignment alignment;
};

// The columns and their widths, which add up to the page's width inside its margins.
std::vector<Column> Columns(bool sheets) {
    // Both sets add up to 1800, which is 2100 less two margins of 150, so a width added to one
    // column has to come off another. The order of the columns must match RowCells, since cells
    // are paired with columns by position.
    if (sheets)
        return {{"№", 90, Qt::AlignRight},       {"Ширина", 170, Qt::AlignRight}, {"Высота", 170, Qt::AlignRight},
                {"Кол-во", 150, Qt::AlignRight}, {"Заказ", 260, Qt::AlignLeft},   {"Метки", 680, Qt::AlignLeft},
                {"Лист", 280, Qt::AlignLeft}};
    return {{"№", 90, Qt::AlignRight},       {"Ширина", 190, Qt::AlignRight}, {"Высота", 190, Qt::AlignRight},
            {"Кол-во", 150, Qt::AlignRight}, {"Заказ", 340, Qt::AlignLeft},   {"Метки", 840, Qt::AlignLeft}};
}

// The text broken into lines that fit the width: at spaces where it can, anywhere within a word too long.
QStringList WrappedLines(const QString& text, const QFont& font, double width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    // Each line needs its width before the next one is created, because the width decides where
    // the next line starts in the text.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Breaking at a narrower width leaves the slack free: a cell 660 wide is broken at 600.
        line.setLineWidth(width / kTextSlack);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    // Heights are counted in lines, so an empty cell still has to supply one.
    if (lines.isEmpty()) lines << QString();
    return lines;
}

double LineHeight(const QFont& font) {
    return QFontMetricsF(font).lineSpacing() * 1.15;
}

// One part of a page, as tall as it says, drawn at the top given.
struct Block {
    double height = 0;
    std::function<void(QPainter&, double top)> draw;
};

// The width decides only where the text breaks; drawing uses the full width between the margins.
Block TextBlock(const QString& text, const QFont& font, double width = kPageWidth - 2 * kMargin) {
    const QStringList lines = WrappedLines(text, font, width);
    const double line = LineHeight(font);
    // The function runs when the page is painted, long after this call has returned, so it holds
    // its own copies of the lines and the font.
    return {line * double(lines.size()), [lines, font, line](QPainter& painter, double top) {
                painter.setFont(font);
                for (const QString& text : lines) {
                    painter.drawText(QRectF(kMargin, top, kPageWidth - 2 * kMargin, line),
                                     Qt::AlignLeft | Qt::AlignVCenter, text);
                    top += line;
                }
            }};
}

// A row of cells, each wrapped to its column, the row as tall as its tallest cell, ruled below.
Block RowBlock(const std::vector<Column>& columns, const QStringList& cells, const QFont& font) {
    std::vector<QStringList> wrapped;
    std::size_t most = 1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // value() gives an empty string for a position past the end, so a row with fewer cells
        // than columns has blanks at its right.
        wrapped.push_back(WrappedLines(cells.value(qsizetype(i)), font, columns[i].width - 2 * kPadding));
        most = std::max(most, std::size_t(wrapped.back().size()));
    }
    const double line = LineHeight(font);
    const double height = double(most) * line + 2 * kPadding;
    return {height, [columns, wrapped, font, line, height](QPainter& painter, double top) {
                painter.setFont(font);
                double left = kMargin;
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    double y = top + kPadding;
                    for (const QString& text : wrapped[i]) {
                        painter.drawText(QRectF(left + kPadding, y, columns[i].width - 2 * kPadding, line),
                                         columns[i].alignment | Qt::AlignVCenter, text);
                        y += line;
                    }
                    // The step is the full column width, as the padding lies inside the column.
                    left += columns[i].width;
                }
                // The rule lies on the row's lower edge, which is also the top of whatever block
                // follows directly.
                painter.drawLine(QPointF(kMargin, top + height), QPointF(kPageWidth - kMargin, top + height));
            }};
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// «2,016»: square millimetres as square metres to three decimals.
QString SquareMetres(std::int64_t squareMillimetres) {
    // Adding half the divisor rounds to the nearest thousandth, halves upwards, for areas that are
    // not negative: 2015500 becomes 2016, and 499 becomes 0.
    const std::int64_t thousandths = (squareMillimetres + 500) / 1000;
    // The fraction is padded to three digits with zeros; without that, 1005 thousandths would read
    // «1,5» instead of «1,005».
    return QStringLiteral("%1,%2").arg(thousandths / 1000).arg(thousandths % 1000, 3, 10, QChar('0'));
}

QString MaterialHeading(const SupplierMaterial& material, bool continued) {
    QString heading = Text(material.name);
    const QString thickness = QStringLiteral("%1 мм").arg(material.thickness);
    if (!heading.contains(thickness)) heading += QStringLiteral(", ") + thickness;
    heading += QStringLiteral(": %1 шт., %2 м²").arg(material.count).arg(SquareMetres(material.areaMm2));
    return continued ? heading + QStringLiteral(" (продолжение)") : heading;
}

QStringList RowCells(const SupplierPanels& panels, int number, bool sheets) {
    QStringList cells{QString::number(number),
                      QString::number(panels.width),
                      QString::number(panels.height),
                      QString::number(panels.count),
                      Text(panels.order),
                      QStringList([&] {
                          QStringList labels;
                          for (const std::string& label : panels.labels) labels << Text(label);
                          return labels;
                      }())
                          .join(QStringLiteral("; "))};
    // The sheet goes last, under the seventh column, so `sheets` must be the same value here as in
    // the call to Columns.
    if (sheets) cells << Text(panels.sheet);
    return cells;
}

// The blocks laid onto pages, the bottom kept for the page's number.
class PageLayout {
public:
    void Add(const Block& block) {
        // Blocks are placed whole, never split. The lowest line they may reach is 2970 − 150 − 120
        // = 2700, and a block ending exactly there still fits. The first block opens the first
        // page by this same test.
        if (pages_.empty() || top_ + block.height > kPageHeight - kMargin - kFooter) NewPage();
        pages_.back().push_back({top_, block.draw});
        top_ += block.height;
    }

    // Whether the blocks' heights fit under what the page holds so far.
    bool Fits(double height) const { return !pages_.empty() && top_ + height <= kPageHeight - kMargin - kFooter; }

    // Moves the position down without opening a page. If the next block starts a new page, the gap
    // disappears, because NewPage puts the position back at the margin.
    void Skip(double height) { top_ += height; }

    void NewPage() {
        pages_.emplace_back();
        top_ = kMargin;
    }

    std::vector<PagePainter> Pages() const {
        std::vector<PagePainter> pages;
        // The count is final only once all blocks are added, so Pages() has to come last. Each
        // painter copies its page's blocks, its index and this count, and so does not refer back
        // to the layout.
        const int count = int(pages_.size());
        for (int index = 0; index < count; ++index)
            pages.push_back([blocks = pages_[std::size_t(index)], index, count](QPainter& painter, const QRectF& area) {
                painter.save();
                painter.translate(area.topLeft());
                // Maps the 2100 by 2970 layout onto the area given; an area 1050 wide and 1485
                // tall draws everything at half size. An area of other proportions would stretch
                // the page.
                painter.scale(area.width() / kPageWidth, area.height() / kPageHeight);
                painter.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), Qt::white);
                painter.setPen(QPen(Qt::black, 2));
                for (const auto& [top, draw] : blocks) draw(painter, top);
                painter.setFont(PictureFont(kHeaderSize));
                // The number takes the lower half of the footer's band, from 2760 to 2820, which
                // leaves 60 units between it and the lowest block.
                painter.drawText(
                    QRectF(kMargin, kPageHeight - kMargin - kFooter / 2, kPageWidth - 2 * kMargin, kFooter / 2),
                    Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Страница %1 из %2").arg(index + 1).arg(count));
                painter.restore();
            });
        return pages;
    }

private:
    // One entry for each page, holding the top and the drawing function of each block on it.
    std::vector<std::vector<std::pair<double, std::function<void(QPainter&, double)>>>> pages_;
    // Where the next block goes, measured from the top edge of the page.
    double top_ = kMargin;
};

}  // namespace

QPageLayout SupplierPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

std::vector<PagePainter> SupplierPages(const std::vector<SupplierMaterial>& materials, bool sheets, QDate date) {
    const std::vector<Column> columns = Columns(sheets);
    QStringList titles;
    for (const Column& column : columns) titles << QString::fromUtf8(column.title);
    // Built once and added again wherever a table starts or goes on, since a block can be drawn at
    // any top.
    const Block header = RowBlock(columns, titles, PictureFont(kHeaderSize, true));
    PageLayout layout;
    layout.Add(TextBlock(QStringLiteral("Заказ поставщику: панели в размер"), PictureFont(kTitleSize, true)));
    int panels = 0;
    for (const SupplierMaterial& material : materials) panels += material.count;
    layout.Add(TextBlock(QStringLiteral("Дата: %1. Материалов: %2, панелей: %3. Ширина и высота в мм.")
                             .arg(date.toString(QStringLiteral("dd.MM.yyyy")))
                             .arg(materials.size())
                             .arg(panels),
                         PictureFont(kTextSize)));
    for (const SupplierMaterial& material : materials) {
        layout.Skip(60);
        const Block heading = TextBlock(MaterialHeading(material, false), PictureFont(kMaterialSize, true));
        int number = 0;
        // The heading goes in together with the first row, so a material without rows gets neither
        // heading nor header.
        for (const SupplierPanels& row : material.panels) {
            const Block cells = RowBlock(columns, RowCells(row, ++number, sheets), PictureFont(kTextSize));
            // A material's heading and the table's header stay with the first row under them.
            if (number == 1) {
                // The three heights are tested together before any of them is added; testing them
                // one by one could leave the heading at the foot of a page with its rows on the
                // next.
                if (!layout.Fits(heading.height + header.height + cells.height)) layout.NewPage();
                layout.Add(heading);
                layout.Add(header);
            } else if (!layout.Fits(cells.height)) {
                // The new page repeats the heading, marked as continued, and the column titles.
                // The row's number runs on from the page before.
                layout.NewPage();
                layout.Add(TextBlock(MaterialHeading(material, true), PictureFont(kMaterialSize, true)));
                layout.Add(header);
            }
            layout.Add(cells);
        }
    }
    return layout.Pages();
}

void WriteSupplierListFile(const QString& path, const std::vector<SupplierMaterial>& materials, bool sheets) {
    const std::vector<PagePainter> pages = SupplierPages(materials, sheets, QDate::currentDate());
    WritePdfFile(path, EachOf(pages), SupplierPageLayout());
}
