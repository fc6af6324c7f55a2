// The designer in the pictures window on a real X server, walked through as a user designs: each
// step through the sketch and its panel, and after each the main window's report, the quote tab's
// total and the sketch are those korvena-report gives for the same order; a frame dragged beyond its
// room; an opening too low for the design's fixed heights; the main window's selectors over a design
// whose doors differ, and «Отменить» bringing the design back; the quote page's sketch of the
// design's materials; another materials file chosen, and turning bad.

#include "DesignerSteps.h"
#include "ProgramRun.h"
#include "WindowFixture.h"
#include "calc/DesignNotation.h"
#include "calc/DoorDesign.h"
#include "drawing/Sketch.h"
#include "drawing/SvgFile.h"
#include "platform/Cp1251.h"
#include "ui/CuttingTab.h"
#include "ui/DesignerSketch.h"
#include "ui/DesignerTab.h"
#include "ui/DiagramView.h"
#include "ui/PicturesWindow.h"
#include "ui/QuoteTab.h"
#include "ui/SketchView.h"
#include "ui/designer/DesignPanel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The order of the main window's inputs as one row of an order file.
QByteArray OrderFile(const TOrderInputs& inputs) {
    const bool design = !inputs.DesignText.empty();
    return "profile;schlegel;width;height;doors;middle_frames;fill;colour;design\n" +
           QByteArray::fromStdString(cp1251::ToUtf8(inputs.ProfileText)) + ";" + (inputs.UseShlegel ? "да" : "нет") +
           ";" + QByteArray::fromStdString(inputs.WidthText) + ";" + QByteArray::fromStdString(inputs.HeightText) +
           ";" + QByteArray::fromStdString(inputs.DoorsText) + ";" +
           (design ? QByteArray() : QByteArray::fromStdString(inputs.MiddleFramesText)) + ";" +
           (design ? QByteArray() : QByteArray::number(inputs.FillWidth)) + ";" +
           QByteArray::fromStdString(cp1251::ToUtf8(inputs.ColourText)) + ";" +
           QByteArray::fromStdString(cp1251::ToUtf8(inputs.DesignText)) + "\n";
}

// A design of one door as the design text writes it.
QString DoorText(const DoorDesign& design, std::size_t door) {
    return QString::fromStdString(DesignDoorsText({design.doors.at(door)}));
}

}  // namespace

class TestDesignerWindow : public QObject {
    Q_OBJECT

    WindowFixture fixture_;
    QTemporaryDir dir_;
    PicturesWindow* pictures_ = nullptr;

    TForm1& form() { return *fixture_.form(); }

    // The design the main window's order is made of now.
    DoorDesign design() {
        const TOrderInputs inputs = form().ReadInputs();
        if (inputs.DesignText.empty()) {
            const int doors = std::stoi(inputs.DoorsText), frames = std::stoi(inputs.MiddleFramesText);
            return UniformDesign(doors, frames, "fill_" + std::to_string(inputs.FillWidth));
        }
        DoorDesign design;
        design.doors = ParseDesignDoors(cp1251::ToUtf8(inputs.DesignText), {});
        return design;
    }

    // The main window's report, the quote tab's total and the sketch are korvena-report's for the same order.
    void checkAgainstProgram(const char* step) {
        const QString file = dir_.filePath("order.csv");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(OrderFile(form().ReadInputs()));
        out.close();

        const ProgramRun report = RunProgram(REPORT_COMMAND, {"--orders", file});
        QVERIFY2(report.exitCode == 0, report.err.constData());
        QString expected = QString::fromUtf8(report.out).remove('\r');
        expected = expected.mid(expected.indexOf('\n') + 1);  // the file's order is named; the window's is not
        const QString shown = form().MResults->toPlainText();
        QVERIFY2(expected.trimmed() == shown.trimmed(),
                 qPrintable(QString("%1:\n%2\n---\n%3").arg(step, shown, expected)));
        QVERIFY(shown.contains(QString::fromUtf8("Средняя рамка")));

        const ProgramRun quote = RunProgram(REPORT_COMMAND, {"--quote", "--format", "json", "--orders", file});
        QVERIFY2(quote.exitCode == 0, quote.err.constData());
        const qint64 total = QJsonDocument::fromJson(quote.out).object().value("total_kopecks").toInteger(-1);
        pictures_->Tabs->setCurrentWidget(pictures_->Quote);
        QVERIFY2(pictures_->Quote->quote(), step);
        QCOMPARE(pictures_->Quote->quote()->total, total);
        pictures_->Tabs->setCurrentWidget(pictures_->Designer);
        checkSketchAgainstProgram(step);
    }

