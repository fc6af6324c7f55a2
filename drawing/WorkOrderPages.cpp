#include "drawing/WorkOrderPages.h"

#include "drawing/DiagramRows.h"
#include "drawing/Sketch.h"
#include "drawing/TextTable.h"

#include <algorithm>
#include <memory>

namespace {

constexpr double kContentWidth = kDiagramWidth - 2 * kDiagramMargin;
constexpr double kPageHeadingHeight = 30;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString Capitalised(const std::string& utf8) {
    QString text = Text(utf8);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// The heading every page starts with, so that a page that comes loose still names its order.
DiagramRow PageHeading(const QString& number, int page, int pages) {
    const QString title = number.isEmpty() ? QStringLiteral("Заказ-наряд") : QStringLiteral("Заказ-наряд № ") + number;
    const QString sheet = QStringLiteral("Лист %1 из %2").arg(page).arg(pages);
    return {kPageHeadingHeight, [title, sheet](QPainter& painter, double top) {
                painter.setPen(Qt::black);
                const QRectF line(kDiagramMargin, top, kContentWidth, 22);
                DrawDiagramText(painter, line, 12, false, sheet, Qt::AlignRight | Qt::AlignVCenter);
                // The number may be long: it keeps clear of the page's count.
                const QStringList shown = WrappedLines(title, kContentWidth - 110, true);
                DrawDiagramText(painter, line, 17, true, shown.first());
                painter.setPen(QPen(Qt::black, 1));
                painter.drawLine(QPointF(kDiagramMargin, top + 25), QPointF(kDiagramMargin + kContentWidth, top + 25));
            }};
}

void Append(std::vector<DiagramRow>& rows, std::vector<DiagramRow> more) {
    rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The order's fields two by two: what the book knows of it, then its profile and schlegel.
std::vector<DiagramRow> FieldRows(const WorkOrder& work) {
    std::vector<std::pair<QString, std::string>> fields;
    const WorkOrderHeading& heading = work.heading;
    const auto add = [&fields](const char* label, const std::string& value) {
        if (!value.empty()) fields.push_back({QString::fromUtf8(label), value});
    };
    add("Дата", heading.date);
    add("Заказчик", heading.customer);
    add("Телефон", heading.phone);
    add("Статус", heading.status);
    add("Срок", heading.due);
    add("Тип профиля", work.profile);
    add("Шлегель", work.schlegel);
    const std::vector<double> widths{100, kContentWidth / 2 - 100, 100, kContentWidth / 2 - 100};
    std::vector<DiagramRow> rows{Gap(6)};
    for (std::size_t i = 0; i < fields.size(); i += 2) {
        QStringList cells{fields[i].first + ':', Text(fields[i].second)};
        if (i + 1 < fields.size()) cells << fields[i + 1].first + ':' << Text(fields[i + 1].second);
        Append(rows, TableRows(widths, cells, TableRowStyle::Plain));
    }
    return rows;
}

// The sketch takes the page's width, and the height the opening's shape asks for with its dimensions, as far as the
// page allows: large enough for the fitter to read each section's material and height from.
double SketchHeight(const TOrderParams& order) {
    const double shape = order.OpeningWidth > 0 && order.OpeningHeight > 0
                             ? double(order.OpeningHeight) / double(order.OpeningWidth)
                             : 0.6;
    return std::clamp(kContentWidth * shape + 60, kContentWidth * 0.5, kContentWidth * 0.75);
}

DiagramRow SketchRow(std::shared_ptr<const IdentifiedOrder> sketch, std::shared_ptr<const MaterialCatalogue> materials,
                     double height) {
    return {height + 8, [sketch, materials, height](QPainter& painter, double top) {
                const QRectF box(kDiagramMargin, top + 4, kContentWidth, height);
                PaintSketch(painter, box, *sketch, *materials, SketchTitleBlock::Elsewhere);
                painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.6));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
            }};
}

// The pieces' places, after the part of the plan they are cut in.
QString Places(const WorkOrderPieces& pieces) {
    QStringList texts;
    for (const std::string& place : pieces.places) texts << Text(place);
    const QString places = texts.join(QStringLiteral("; "));
    return pieces.plan.empty() ? places : Text(pieces.plan) + QStringLiteral(" — ") + places;
}

// The colours or profiles the pieces are of, each once.
QStringList ProfileMaterials(const WorkOrder& work) {
    QStringList materials;
    for (const WorkOrderPieces& pieces : work.profilePieces)
        if (!materials.contains(Capitalised(pieces.material))) materials << Capitalised(pieces.material);
    return materials;
}

std::vector<DiagramRow> ProfileRows(const WorkOrder& work) {
    if (work.profilePieces.empty()) return {};
    const std::vector<double> widths{190, 130, kContentWidth - 320};
    std::vector<DiagramRow> rows{SectionHeading(QStringLiteral("Профиль"))};
    // An order's pieces are all of its profile and colour, named once above them.
    for (const QString& material : ProfileMaterials(work))
        Append(rows, TableRows({kContentWidth}, {material}, TableRowStyle::Plain));
    Append(rows,
           TableRows(widths,
                     {"Деталь", "Кол-во × длина", work.profilePlanned ? "В плане: дверь, брус и деталь" : "По дверям"},
                     TableRowStyle::Header));
    for (const WorkOrderPieces& pieces : work.profilePieces)
        Append(rows,
               TableRows(widths, {Capitalised(pieces.part),
                                  QStringLiteral("%1 × %2").arg(pieces.count).arg(Text(pieces.size)), Places(pieces)}));
    return rows;
}

std::vector<DiagramRow> PanelRows(const WorkOrder& work) {
    if (work.panels.empty()) return {};
    const std::vector<double> widths{220, 140, 60, kContentWidth - 420};
    std::vector<DiagramRow> rows{SectionHeading(QStringLiteral("Панели"))};
    Append(rows, TableRows(widths,
                           {"Материал", "Ширина × высота", "Кол-во",
                            work.panelsPlanned ? "В плане: дверь, панель, лист и деталь" : "Дверь, панель"},
                           TableRowStyle::Header));
    for (const WorkOrderPieces& panels : work.panels)
        Append(rows, TableRows(widths, {Text(panels.material), Text(panels.size), QString::number(panels.count),
                                        Places(panels)}));
    return rows;
}

std::vector<DiagramRow> HardwareRows(const WorkOrder& work) {
    const std::vector<double> widths{kContentWidth - 200, 200};
    std::vector<DiagramRow> rows{SectionHeading(QStringLiteral("Фурнитура"))};
    Append(rows, TableRows(widths, {"Наименование", "Кол-во"}, TableRowStyle::Header));
    for (const HardwareLine& line : work.hardware)
        Append(rows, TableRows(widths, {Text(line.name), Text(line.quantity)}));
    if (work.hardware.empty()) Append(rows, TableRows(widths, {"—", ""}));
    return rows;
}

// A ruled line to write a note on.
std::vector<DiagramRow> NoteLine() {
    std::vector<DiagramRow> rows = TableRows({kContentWidth}, {""}, TableRowStyle::Plain);
    Append(rows, TableRows({kContentWidth}, {""}));
    return rows;
}

// The order's note, and a line to write on; the rest of the last page gets more of them.
std::vector<DiagramRow> NoteRows(const WorkOrder& work) {
    std::vector<DiagramRow> rows{SectionHeading(QStringLiteral("Примечание"))};
    if (!work.heading.note.empty())
        for (const QString& paragraph : Text(work.heading.note).split(QChar('\n')))
            Append(rows, TableRows({kContentWidth}, {paragraph}, TableRowStyle::Plain));
    Append(rows, NoteLine());
    return rows;
}

// Up to four more lines to write on, where the last page has room for them.
void AddNoteLines(std::vector<DiagramRow>& page, double pageHeight) {
    double used = 0;
    for (const DiagramRow& row : page) used += row.height;
    for (int line = 0; line < 4 && used + 2 * kTableLineHeight <= pageHeight; ++line) {
        Append(page, NoteLine());
        used += 2 * kTableLineHeight;
    }
}

// The rows in pages of at most `pageHeight`: rows kept with the next move on with all that is kept with them.
std::vector<std::vector<DiagramRow>> Paginate(const std::vector<DiagramRow>& rows, double pageHeight) {
    std::vector<std::vector<DiagramRow>> pages(1);
    double used = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        double needed = 0;
        for (std::size_t j = i; j < rows.size(); ++j) {
            needed += rows[j].height;
            if (!rows[j].keepWithNext) break;
        }
        if (used > 0 && used + std::min(needed, pageHeight) > pageHeight) {
            pages.emplace_back();
            used = 0;
        }
        pages.back().push_back(rows[i]);
        used += rows[i].height;
    }
    return pages;
}

}  // namespace

