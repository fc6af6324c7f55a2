// korvena-plan --format svg|pdf: the cutting diagram as a file.
#include "../drawing/SvgShapes.h"
#include "PdfTools.h"
#include "ProgramRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

using Run = ProgramRun;

// Runs without a display and without a Qt platform chosen, as a script on a server does.
Run RunPlan(const QStringList& arguments) {
    return RunProgram(PLAN_COMMAND, arguments, {}, EnvironmentWithoutDisplay());
}

// Every bar of a plan as "5400: 2460 A | 2460 A", in the plan's order, as the JSON plan gives it.
QStringList BarsOfJson(const QByteArray& json) {
    QStringList bars;
    for (const QJsonValue kind : QJsonDocument::fromJson(json)["kinds"].toArray())
        for (const QJsonValue bar : kind["bars"].toArray()) {
            QStringList cuts;
            for (const QJsonValue cut : bar["cuts"].toArray())
                cuts << QString("%1 %2").arg(cut["length"].toInteger()).arg(cut["order"].toString());
            bars << QString("%1: %2").arg(bar["stock_length"].toInteger()).arg(cuts.join(" | "));
        }
    return bars;
}

// The same from the text plan, where "  2 × 5400: [2460 (A) | 2460 (A)] остаток 462" stands for two bars.
QStringList BarsOfText(const QByteArray& text) {
    static const QRegularExpression row("^  (\\d+) × (\\d+): \\[(.*)\\] остаток");
    static const QRegularExpression cut("^(\\d+) \\((.*)\\)$");
    QStringList bars;
    for (const QString& line : QString::fromUtf8(text).split("\r\n")) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch()) continue;
        QStringList cuts;
        for (const QString& piece : match.captured(3).split(" | ")) cuts << QString(piece).replace(cut, "\\1 \\2");
        for (int n = 0; n < match.captured(1).toInt(); ++n) bars << match.captured(2) + ": " + cuts.join(" | ");
    }
    return bars;
}

// The same from the diagram, which draws a row per run of bars: its caption, each piece's length with its
// order, the leftover, and "× N".
QStringList BarsOfDiagram(const QStringList& texts) {
    static const QRegularExpression caption("^хлыст (\\d+) мм$"), count("^× (\\d+)$"), length("^\\d+$");
    QStringList bars, cuts;
    QString stock;
    for (const QString& text : texts) {
        if (const QRegularExpressionMatch match = caption.match(text); match.hasMatch()) {
            stock = match.captured(1);
            cuts.clear();
        } else if (stock.isEmpty()) {
            continue;
        } else if (const QRegularExpressionMatch match = count.match(text); match.hasMatch()) {
            for (int n = 0; n < match.captured(1).toInt(); ++n) bars << stock + ": " + cuts.join(" | ");
            stock.clear();
        } else if (length.match(text).hasMatch()) {
            cuts << text;
        } else if (!text.startsWith("остаток ") && !text.startsWith("отход ") && !cuts.isEmpty()) {
            cuts.last() += " " + text;
        }
    }
    return bars;
}

}  // namespace

class TestPlanDiagramCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void writesTheDiagram() {
        const QString svg = dir_.filePath("plan.svg");
        QCOMPARE(RunPlan({"--doors", "3", "--format", "svg", "--output", svg}).exitCode, 0);
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray picture = file.readAll();
        QVERIFY(picture.contains(">раскрой профиля</text>"));
        QVERIFY(picture.contains(">Средняя рамка двери</text>") == false);  // no middle frames ordered
        QVERIFY(picture.contains(">Верхняя рамка двери</text>"));