    // The sketch the designer shows, drawn as an SVG file, is korvena-report's --sketch of the same order.
    void checkSketchAgainstProgram(const char* step) {
        const TOrderInputs inputs = form().ReadInputs();
        const auto utf8 = [](const std::string& cp1251Text) {
            return QString::fromStdString(cp1251::ToUtf8(cp1251Text));
        };
        QStringList options = {"--profile", utf8(inputs.ProfileText), "--width", utf8(inputs.WidthText),
                               "--height",  utf8(inputs.HeightText),  "--doors", utf8(inputs.DoorsText)};
        if (inputs.UseShlegel) options << "--schlegel";
        if (inputs.DesignText.empty())
            options << "--middle-frames" << utf8(inputs.MiddleFramesText) << "--fill"
                    << QString::number(inputs.FillWidth);
        else options << "--design" << utf8(inputs.DesignText);
        if (!inputs.ColourText.empty()) options << "--colour" << utf8(inputs.ColourText);
        const QString expected = dir_.filePath("expected.svg"), shown = dir_.filePath("shown.svg");
        const ProgramRun sketch = RunProgram(REPORT_COMMAND, options << "--sketch" << expected);
        QVERIFY2(sketch.exitCode == 0, sketch.err.constData());
        QVERIFY2(pictures_->Sketch->sketch(), step);
        const IdentifiedOrder order = *pictures_->Sketch->sketch();
        const MaterialCatalogue materials = pictures_->Sketch->materials();
        WriteSvgFile(shown,
                     [&](QPainter& painter, const QRectF& area) { PaintSketch(painter, area, order, materials); });
        QFile expectedFile(expected), shownFile(shown);
        QVERIFY(expectedFile.open(QIODevice::ReadOnly) && shownFile.open(QIODevice::ReadOnly));
        QVERIFY2(expectedFile.readAll() == shownFile.readAll(), step);
    }

private slots:
    void init() {
        fixture_.start();
        form().SEWidth->setText("2400");
        form().CBDoorsAmount->setCurrentText("3");
        form().CBUseShlegel->setChecked(true);
        pictures_ = OpenDesigner(form());
        QVERIFY(pictures_);
    }

    void cleanup() {
        pictures_ = nullptr;
        fixture_.finish();
        QSettings(QStringLiteral("Korvena"), QStringLiteral("Korvena")).remove("quote/materialsPath");
    }

    // A section of one of the workshop's materials is cut in the «Раскрой» tab from that material's sheets.
    void cuttingTabCutsTheDesignersMaterials() {
        ClickSection(*pictures_, 0, 0);
        ChooseMaterial(*pictures_, "mirror_silver");
        pictures_->Tabs->setCurrentWidget(pictures_->Cutting);
        QTRY_VERIFY_WITH_TIMEOUT(pictures_->Cutting->Diagram->sheets() && !pictures_->Cutting->planning(), 20000);
        QStringList codes;
        for (const MaterialPlan& material : pictures_->Cutting->Diagram->sheets()->materials)
            codes << QString::fromStdString(material.code);
        QVERIFY2(codes.contains("mirror_silver"), qPrintable(codes.join(',')));
    }

