#pragma once
// The report for the order the window starts with, written out once as its reader sees it (UTF-8,
// "\n" line ends), and the forms the tests compare with: the file's bytes, the box's lines.

#include "platform/Cp1251.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

inline constexpr char kDefaultReportText[] =
    "ИСХОДНЫЕ ДАННЫЕ\n"
    "Тип профиля ................. Профиль Н\n"
    "Использование шлегеля ............. Нет\n"
    "Использование уплотнителя ........ 4 мм\n"
    "Ширина проема, мм ................ 1200\n"
    "Высота проема, мм ................ 2500\n"
    "Количество дверей, шт. .............. 2\n"
    "Средняя рамка, шт. .................. 0\n"
    "Толщина заполнения, мм .............. 4\n"
    "\n"
    "РЕЗУЛЬТАТЫ РАСЧЕТА\n"
    "Направляющая верхняя, мм ......... 1200\n"
    "Направляющая нижняя, мм .......... 1200\n"
    "Профиль Н, мм ................ 4 x 2460\n"
    "Верхняя рамка двери, мм ....... 2 x 548\n"
    "Нижняя рамка двери, мм ........ 2 x 548\n"
    "Комплект колес, шт. ................. 2\n"
    "Количество заполнений, шт. .......... 2\n"
    "Длина заполнения, мм .............. 560\n"
    "Высота заполнения, мм ............ 2400\n"
    "Длина уплотнителя, мм ........... 13235\n";

// As the results file holds it: Windows-1251, every line ending in CR LF.
inline QByteArray DefaultReportBytes() {
    return QByteArray::fromStdString(cp1251::FromUtf8(kDefaultReportText).value()).replace("\n", "\r\n");
}

// Line by line as the results box shows it, without the empty line after the final line end.
inline QStringList DefaultReportLines() {
    QStringList lines = QString::fromUtf8(kDefaultReportText).split(u'\n');
    lines.removeLast();
    return lines;
}
