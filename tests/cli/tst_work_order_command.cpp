// korvena-report --work-order and korvena-plan --work-order: the paper the doors are built from holds, read back as
// text, every figure of each order's cut list, the book's fields of the order and, planned, every piece's bar or
// sheet.
#include "PdfTools.h"
#include "ProgramRun.h"
#include "TestFiles.h"

#include <QtTest>

namespace {

// Orders as the book exports them: two uniform ones (the second with schlegel and middle frames) and a design of
// the example catalogue's materials in a colour.
constexpr char kOrders[] =
    "id,profile,schlegel,width,height,doors,middle_frames,fill,design,colour,customer,phone,status,created,note,due\n"
    "A-1,Н,0,1200,2500,2,0,4,,,Иванов Иван,+7 912 345-67-89,Принят,2026-12-03T10:15:00+03:00,Позвонить за день,\n"
    "A-2,С,1,3000,2600,4,2,8,,,ООО Ромашка,,В работе,,,2026-12-20\n"
    "D-1,С,0,2400,2600,,,,\"board_oak_sonoma/glass_matt:600/board_oak_sonoma | glass_matt\",шампань,,,,,,\n";

ProgramRun Run(const QString& program, const QStringList& arguments) {
    return RunProgram(program, arguments, {}, EnvironmentWithoutDisplay());
}

// The layout lines of each order's pages, by the order's number in their heading.
QMap<QString, QStringList> LinesByOrder(const QString& pdf) {
    QMap<QString, QStringList> byOrder;
    const QRegularExpression heading("Заказ-наряд № (\\S+)");
    for (const QStringList& page : PdfLayoutPages(pdf)) {
        const QString order = heading.match(page.join('\n')).captured(1);
        byOrder[order] += page;
    }
    return byOrder;
}

// Whether some line holds the name and then the figure, whose parts split by tabs may stand apart.
bool HasLine(const QStringList& lines, const QString& name, const QString& figure) {
    QStringList parts{QRegularExpression::escape(name)};
    for (const QString& part : figure.split('\t')) parts << QRegularExpression::escape(part);
    const QRegularExpression line(parts.join(".*"));
    return std::any_of(lines.begin(), lines.end(), [&](const QString& text) { return line.match(text).hasMatch(); });
}

// What the cut list gives, as the work order writes it: a line of the name and the figure each.
QList<QPair<QString, QString>> CutListLines(const QJsonObject& cutList) {
    const auto pieces = [](const QJsonValue& line) {
        return QString("%1 × %2 мм").arg(line["count"].toInt()).arg(line["length"].toInt());
    };
    QList<QPair<QString, QString>> lines{
        {"Направляющая верхняя", QString("1 × %1 мм").arg(cutList["upper_guide"].toInt())},
        {"Направляющая нижняя", QString("1 × %1 мм").arg(cutList["lower_guide"].toInt())},
        {"Профиль ", pieces(cutList["verticals"])},
        {"Рамка верхняя", pieces(cutList["upper_frames"])},
        {"Рамка нижняя", pieces(cutList["lower_frames"])},
        {"Комплект колёс", QString("%1 шт.").arg(cutList["wheel_sets"].toInt())},
    };
    if (cutList.contains("middle_frames")) lines.append({"Рамка средняя", pieces(cutList["middle_frames"])});
    if (cutList.contains("schlegel_length"))
        lines.append({"Шлегель", QString("%1 мм").arg(cutList["schlegel_length"].toInt())});
    if (cutList.contains("seal_length"))
        lines.append({"Уплотнитель", QString("%1 мм").arg(cutList["seal_length"].toInt())});
    if (cutList.contains("fills")) {
        const QJsonValue fills = cutList["fills"];
        lines.append({QString("%1 × %2 мм").arg(fills["length"].toInt()).arg(fills["height"].toInt()),
                      QString::number(fills["count"].toInt())});
    }
    for (const QJsonValue panels : cutList["panels"].toArray())
        lines.append({panels["name"].toString(), QString("%1 × %2 мм\t%3")
                                                     .arg(panels["length"].toInt())
                                                     .arg(panels["height"].toInt())
                                                     .arg(panels["count"].toInt())});
    return lines;
}

}  // namespace

class TestWorkOrderCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString orders_, materials_;

    QString path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        orders_ = path("orders.csv");
        materials_ = EXAMPLE_MATERIALS;
        WriteFile(orders_, kOrders);
    }

    // Every order's cut list, as korvena-report --format json gives it, is on its work order: each profile piece's
    // count and length by its part, the wheels, schlegel and seal, and each group of panels with its size and count;
    // so it is when the plan adds its places.
    void holdsEveryFigureOfTheCutList_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("korvena-report") << REPORT_COMMAND;
        QTest::newRow("korvena-plan") << PLAN_COMMAND;
    }
    void holdsEveryFigureOfTheCutList() {
        QFETCH(QString, program);
        const ProgramRun answers =
            Run(REPORT_COMMAND, {"--orders", orders_, "--materials", materials_, "--format", "json"});
        QVERIFY2(answers.exitCode == 0, answers.err);
        const QString pdf = path(QFileInfo(program).fileName() + ".pdf");
        const ProgramRun run = Run(program, {"--orders", orders_, "--materials", materials_, "--work-order", pdf});
        QVERIFY2(run.exitCode == 0, run.err);
        const QMap<QString, QStringList> lines = LinesByOrder(pdf);
        QCOMPARE(lines.keys(), (QStringList{"A-1", "A-2", "D-1"}));
        for (const QByteArray& answer : answers.out.split('\n')) {
            if (answer.isEmpty()) continue;
            const QJsonObject order = QJsonDocument::fromJson(answer).object();
            const QStringList& pages = lines[order["id"].toString()];
            for (const auto& [name, figure] : CutListLines(order["cut_list"].toObject()))
                QVERIFY2(HasLine(pages, name, figure), qPrintable(order["id"].toString() + ": no line of " + name +
                                                                  " and " + figure + " in\n" + pages.join('\n')));
        }
    }

    // The heading gives what the book knows of the order, its dates as dates; each order's sheets are counted on
    // their own. An order without a due date has no line of it.
    void headingGivesTheBooksFields() {
        const QString pdf = path("heading.pdf");
        const ProgramRun run =
            Run(REPORT_COMMAND, {"--orders", orders_, "--materials", materials_, "--work-order", pdf});
        QVERIFY2(run.exitCode == 0, run.err);
        const QMap<QString, QStringList> lines = LinesByOrder(pdf);
        const QString first = lines["A-1"].join('\n');
        for (const QString& field :
             {"Заказчик: +Иванов Иван", "Телефон: +\\+7 912 345-67-89", "Статус: +Принят", "Дата: +03\\.12\\.2026",
              "Тип профиля: +Профиль Н", "Шлегель: +нет", "Позвонить за день", "Лист 1 из 1"})
            QVERIFY2(QRegularExpression(field).match(first).hasMatch(), qPrintable(field + " not in\n" + first));
        QVERIFY(!first.contains("Срок"));
        const QString second = lines["A-2"].join('\n');
        QVERIFY2(second.contains("да, 22528 мм"), qPrintable(second));
        QVERIFY2(QRegularExpression("Срок: +20\\.12\\.2026").match(second).hasMatch(), qPrintable(second));
        QVERIFY2(lines["D-1"].join('\n').contains("Профиль С, цвет шампань"), qPrintable(lines["D-1"].join('\n')));
    }

    // Planned together, each piece of an order is named by the bar or sheet it is cut from: as many places as the
    // plan cuts pieces of the order, each the plan's own.
    void planNamesEachPiecesBarAndSheet() {
        const QString pdf = path("planned.pdf");
        const ProgramRun run = Run(
            PLAN_COMMAND, {"--orders", orders_, "--materials", materials_, "--work-order", pdf, "--format", "json"});
        QVERIFY2(run.exitCode == 0, run.err);
        const QJsonObject plan = QJsonDocument::fromJson(run.out).object();
        QMap<QString, QStringList> places;  // by order: "брус 2, деталь 1", "лист 1, деталь 3"
        for (const QJsonValue kind : plan["kinds"].toArray()) {
            const QJsonArray bars = kind["bars"].toArray();
            for (qsizetype bar = 0; bar < bars.size(); ++bar) {
                const QJsonArray cuts = bars[bar]["cuts"].toArray();
                for (qsizetype cut = 0; cut < cuts.size(); ++cut)
                    places[cuts[cut]["order"].toString()] << QString("брус %1, деталь %2").arg(bar + 1).arg(cut + 1);
            }
        }
        for (const QJsonValue material : plan["sheet_kinds"].toArray()) {
            const QJsonArray sheets = material["sheets"].toArray();
            for (qsizetype sheet = 0; sheet < sheets.size(); ++sheet) {
                const QJsonArray panels = sheets[sheet]["panels"].toArray();
                for (qsizetype panel = 0; panel < panels.size(); ++panel)
                    places[panels[panel]["order"].toString()]
                        << QString("лист %1, деталь %2").arg(sheet + 1).arg(panel + 1);
            }
        }
        const QRegularExpression place("(брус|лист) \\d+, деталь \\d+");
        const QMap<QString, QStringList> lines = LinesByOrder(pdf);
        for (const QString& order : {"A-1", "A-2", "D-1"}) {
            // A place broken across lines is joined again.
            const QString text = lines[order].join(' ').simplified();
            QStringList found;
            for (const QRegularExpressionMatch& match : place.globalMatch(text)) found << match.captured(0);
            QStringList expected = places[order];
            found.sort();
            expected.sort();
            QCOMPARE(found, expected);
        }
    }

    // Every line the price list's hardware rows give an order, as its quote prices it, is on its work order with its
    // count: per door, set, panel, middle frame and metre of guide.
    void listsEveryHardwareLine_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("korvena-report") << REPORT_COMMAND;
        QTest::newRow("korvena-plan") << PLAN_COMMAND;
    }
    void listsEveryHardwareLine() {
        QFETCH(QString, program);
        QByteArray prices = Contents(EXAMPLE_PRICES);
        const QList<QByteArray> codes{"stopper", "soft_close", "guide_screw", "frame_screw", "panel_pad", "guide_caps"};
        for (const QByteArray& code : codes) prices.replace("\n#" + code + ";", "\n" + code + ";");
        const QString pricesFile = path("hardware prices.csv");
        WriteFile(pricesFile, prices);
        const ProgramRun quotes = Run(REPORT_COMMAND, {"--orders", orders_, "--materials", materials_, "--prices",
                                                       pricesFile, "--quote", "--format", "json"});
        QVERIFY2(quotes.exitCode == 0, quotes.err);
        const QString pdf = path("hardware " + QFileInfo(program).fileName() + ".pdf");
        const ProgramRun run =
            Run(program, {"--orders", orders_, "--materials", materials_, "--prices", pricesFile, "--work-order", pdf});
        QVERIFY2(run.exitCode == 0, run.err);
        const QMap<QString, QStringList> lines = LinesByOrder(pdf);
        int listed = 0;
        for (const QByteArray& quote : quotes.out.split('\n')) {
            if (quote.isEmpty()) continue;
            const QJsonObject order = QJsonDocument::fromJson(quote).object();
            for (const QJsonValue line : order["lines"].toArray()) {
                if (!codes.contains(line["code"].toString().toUtf8())) continue;
                const QString count = QString("%1 шт.").arg(line["quantity"].toInteger());
                QVERIFY2(HasLine(lines[order["id"].toString()], line["name"].toString(), count),
                         qPrintable(order["id"].toString() + ": " + line["name"].toString() + " " + count));
                ++listed;
            }
        }
        QCOMPARE(listed, 3 * 5 + 2);  // the middle frames' screws of A-2 and D-1 only
    }

    // A price list that cannot be read leaves the work orders short of its hardware: they are written all the same,
    // saying so, and the program fails.
    void aPriceListThatCannotBeReadIsSaid() {
        const QString pdf = path("no prices.pdf");
        const ProgramRun run = Run(PLAN_COMMAND, {"--orders", orders_, "--materials", materials_, "--prices",
                                                  path("missing.csv"), "--work-order", pdf});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("missing.csv") && run.err.contains("no hardware of the price list"), run.err);
        const QMap<QString, QStringList> lines = LinesByOrder(pdf);
        for (const QString& order : {"A-1", "A-2", "D-1"})
            QVERIFY2(lines[order].join('\n').contains("прайс-лист не прочитан"), qPrintable(order));
    }

    // The work order and the labels of one order, in one run.
    void oneOrderWithItsLabels() {
        const QString pdf = path("one.pdf"), labels = path("one labels.pdf");
        const ProgramRun run =
            Run(REPORT_COMMAND, {"--width", "1800", "--doors", "3", "--work-order", pdf, "--labels", labels});
        QVERIFY2(run.exitCode == 0, run.err);
        QVERIFY(run.out.isEmpty());
        const QString text = PdfLayoutLines(pdf).join('\n');
        QVERIFY2(text.contains("Заказ-наряд") && text.contains("Лист 1 из 1"), qPrintable(text));
        QVERIFY(PdfPageCount(labels) > 0);
    }

    void refusesWhatItCannotWrite_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a PDF") << REPORT_COMMAND << QStringList{"--work-order", "x.png"} << 2 << "--work-order";
        QTest::newRow("with a quote") << REPORT_COMMAND << QStringList{"--work-order", "x.pdf", "--quote"} << 2
                                      << "--work-order writes the work order";
        QTest::newRow("the labels' file")
            << REPORT_COMMAND << QStringList{"--work-order", "x.pdf", "--labels", "x.pdf"} << 2 << "two names";
        QTest::newRow("a pieces file") << PLAN_COMMAND << QStringList{"--work-order", "x.pdf", "--pieces", "p.csv"} << 2
                                       << "not --pieces";
        QTest::newRow("prices without a work order")
            << PLAN_COMMAND << QStringList{"--prices", "p.csv"} << 2 << "--prices needs --work-order";
        QTest::newRow("no order of the file")
            << REPORT_COMMAND << QStringList{"--work-order", "kept.pdf", "--orders", "bad.csv"} << 2 << "bad.csv";
    }
    // Nothing is written: a file of the name keeps what it held.
    void refusesWhatItCannotWrite() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        WriteFile(path("bad.csv"), "id,profile,width,height,doors\nB-1,Н,abc,2500,2\n");
        WriteFile(path("kept.pdf"), "old");
        for (QString& argument : arguments)
            if (argument.contains('.')) argument = path(argument);
        const ProgramRun run = Run(program, arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err);
        QCOMPARE(Contents(path("kept.pdf")), QByteArray("old"));
        QVERIFY(!QFile::exists(path("x.pdf")));
    }
};

QTEST_GUILESS_MAIN(TestWorkOrderCommand)
#include "tst_work_order_command.moc"