    // One walk through the designer, each step checked against the program.
    void designsStepByStep() {
        ClickSection(*pictures_, 1, 0);
        QCOMPARE(pictures_->Designer->Sketch->hasFocus(), true);
        ClickButton(*pictures_, "addFrame");
        ClickButton(*pictures_, "addFrame");
        QCOMPARE(design().doors[1].sections.size(), 3u);
        checkAgainstProgram("two middle frames added");

        ClickSection(*pictures_, 1, 0);
        PressKey(*pictures_, Qt::Key_Down);
        ChooseMaterial(*pictures_, "fill_10");
        TypeHeight(*pictures_, 1200);
        QCOMPARE(DoorText(design(), 1), "fill_4/fill_10:1200/fill_4");
        checkAgainstProgram("the middle section of board, 1200 mm");

        PressKey(*pictures_, Qt::Key_Right);  // to the third door's section beside it
        ChooseMaterial(*pictures_, "fill_8");
        QCOMPARE(DoorText(design(), 2), "fill_8");
        checkAgainstProgram("the third door of 8 mm board");

        ClickSection(*pictures_, 1, 2);
        ClickButton(*pictures_, "removeFrame");
        QCOMPARE(DoorText(design(), 1), "fill_4/fill_4:1800");
        checkAgainstProgram("a middle frame removed");

        CopyToDoor(*pictures_, 0);
        QCOMPARE(DoorText(design(), 0), "fill_4/fill_4:1800");
        checkAgainstProgram("door 2 copied to door 1");

        PressKey(*pictures_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(DoorText(design(), 0), "fill_4");
        checkAgainstProgram("the copy undone");
        PressKey(*pictures_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(DoorText(design(), 0), "fill_4/fill_4:1800");
        checkAgainstProgram("the copy redone");

        for (int change = 0; change < 7; ++change) ClickButton(*pictures_, "undo");
        QVERIFY(form().ReadInputs().DesignText.empty());
        QCOMPARE(design(), UniformDesign(3, 0, "fill_4"));
        checkAgainstProgram("every change undone");
    }

    // However far a frame is dragged, the heights stay within the door's room and the order is one the
    // calculation takes.
    void dragsWithinTheRoom_data() {
        QTest::addColumn<int>("pixels");
        QTest::newRow("a little down") << 20;
        QTest::newRow("far down") << 2000;
        QTest::newRow("far up") << -2000;
    }

    void dragsWithinTheRoom() {
        QFETCH(int, pixels);
        ClickSection(*pictures_, 0, 0);
        ClickButton(*pictures_, "addFrame");
        const DoorDesign before = design();
        DragFrame(*pictures_, 0, 0, pixels);
        const std::vector<DesignSection> sections = design().doors[0].sections;
        QVERIFY(sections[0].height && sections[1].height);
        QVERIFY(*sections[0].height >= 1 && *sections[1].height >= 1);
        QCOMPARE(design().doors[1], before.doors[1]);
        checkAgainstProgram("a frame dragged");
        ClickButton(*pictures_, "undo");
        QCOMPARE(design(), before);
    }

    // Typing a height the design's fixed heights do not fit says so in the results box, without a box
    // at every key, and the report comes back with a height that fits.
    void aHeightTheDesignDoesNotFit() {
        ClickSection(*pictures_, 0, 0);
        ClickButton(*pictures_, "addFrame");
        TypeHeight(*pictures_, 2000);
        form().SEHeight->setText("2");
        QVERIFY2(form().MResults->toPlainText().startsWith("Дизайн дверей не подходит к этим размерам: дверь 1"),
                 qPrintable(form().MResults->toPlainText()));
        form().SEHeight->setText("2500");
        checkAgainstProgram("the height typed again");
    }

    // A lower opening typed key by key fits the design's fixed heights to the doors, from the design as
    // it was at each key; the status line says so. Typed back, the design is as it was; after another
    // change «Отменить» brings it back once the opening is high enough again, and not before.
    void aLowerOpeningFitsTheDesign() {
        ClickSection(*pictures_, 0, 0);
        ClickButton(*pictures_, "addFrame");
        TypeHeight(*pictures_, 2000);
        const DoorDesign designed = design();
        const auto typeOpening = [&](const QString& height) {
            form().SEHeight->setFocus();
            form().SEHeight->selectAll();
            QTest::keyClicks(form().SEHeight, height);
        };
        typeOpening("1800");
        QCOMPARE(DoorText(design(), 0), "fill_4:1687/fill_4");
        QVERIFY2(DesignerStatus(*pictures_).startsWith("Дверь 1: высоты секций подогнаны"),
                 qPrintable(DesignerStatus(*pictures_)));
        checkAgainstProgram("the design fitted to a lower opening");
        typeOpening("2500");
        QCOMPARE(design(), designed);

        typeOpening("1800");
        ClickSection(*pictures_, 0, 1);
        ChooseMaterial(*pictures_, "fill_10");
        ClickButton(*pictures_, "undo");
        ClickButton(*pictures_, "undo");
        QCOMPARE(DoorText(design(), 0), "fill_4:1687/fill_4");
        QVERIFY2(DesignerStatus(*pictures_).startsWith("Нельзя отменить"), qPrintable(DesignerStatus(*pictures_)));
        typeOpening("2500");
        ClickButton(*pictures_, "undo");
        QCOMPARE(design(), designed);
        checkAgainstProgram("the design back at the opening it was made for");
    }

    // The selectors make every door alike; over doors that differ «Отменить» brings them back.
    void selectorsOverADesign() {
        ClickSection(*pictures_, 2, 0);
        ChooseMaterial(*pictures_, "fill_10");
        const DoorDesign designed = design();
        form().CBMiddleFrame->setCurrentText("2");
        QCOMPARE(design(), UniformDesign(3, 2, "fill_4"));
        QVERIFY2(DesignerStatus(*pictures_).contains("Отменить"), qPrintable(DesignerStatus(*pictures_)));
        checkAgainstProgram("the middle-frame selector");
        ClickButton(*pictures_, "undo");
        QCOMPARE(design(), designed);
        checkAgainstProgram("the design back");

        form().CBDoorsAmount->setCurrentText("4");
        QCOMPARE(DoorText(design(), 3), "fill_10");
        checkAgainstProgram("a door added like the last");
        form().RBFillWidth2->click();  // with the middle frames the selector still shows
        QCOMPARE(design(), UniformDesign(4, 2, "fill_8"));
        QCOMPARE(form().RBFillWidth2->isChecked(), true);
        checkAgainstProgram("the fill buttons");
        ClickButton(*pictures_, "undo");
        QCOMPARE(DoorText(design(), 3), "fill_10");
        QCOMPARE(form().CBDoorsAmount->currentText(), "4");
    }

    // The customer's quote page draws the design's materials on its sketch, as the designer does: a
    // section of the example's oak board in its swatch's brown, which no default material has.
    void theQuotePageDrawsTheMaterials() {
        const auto brownPixels = [&] {
            QImage page(595, 842, QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            for (const PagePainter& paint : pictures_->Quote->pages()) paint(painter, page.rect());
            painter.end();
            int count = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x) {
                    const QColor colour = page.pixelColor(x, y);
                    count += colour.red() - colour.green() > 10 && colour.green() - colour.blue() > 25;
                }
            return count;
        };
        QCOMPARE(brownPixels(), 0);
        ClickSection(*pictures_, 0, 0);
        ChooseMaterial(*pictures_, "board_oak_sonoma");
        QVERIFY2(brownPixels() > 200, qPrintable(QString::number(brownPixels())));
    }

    // Another materials file chosen in the quote's settings is designed with at once; when the file
    // turns bad, the designer says why and goes on with the default materials, the design of them.
    void anotherMaterialsFileIsDesignedWith() {
        const QString path = dir_.filePath("materials.csv");
        const auto write = [&](const QByteArray& rows) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("code;name;thickness;kind;sheet;trim;kerf;turn\n" + rows);
        };
        write("mirror_graphite;Зеркало графит;4;mirror;3210x2250;0;0;yes\n");
        pictures_->Quote->MaterialsPath->setText(path);
        emit pictures_->Quote->MaterialsPath->editingFinished();
        ClickSection(*pictures_, 1, 0);
        ChooseMaterial(*pictures_, "mirror_graphite");
        QCOMPARE(form().ReadInputs().DesignText, cp1251::FromUtf8Lossy("fill_4 | mirror_graphite | fill_4"));

        write("mirror_graphite;Зеркало графит;5;mirror;;;;\n");
        auto* problem = pictures_->Designer->Panel->findChild<QLabel*>("problem");
        QTRY_VERIFY(!problem->isHidden());
        QVERIFY2(problem->text().startsWith("Каталог материалов не читается: " + path + ":2:"),
                 qPrintable(problem->text()));
        QVERIFY2(DesignerStatus(*pictures_).startsWith("В каталоге больше нет «Зеркало графит»"),
                 qPrintable(DesignerStatus(*pictures_)));
        QVERIFY(form().ReadInputs().DesignText.empty());
        QVERIFY(form().MResults->toPlainText().contains(QString::fromUtf8("Средняя рамка")));
    }
};

QTEST_MAIN(TestDesignerWindow)
#include "tst_designer_window.moc"
