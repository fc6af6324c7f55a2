/*
 * Checks the printed report byte by byte: its wording, dotted lines, optional lines and encoding.
 * Report calculates a door set straight from parameters, which lets a test give a width text and a
 * width number apart; DesignReport goes through the text inputs and a catalogue, the way a design
 * reaches the report. The expected texts are written in UTF-8 and pass through Expected or Cp1251,
 * since the report is in Windows-1251 with "\r\n" line ends. FormatLine is also tested alone,
 * because the dotted lines rest on its width of 39 characters.
 */
#include "Orders.h"
#include "calc/DoorSet.h"
#include "calc/MaterialCatalogue.h"
#include "calc/PriceList.h"
#include "calc/Report.h"
#include "platform/Cp1251.h"
#include "tests/support/DefaultReport.h"

#include <QtTest>

namespace {

// A report written in UTF-8 with "\n" line ends, as the reader sees it, turned into its bytes.
QByteArray Expected(const char* utf8) {
    // The text is converted before the line ends are widened, so the loop meets one byte for each
    // letter. A text that already had "\r\n" would come out with "\r\r\n", so the expected texts
    // use "\n" alone.
    std::string text = cp1251::FromUtf8(utf8).value();
    std::string withCrLf;
    for (const char c : text) withCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return QByteArray::fromStdString(withCrLf);
}

QByteArray Cp1251(const char* utf8) {
    return QByteArray::fromStdString(cp1251::FromUtf8(utf8).value());
}

// An order whose width text is shown as typed: "0012", or "" for a field left empty.
TOrderParams WithWidthText(TOrderParams order, const char* text, int width) {
    order.WidthText = text;
    order.OpeningWidth = width;
    return order;
}

QByteArray Report(const TOrderParams& order) {
    return QByteArray::fromStdString(BuildReport(order, CalculateDoorSet(order)));
}

// A workshop's catalogue of two materials beside the defaults.
MaterialCatalogue Catalogue() {
    // The catalogue starts with the default materials, so a design can still name "4" beside these
    // two. The mirror is 4 mm thick and takes the seal, the oak is 10 mm thick and does not, which
    // gives the design tests both cases.
    MaterialCatalogue catalogue;
    catalogue.Put({"mirror_silver", "Зеркало серебро", 4, MaterialKind::Mirror, {{3210, 2250}}, 0, 0, true, {}});
    catalogue.Put({"oak", "Дуб сонома", 10, MaterialKind::Board, {{2800, 2070}}, 10, 4, false, {}});
    return catalogue;
}

QByteArray DesignReport(const char* colour, const char* design) {
    TOrderInputs inputs = DefaultOrderInputs();
    inputs.WidthText = "1800";
    inputs.HeightText = "2400";
    // The fields for doors, middle frames and fill are emptied because the defaults would
    // otherwise be compared with the design, and a design that disagrees with its fields is
    // refused.
    inputs.DoorsText.clear();
    inputs.MiddleFramesText.clear();
    inputs.FillWidth = 0;
    inputs.ColourText = cp1251::FromUtf8(colour).value();
    inputs.DesignText = design;
    return QByteArray::fromStdString(BuildReport(CalculateOrder(inputs, Catalogue())));
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void defaultOrderReport() { QCOMPARE(Report(DefaultOrder()), Expected(kDefaultReportText)); }

    void schlegelAndTenMillimetreFillReport() {
        // Figures to check by hand: 2 verticals for each of 3 doors make 6, 2400 - 40 = 2360 mm
        // long; 2 middle frames a door also make 6; 3 sections a door make 9 fills. The schlegel
        // is 1.1 times the verticals: 6 x 2360 = 14160, and 14160 x 1.1 = 15576. A fill of 10 mm
        // takes no seal, so the report ends with the schlegel.
        QCOMPARE(Report(MakeOrder(kProfileS, true, 1600, 2400, 3, 2, 10)),
                 Expected("ИСХОДНЫЕ ДАННЫЕ\n"
                          "Тип профиля ................. Профиль С\n"
                          "Использование шлегеля .............. Да\n"
                          "Использование уплотнителя ......... Нет\n"
                          "Ширина проема, мм ................ 1600\n"
                          "Высота проема, мм ................ 2400\n"
                          "Количество дверей, шт. .............. 3\n"
                          "Средняя рамка, шт. .................. 2\n"
                          "Толщина заполнения, мм ............. 10\n"
                          "\n"
                          "РЕЗУЛЬТАТЫ РАСЧЕТА\n"
                          "Направляющая верхняя, мм ......... 1600\n"
                          "Направляющая нижняя, мм .......... 1600\n"
                          "Профиль С, мм ................ 6 x 2360\n"
                          "Верхняя рамка двери, мм ....... 3 x 495\n"
                          "Средняя рамка двери, мм ....... 6 x 495\n"
                          "Нижняя рамка двери, мм ........ 3 x 495\n"
                          "Комплект колес, шт. ................. 3\n"
                          "Количество заполнений, шт. .......... 9\n"
                          "Длина заполнения, мм .............. 511\n"
                          "Высота заполнения, мм ............. 762\n"
                          "Длина шлегеля, мм ............... 15576\n"));
    }

    void formatLine_data() {
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("line");
        // A line is label, space, dots, space and value, 39 characters without its line end: 11
        // characters of label and 9 of value leave 39 - 20 - 2 = 17 dots. In UTF-8 the count of
        // bytes would be higher and the dots fewer.
        QTest::newRow("cyrillic counts one byte a letter")
            << Cp1251("Тип профиля") << Cp1251("Профиль Н") << Cp1251("Тип профиля ................. Профиль Н\r\n");
        QTest::newRow("empty value ends in a space")
            << Cp1251("Ширина проема, мм") << QByteArray() << Cp1251("Ширина проема, мм .................... \r\n");
        QTest::newRow("minus sign counts") << Cp1251("Длина заполнения, мм") << QByteArray("-40")
                                           << Cp1251("Длина заполнения, мм .............. -40\r\n");
        // Where the dots run out: 30 + 6 = 36 characters leave 39 - 36 - 2 = 1 dot, 37 leave none
        // but keep both spaces, and a longer line is not cut, so 40 + 1 characters give a line of
        // 43.
        QTest::newRow("36 characters, one dot")
            << QByteArray(30, 'a') << QByteArray("123456") << QByteArray(30, 'a') + " . 123456\r\n";
        QTest::newRow("37 characters, no dots")
            << QByteArray(30, 'a') << QByteArray("1234567") << QByteArray(30, 'a') + "  1234567\r\n";
        QTest::newRow("longer, still no dots")
            << QByteArray(40, 'a') << QByteArray("1") << QByteArray(40, 'a') + "  1\r\n";
        QTest::newRow("both empty") << QByteArray() << QByteArray() << " " + QByteArray(37, '.') + " \r\n";
    }
    void formatLine() {
        QFETCH(QByteArray, label);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, line);
        QCOMPARE(QByteArray::fromStdString(FormatLine(label.toStdString(), value.toStdString())), line);
    }

