// korvena-report --sketch: the sketch as a file, SVG or PDF by the name's extension.
#include "PdfTools.h"
#include "ProgramRun.h"

#include <QtTest>

namespace {

using Run = ProgramRun;

// Runs without a display and without a Qt platform chosen, as a script on a server does.
Run RunReport(const QStringList& arguments) {
    // The empty third argument leaves the program with nothing on standard input.
    return RunProgram(REPORT_COMMAND, arguments, {}, EnvironmentWithoutDisplay());
}

// A file that cannot be opened reads as empty, so a sketch that was never written fails the
// caller's first check of its contents.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The tests share one temporary folder, removed with the object, so each gives its files names of
// their own. None needs a file that another has left.
class TestSketchCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void writesSvgOrPdfByExtension() {
        const QString svg = dir_.filePath("door set.svg");
        // The two ways of giving a value, as a separate argument and after an equals sign, are
        // mixed on purpose. The space in the file's name must also survive as part of one
        // argument.
        const Run svgRun = RunReport({"--doors", "3", "--middle-frames=1", "--sketch", svg});
        QCOMPARE(svgRun.exitCode, 0);
        QVERIFY(svgRun.out.isEmpty());
        const QByteArray picture = Contents(svg);
        QVERIFY(picture.contains("<svg"));
        QVERIFY(picture.contains(">Профиль Н</text>"));

        // The extension in capitals must still choose PDF.
        const QString pdf = dir_.filePath("sketch.PDF");
        // A width of 0 is a number, so the run succeeds and the page holds a message in place of
        // the drawing. Text that is no number, like the 12x in refusesWhatItCannotWrite, ends with
        // code 2.
        QCOMPARE(RunReport({"--sketch=" + pdf, "--width", "0"}).exitCode, 0);
        QCOMPARE(PdfPageCount(pdf), 1);
        QVERIFY(PdfLayoutLines(pdf).join('\n').contains("Эскиз не построен"));
    }

    // A page per order, a message page for an order that cannot be read, which also fails the run.
    void ordersFileGivesAPagePerOrder() {
        const QString orders = dir_.filePath("orders.csv");
        QFile file(orders);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "id,profile,schlegel,width,height,doors,middle_frames,fill\n"
            "A-1,Н,0,1200,2500,2,0,4\nA-2,С,1,3000,2600,4,2,8\nA-3,Н,0,abc,2500,2,0,4\n");
        // Closing flushes the buffered bytes, so the program started below reads the whole file.
        file.close();
        const QString pdf = dir_.filePath("orders.pdf");
        const Run run = RunReport({"--orders", orders, "--sketch", pdf});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("orders.csv:4: width (ширина): 'abc' is not a valid integer value."), run.err);
        // Two drawn orders and the message page for A-3 make three.
        QCOMPARE(PdfPageCount(pdf), 3);
        const QString text = PdfLayoutLines(pdf).join('\n');
        QVERIFY(text.contains("A-1") && text.contains("A-2") && text.contains("Заказ A-3 не прочитан"));
        QVERIFY2(text.contains("поле «ширина»: «abc» — не целое число"), qPrintable(text));

        const Run svg = RunReport({"--orders", orders, "--sketch", dir_.filePath("orders.svg")});
        // Code 2 refuses the combination of options itself, while the run above got as far as
        // reading the orders and ended with 1.
        QCOMPARE(svg.exitCode, 2);
        QVERIFY2(svg.err.contains("--sketch with --orders writes a PDF"), svg.err);
    }

    // A design's sections in the catalogue's materials, by its swatch and name, one order or a file of them.
    void designIsDrawnWithTheCataloguesMaterials() {
        const QString catalogue = dir_.filePath("materials.csv");
        QFile file(catalogue);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "code,name,thickness,kind,sheet,trim,kerf,turn,swatch\n"
            "mirror_bronze,Зеркало бронза,4,mirror,3210×2250,0,0,yes,#A47E5E\n");
        file.close();
        // A bar parts the doors and a slash the sections of a door: the first door is one mirror,
        // the second has three sections with a mirror of 1200 in the middle.
        const QString design = "mirror_bronze | 10/mirror_bronze:1200/10";
        const QString svg = dir_.filePath("design.svg");
        const Run run =
            RunReport({"--design", design, "--colour", "золото", "--materials", catalogue, "--sketch", svg});
        QCOMPARE(run.exitCode, 0);
        const QByteArray picture = Contents(svg);
        // The swatch is written in capitals in the catalogue and comes out in small letters in the
        // SVG, so the check must use small letters.
        QVERIFY(picture.contains("fill=\"#a47e5e\""));
        for (const char* text : {">Зеркало бронза</text>", ">1200</text>", ">золото</text>"})
            QVERIFY2(picture.contains(text), text);

        const QString orders = dir_.filePath("designs.csv");
        QFile ordersFile(orders);
        QVERIFY(ordersFile.open(QIODevice::WriteOnly));
        // The design has no comma in it, so it can stand in the CSV without quotes.
        ordersFile.write(("id,profile,schlegel,width,height,design\nD-1,Н,0,1800,2500," + design + "\n").toUtf8());
        ordersFile.close();
        const QString pdf = dir_.filePath("designs.pdf");
        QCOMPARE(RunReport({"--orders", orders, "--materials", catalogue, "--sketch", pdf}).exitCode, 0);
        QVERIFY(PdfLayoutLines(pdf).join('\n').contains("Зеркало бронза"));
    }

    void refusesWhatItCannotWrite() {
        const Run png = RunReport({"--sketch", dir_.filePath("sketch.png")});
        QCOMPARE(png.exitCode, 2);
        QVERIFY2(png.err.contains("--sketch accepts a file name ending in .svg or .pdf"), png.err);
        // A refused name must leave nothing behind on the disk.
        QVERIFY(!QFile::exists(dir_.filePath("sketch.png")));

        const QString missingFolder = dir_.filePath("no such folder/sketch.pdf");
        const Run unwritable = RunReport({"--sketch", missingFolder});
        // The arguments are good here and only the writing fails, hence 1 and not 2.
        QCOMPARE(unwritable.exitCode, 1);
        QVERIFY2(unwritable.err.contains("korvena-report: Cannot write file \"" + missingFolder.toUtf8()),
                 unwritable.err);

        const Run badInput = RunReport({"--width", "12x", "--sketch", dir_.filePath("bad.svg")});
        QCOMPARE(badInput.exitCode, 2);
        // The bad width has to stop the run before the sketch's file is created.
        QVERIFY(!QFile::exists(dir_.filePath("bad.svg")));
    }
};

QTEST_MAIN(TestSketchCommand)
#include "tst_sketch_command.moc"