        const QString pdf = dir_.filePath("plan.pdf");
        QCOMPARE(RunPlan({"--doors=5", "--middle-frames=4", "--format=pdf", "--output=" + pdf}).exitCode, 0);
        QVERIFY(PdfPageCount(pdf) >= 2);
    }

    // The bars' pages and the sheets' are one document: every page is headed by the date, the
    // orders and its number among all of them.
    void everyPageIsHeadedAndNumberedAmongAll() {
        const QString orders = dir_.filePath("numbered.csv");
        QFile file(orders);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "id,profile,width,height,doors,fill\nA-1,Н,2400,2600,3,4\nA-2,Н,1800,2400,2,8\n"
            "A-10,С,3000,2700,4,10\n");
        file.close();
        const QString pdf = dir_.filePath("numbered.pdf");
        QCOMPARE(RunPlan({"--orders", orders, "--format", "pdf", "--output", pdf}).exitCode, 0);
        const QStringList pages = PdfPageTexts(pdf);
        QCOMPARE(pages.size(), PdfPageCount(pdf));
        QVERIFY(pages.filter("раскрой листов").size() == 1 && pages.size() > 3);
        const QString date = "Дата: " + QDate::currentDate().toString("dd.MM.yyyy");
        for (qsizetype number = 1; number <= pages.size(); ++number) {
            const QString& page = pages[number - 1];
            QVERIFY2(page.contains(QString("Страница %1 из %2").arg(number).arg(pages.size())), qPrintable(page));
            QVERIFY2(page.contains(date), qPrintable(page));
            QVERIFY2(page.contains("Заказы: A-1, A-2, A-10"), qPrintable(page));
        }
    }

    // Two 2-door orders and a 3-door order of one size share their cut patterns; still every piece on the
    // diagram and in the text names the order the JSON plan gives it.
    void everyPieceNamesItsOwnOrder() {
        const QString orders = dir_.filePath("orders.csv");
        QFile file(orders);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "id,profile,schlegel,width,height,doors,middle_frames,fill\n"
            "A,Н,0,1800,2500,2,0,4\nB,Н,0,1800,2500,2,0,4\nC,Н,0,1800,2500,3,0,4\n");
        file.close();
        const Run json = RunPlan({"--orders", orders, "--format", "json"});
        QCOMPARE(json.exitCode, 0);
        const QStringList bars = BarsOfJson(json.out);
        QVERIFY(bars.contains("5400: 2460 C | 2460 C"));

        const Run text = RunPlan({"--orders", orders});
        QCOMPARE(BarsOfText(text.out), bars);

        const QString svg = dir_.filePath("orders.svg");
        QCOMPARE(RunPlan({"--orders", orders, "--format", "svg", "--output", svg}).exitCode, 0);
        QCOMPARE(BarsOfDiagram(ReadSvgShapes(svg).texts), bars);
    }

    // The diagram a workshop files lists what the text plan lists: the orders that gave no pieces.
    void ordersThatFailedAreOnTheDiagram() {
        const QString orders = dir_.filePath("failing.csv");
        QFile file(orders);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "id,profile,schlegel,width,height,doors,middle_frames,fill\nA,Н,0,1800,2500,2,0,4\nB,Н,0,,2500,2,0,4\n");
        file.close();
        const QString pdf = dir_.filePath("failing.pdf");
        QCOMPARE(RunPlan({"--orders", orders, "--format", "pdf", "--output", pdf}).exitCode, 1);
        const QString text = PdfLayoutLines(pdf).join("\n");
        QVERIFY2(text.contains("Не спланированы заказы:"), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("^\\s*B: ", QRegularExpression::MultilineOption)), qPrintable(text));
        QVERIFY2(text.contains("Заказы: A"), qPrintable(text));
    }

    void needsAFileToDrawInto() {
        const Run noOutput = RunPlan({"--format", "pdf"});
        QCOMPARE(noOutput.exitCode, 2);
        QVERIFY2(noOutput.err.contains("give --output FILE"), noOutput.err);

        const Run unwritable = RunPlan({"--format", "svg", "--output", dir_.filePath("missing/plan.svg")});
        QCOMPARE(unwritable.exitCode, 2);
        QVERIFY2(unwritable.err.contains("korvena-plan: Cannot write file"), unwritable.err);
    }
};

QTEST_MAIN(TestPlanDiagramCommand)
#include "tst_plan_diagram_command.moc"
