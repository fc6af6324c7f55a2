#include "calc/Order.h"
#include "calc/OrderChoices.h"
#include "calc/Report.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"

#include <QtTest>

namespace {

TOrderInputs Inputs(const char* width, const char* doors, const char* middleFrames, bool shlegel, int fill) {
    TOrderInputs inputs = DefaultOrderInputs();
    inputs.WidthText = width;
    inputs.DoorsText = doors;
    inputs.MiddleFramesText = middleFrames;
    inputs.UseShlegel = shlegel;
    inputs.FillWidth = fill;
    return inputs;
}

std::string Line(const char* utf8Label, std::int64_t value) {
    return FormatLine(cp1251::FromUtf8(utf8Label).value(), std::to_string(value));
}

std::string Line(const char* utf8Label, const CutPieces& pieces) {
    return FormatLine(cp1251::FromUtf8(utf8Label).value(),
                      std::to_string(pieces.count) + " x " + std::to_string(pieces.length));
}

// The cut list the report prints, written from the order's figures: what the plan, the quote and the
// answers take must be what the workshop reads on paper.
std::vector<std::string> LinesOfFigures(const CutListFigures& figures) {
    std::vector<std::string> lines{
        Line("Направляющая верхняя, мм", figures.upperGuide), Line("Направляющая нижняя, мм", figures.lowerGuide),
        Line("Профиль Н, мм", figures.verticals), Line("Верхняя рамка двери, мм", figures.upperFrames)};
    if (figures.middleFrames) lines.push_back(Line("Средняя рамка двери, мм", *figures.middleFrames));
    lines.push_back(Line("Нижняя рамка двери, мм", figures.lowerFrames));
    lines.push_back(Line("Комплект колес, шт.", figures.wheelSets));
    lines.push_back(Line("Количество заполнений, шт.", figures.fills.count));
    lines.push_back(Line("Длина заполнения, мм", figures.fills.length));
    lines.push_back(Line("Высота заполнения, мм", figures.fillHeight));
    if (figures.schlegelLength) lines.push_back(Line("Длина шлегеля, мм", *figures.schlegelLength));
    if (figures.sealLength) lines.push_back(Line("Длина уплотнителя, мм", *figures.sealLength));
    return lines;
}

std::string CutListOfReport(const std::string& report) {
    const std::string heading = cp1251::FromUtf8("РЕЗУЛЬТАТЫ РАСЧЕТА\r\n").value();
    return report.substr(report.find(heading) + heading.size());
}

}  // namespace

Q_DECLARE_METATYPE(TOrderInputs)

class TestOrder : public QObject {
    Q_OBJECT

private slots:
    void figuresAreThoseOfTheReport_data() {
        QTest::addColumn<TOrderInputs>("inputs");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("window's order") << DefaultOrderInputs() << QStringList();
        QTest::newRow("middle frames, schlegel, 10 mm") << Inputs("1600", "3", "2", true, 10) << QStringList();
        QTest::newRow("seal of 8 mm") << Inputs("2400", "4", "1", false, 8) << QStringList();
        QTest::newRow("narrow doors") << Inputs("1200", "5", "0", false, 4) << QStringList{"door-width"};
        QTest::newRow("no width") << Inputs("", "2", "0", false, 4) << QStringList{"door-width", "non-positive"};
    }

    void figuresAreThoseOfTheReport() {
        QFETCH(TOrderInputs, inputs);
        QFETCH(QStringList, warnings);
        const CalculatedOrder order = CalculateOrder(inputs);
        std::string expected;
        for (const std::string& line : LinesOfFigures(order.figures)) expected += line;
        QCOMPARE(CutListOfReport(BuildReport(order.params, order.results)), expected);
        QCOMPARE(order.inputs.WidthText, inputs.WidthText);
        QStringList codes;
        for (const OrderWarning& warning : order.warnings) codes << QString::fromUtf8(warning.code);
        QCOMPARE(codes, warnings);
    }

    void doorWidthWarningNamesTheLimits_data() {
        QTest::addColumn<QByteArray>("width");
        QTest::addColumn<QByteArray>("doors");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("narrow") << QByteArray("1200") << QByteArray("5")
                                << "each door is 265 mm wide, outside 500 to 1000 mm: a door this narrow binds"
                                << "дверь шириной 265 мм уже 500 мм — узкая дверь заклинивает в направляющих";
        QTest::newRow("wide") << QByteArray("3000") << QByteArray("2")
                              << "each door is 1518 mm wide, outside 500 to 1000 mm: a door this wide sags"
                              << "дверь шириной 1518 мм шире 1000 мм — широкая дверь провисает";
    }

    void doorWidthWarningNamesTheLimits() {
        QFETCH(QByteArray, width);
        QFETCH(QByteArray, doors);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        const CalculatedOrder order = CalculateOrder(Inputs(width, doors, "0", false, 4));
        QCOMPARE(order.warnings.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(order.warnings.front().message), english);
        QCOMPARE(QString::fromStdString(order.warnings.front().russian), russian);
    }

    void anUnreadableTextIsNoOrder() {
        QVERIFY_THROWS_EXCEPTION(EConvertError, CalculateOrder(Inputs("12a", "2", "0", false, 4)));
    }
};

QTEST_APPLESS_MAIN(TestOrder)
#include "tst_order.moc"
