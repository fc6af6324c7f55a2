// korvena-plan --format svg|pdf: the cutting diagram as a file.
#include "PdfTools.h"
#include "ProgramRun.h"

#include <QtTest>

namespace {

using Run = ProgramRun;

// Runs without a display and without a Qt platform chosen, as a script on a server does.
Run RunPlan(const QStringList& arguments) {
    return RunProgram(PLAN_COMMAND, arguments, {}, EnvironmentWithoutDisplay());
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
