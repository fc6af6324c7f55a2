/*
 * Turns an order and its calculated results into the label and value pairs that a sketch's title
 * block shows. Both public functions take the same opening rows first and then append their own
 * rows for middle frames and panels, one from the order's single figures, the other from the
 * per-door and per-group figures of a design. Rows come out in the order they are to be shown, and
 * nothing here measures or draws.
 */
#include "drawing/SketchTitleRows.h"

#include "calc/RoundHalfEven.h"
#include "platform/qt/Cp1251Text.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString kTimes = QStringLiteral(" × ");

QString Rounded(double value) {
    return QString::number(RoundHalfEven(value));
}

QString FillName(const TOrderParams& order) {
    // The thickness alone picks the words: 4 gives «4 мм, стекло или зеркало», and 10 gives «10
    // мм, плита».
    return QStringLiteral("%1 мм, %2").arg(order.FillWidth).arg(order.FillWidth != 4 ? "плита" : "стекло или зеркало");
}

// The rows every sketch starts with, up to the doors; the profile's colour after the profile.
std::vector<TitleRow> OrderRows(const IdentifiedOrder& sketch, const std::string& colour) {
    const TOrderParams& order = sketch.order.params;
    const TCalcResults& results = sketch.order.results;
    std::vector<TitleRow> rows;
    if (!sketch.identity.id.empty()) rows.push_back({"Заказ", QString::fromStdString(sketch.identity.id)});
    rows.push_back({"Профиль", FromCp1251(order.ProfileText)});
    if (!colour.empty()) rows.push_back({"Цвет профиля", QString::fromStdString(colour)});
    rows.push_back({"Шлегель", order.UseShlegel ? "да" : "нет"});
    rows.push_back({"Проём, мм", FromCp1251(order.WidthText) + kTimes + FromCp1251(order.HeightText)});
    // The count fills %1 first; the three strings then go in through one call, which replaces %2
    // to %4 in a single pass.
    rows.push_back({"Двери", QStringLiteral("%1 шт., %2%3%4 мм")
                                 .arg(order.DoorsAmount)
                                 .arg(Rounded(results.DoorWidth), kTimes, QString::number(results.DoorHeight))});
    return rows;
}

QString MiddleFramesByDoor(const std::vector<std::int32_t>& byDoor) {
    // The check for an empty list guards front() below, because all_of is true of an empty range.
    // Counts of 2, 2, 2 give «2 на дверь», while 1, 2, 1 give «1/2/1 по дверям».
    if (!byDoor.empty() && std::all_of(byDoor.begin(), byDoor.end(), [&](std::int32_t n) { return n == byDoor[0]; }))
        return QStringLiteral("%1 на дверь").arg(byDoor.front());
    QStringList counts;
    for (const std::int32_t count : byDoor) counts << QString::number(count);
    return counts.join('/') + QStringLiteral(" по дверям");
}

}  // namespace

std::vector<TitleRow> UniformTitleRows(const IdentifiedOrder& sketch) {
    const TOrderParams& order = sketch.order.params;
    const TCalcResults& results = sketch.order.results;
    // The empty colour makes OrderRows leave the colour row out.
    std::vector<TitleRow> rows = OrderRows(sketch, {});
    rows.push_back({"Средние рамки", QStringLiteral("%1 на дверь").arg(order.MiddleFrames)});
    rows.push_back({"Заполнение", FillName(order)});
    rows.push_back({"Панели", QStringLiteral("%1 шт., %2%3%4 мм")
                                  .arg(results.FillsAmount)
                                  .arg(Rounded(results.FillLength), kTimes, Rounded(results.FillHeight))});
    return rows;
}

std::vector<TitleRow> DesignTitleRows(const IdentifiedOrder& sketch, const SketchDesign& doors) {
    std::vector<TitleRow> rows = OrderRows(sketch, doors.design.colour);
    rows.push_back({"Средние рамки", MiddleFramesByDoor(doors.figures.middleFramesByDoor)});
    rows.push_back({"Панели", QStringLiteral("%1 шт.").arg(doors.figures.panelCount)});
    for (const DesignPanels& panels : doors.figures.panels)
        rows.push_back({QString::fromStdString(panels.name),
                        QStringLiteral("%1 шт., %2%3%4 мм")
                            .arg(panels.count)
                            .arg(QString::number(panels.length), kTimes, QString::number(panels.height))});
    return rows;
}