    void everyDottedLineIs39Characters() {
        const QByteArray report = Report(MakeOrder(kProfileH, true, 2400, 2600, 4, 3, 8));
        QList<QByteArray> lines = report.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());  // the last line ends with its line end too
        // Schlegel, seal and middle frames are all chosen, so their optional lines are printed: a
        // heading, 8 inputs, an empty line, a heading and 12 results make 23. Headings and the
        // empty line have no dot and are passed over by the check of the width.
        QCOMPARE(lines.size(), 23);
        for (const QByteArray& line : lines) {
            QVERIFY(line.endsWith('\r'));
            if (line.contains('.')) QCOMPARE(line.size(), 39 + 1);
        }
    }

    void emptyWidthShowsNothingButComputesZero() {
        const QByteArray report = Report(WithWidthText(DefaultOrder(), "", 0));
        // With a width of 0 the calculation goes on instead of stopping: the two upper frames come
        // out at -52 mm and the fill at -40, and the report prints the negative figures as they
        // are.
        QVERIFY(report.contains(Cp1251("Ширина проема, мм .................... \r\n")));
        QVERIFY(report.contains(Cp1251("Направляющая верхняя, мм ............ 0\r\n")));
        QVERIFY(report.contains(Cp1251("Длина заполнения, мм .............. -40\r\n")));
        QVERIFY(report.contains(Cp1251("Верхняя рамка двери, мм ....... 2 x -52\r\n")));
    }

    void leadingZerosAreEchoed() {
        const QByteArray report = Report(WithWidthText(DefaultOrder(), "0012", 12));
        // The input line repeats the typed text with its zeros, while the guide shows the number
        // 12.
        QVERIFY(report.contains(Cp1251("Ширина проема, мм ................ 0012\r\n")));
        QVERIFY(report.contains(Cp1251("Направляющая нижняя, мм ............ 12\r\n")));
    }

    void noThicknessSelectedStillTakesSeal() {
        const QByteArray report = Report(MakeOrder(kProfileH, false, 1200, 2500, 2, 0, 0));
        // A thickness of 0 counts as one that takes the seal: the length of 13235 mm is the same
        // as for a fill of 8 mm in an opening of this size, as the row "seal only" below shows.
        QVERIFY(report.contains(Cp1251("Использование уплотнителя ........ 0 мм\r\n")));
        QVERIFY(report.contains(Cp1251("Толщина заполнения, мм .............. 0\r\n")));
        QVERIFY(report.endsWith(Cp1251("Длина уплотнителя, мм ........... 13235\r\n")));
    }

    void lastLineFollowsSchlegelAndSeal_data() {
        QTest::addColumn<bool>("shlegel");
        QTest::addColumn<int>("fill");
        QTest::addColumn<QByteArray>("lastLine");
        // The seal is printed last, the schlegel before it and the fill height before both, so the
        // last line tells which of them ended the report. The schlegel also changes the seal, from
        // 13235 to 13209 mm.
        QTest::newRow("neither") << false << 10 << Cp1251("Высота заполнения, мм ............ 2403\r\n");
        QTest::newRow("schlegel only") << true << 10 << Cp1251("Длина шлегеля, мм ............... 10824\r\n");
        QTest::newRow("seal only") << false << 8 << Cp1251("Длина уплотнителя, мм ........... 13235\r\n");
        QTest::newRow("both") << true << 8 << Cp1251("Длина уплотнителя, мм ........... 13209\r\n");
    }
    void lastLineFollowsSchlegelAndSeal() {
        QFETCH(bool, shlegel);
        QFETCH(int, fill);
        QFETCH(QByteArray, lastLine);
        QCOMPARE(Report(MakeOrder(kProfileH, shlegel, 1200, 2500, 2, 0, fill)).right(lastLine.size()), lastLine);
    }

    void aDesignShowsWhatDiffersFromTheFields_data() {
        QTest::addColumn<QByteArray>("report");
        QTest::addColumn<QByteArray>("expected");
        // Both doors are alike, so the usual lines for fills stay and one line more names the
        // material. The thickness of 10 and the 1 middle frame come from the design, 2 sections a
        // door make 4 fills, and the verticals are 2400 - 40 = 2360 mm.
        QTest::newRow("colour and a uniform workshop material") << DesignReport("золото", "oak/oak | oak/oak")
                                                                << Expected(
                                                                       "ИСХОДНЫЕ ДАННЫЕ\n"
                                                                       "Тип профиля ................. Профиль Н\n"
                                                                       "Цвет профиля ................... золото\n"
                                                                       "Использование шлегеля ............. Нет\n"
                                                                       "Использование уплотнителя ......... Нет\n"
                                                                       "Ширина проема, мм ................ 1800\n"
                                                                       "Высота проема, мм ................ 2400\n"
                                                                       "Количество дверей, шт. .............. 2\n"
                                                                       "Средняя рамка, шт. .................. 1\n"
                                                                       "Толщина заполнения, мм ............. 10\n"
                                                                       "Заполнение ................. Дуб сонома\n"
                                                                       "\n"
                                                                       "РЕЗУЛЬТАТЫ РАСЧЕТА\n"
                                                                       "Направляющая верхняя, мм ......... 1800\n"
                                                                       "Направляющая нижняя, мм .......... 1800\n"
                                                                       "Профиль Н, мм ................ 4 x 2360\n"
                                                                       "Верхняя рамка двери, мм ....... 2 x 848\n"
                                                                       "Средняя рамка двери, мм ....... 2 x 848\n"
                                                                       "Нижняя рамка двери, мм ........ 2 x 848\n"
                                                                       "Комплект колес, шт. ................. 2\n"
                                                                       "Количество заполнений, шт. .......... 4\n"
                                                                       "Длина заполнения, мм .............. 864\n"
                                                                       "Высота заполнения, мм ............ 1147\n");
        // Doors that differ print their middle frames as 0/2/0 and their thicknesses as 4/10, and
        // a line for each door replaces the single material. Fills are grouped by material and
        // size, so the silver mirror has two lines, one 2300 mm high and one 1200. In door 2 the
        // 1200 mm section is fixed and the two oak sections share what is left, 541 mm each. The
        // last fill line has 23 + 14 = 37 characters, which leaves no room for dots.
        QTest::newRow("doors unlike") << DesignReport("", "mirror_silver | oak/mirror_silver:1200/oak | 4")
                                      << Expected(
                                             "ИСХОДНЫЕ ДАННЫЕ\n"
                                             "Тип профиля ................. Профиль Н\n"
                                             "Использование шлегеля ............. Нет\n"
                                             "Использование уплотнителя ........ 4 мм\n"
                                             "Ширина проема, мм ................ 1800\n"
                                             "Высота проема, мм ................ 2400\n"
                                             "Количество дверей, шт. .............. 3\n"
                                             "Средняя рамка, шт. .............. 0/2/0\n"
                                             "Толщина заполнения, мм ........... 4/10\n"
                                             "Дверь 1: Зеркало серебро\n"
                                             "Дверь 2: Дуб сонома | Зеркало серебро 1200 мм | Дуб сонома\n"
                                             "Дверь 3: Стекло или зеркало 4 мм\n"
                                             "\n"
                                             "РЕЗУЛЬТАТЫ РАСЧЕТА\n"
                                             "Направляющая верхняя, мм ......... 1800\n"
                                             "Направляющая нижняя, мм .......... 1800\n"
                                             "Профиль Н, мм ................ 6 x 2360\n"
                                             "Верхняя рамка двери, мм ....... 3 x 553\n"
                                             "Средняя рамка двери, мм ....... 2 x 553\n"
                                             "Нижняя рамка двери, мм ........ 3 x 553\n"
                                             "Комплект колес, шт. ................. 3\n"
                                             "Зеркало серебро ........ 1 x 566 x 2300\n"
                                             "Дуб сонома .............. 2 x 569 x 541\n"
                                             "Зеркало серебро ........ 1 x 566 x 1200\n"
                                             "Стекло или зеркало 4 мм  1 x 566 x 2300\n"
                                             "Длина уплотнителя, мм ........... 16735\n");
    }

    void aDesignShowsWhatDiffersFromTheFields() {
        QFETCH(QByteArray, report);
        QFETCH(QByteArray, expected);
        QCOMPARE(report, expected);
    }
};

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