QPageLayout WorkOrderPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

std::vector<PagePainter> WorkOrderPages(const WorkOrder& work, const IdentifiedOrder& sketch,
                                        const MaterialCatalogue& materials, QSizeF pageArea) {
    const double pageHeight =
        kDiagramWidth * pageArea.height() / pageArea.width() - 2 * kDiagramMargin - kPageHeadingHeight;
    std::vector<DiagramRow> rows = FieldRows(work);
    double fields = 0;
    for (const DiagramRow& row : rows) fields += row.height;
    // On a low page the sketch stands under the fields rather than alone on the next page, unless that leaves it
    // less than half the page.
    const double room = std::max(pageHeight - fields - 16, pageHeight / 2);
    const double sketchHeight = std::max(std::min(SketchHeight(sketch.order.params), room), 40.0);
    rows.push_back(SketchRow(std::make_shared<const IdentifiedOrder>(sketch),
                             std::make_shared<const MaterialCatalogue>(materials), sketchHeight));
    Append(rows, ProfileRows(work));
    Append(rows, PanelRows(work));
    Append(rows, HardwareRows(work));
    Append(rows, NoteRows(work));

    std::vector<std::vector<DiagramRow>> pages = Paginate(rows, pageHeight);
    AddNoteLines(pages.back(), pageHeight);
    std::vector<PagePainter> painters;
    for (std::size_t number = 1; number <= pages.size(); ++number) {
        std::vector<DiagramRow> page{PageHeading(Text(work.heading.number), int(number), int(pages.size()))};
        page.insert(page.end(), pages[number - 1].begin(), pages[number - 1].end());
        painters.push_back([page](QPainter& painter, const QRectF& area) { PaintDiagramRows(painter, area, page); });
    }
    return painters;
}

void WriteWorkOrderFile(const QString& path, const NextWorkOrder& next, const MaterialCatalogue& materials) {
    const QPageLayout layout = WorkOrderPageLayout();
    const QSizeF area = layout.paintRect(QPageLayout::Millimeter).size();
    std::vector<PagePainter> pages;
    std::size_t at = 0;
    WritePdfFile(
        path,
        [&]() -> std::optional<PagePainter> {
            while (at == pages.size()) {
                const std::optional<WorkOrderDocument> document = next();
                if (!document) return std::nullopt;
                pages = WorkOrderPages(document->work, document->sketch, materials, area);
                at = 0;
            }
            return pages[at++];
        },
        layout);
}
