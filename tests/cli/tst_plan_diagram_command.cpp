// korvena-plan --format svg|pdf: the cutting diagram as a file.
#include "../output/printing/PdfTools.h"

#include <QtTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray err;
};

// Runs without a display and without a Qt platform chosen, as a script on a server does.
Run RunPlan(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(PLAN_COMMAND, arguments);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) qFatal("korvena-plan did not finish");
    return {process.exitCode(), process.readAllStandardError()};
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
