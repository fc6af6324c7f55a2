// korvena-report --labels and korvena-plan --labels: a label for every piece, in the saw's order, whose QR code a
// scanner reads back as its order and piece.
#include "PdfTools.h"
#include "ProgramRun.h"

#include <QtTest>

#include <algorithm>

namespace {

// Two orders of 12 and 38 pieces: guide rails, verticals, upper, middle and lower frames and panels.
constexpr char kOrders[] =
    "id,profile,schlegel,width,height,doors,middle_frames,fill\n"
    "A-1,Н,0,1200,2500,2,0,4\n"
    "A-2,С,1,3000,2600,4,2,8\n";
constexpr int kPiecesOfA1 = 12, kPiecesOfA2 = 38;

ProgramRun Run(const QString& program, const QStringList& arguments) {
    return RunProgram(program, arguments, {}, EnvironmentWithoutDisplay());
}

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

constexpr int kDpi = 200;

// The codes zbarimg reads from the PNG files, one line each.
QStringList Scan(const QStringList& pngs) {
    QProcess scan;
    scan.start("zbarimg", QStringList{"-q", "--raw"} + pngs);
    if (!scan.waitForFinished(60'000)) return {};
    return QString::fromUtf8(scan.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The pages as printed at 200 dpi, in their order.
QStringList RenderedPages(const QString& pdf, const QTemporaryDir& pngs) {
    QProcess render;
    render.start("pdftoppm", {"-r", QString::number(kDpi), "-png", pdf, pngs.filePath("page")});
    if (!render.waitForFinished(60'000) || render.exitCode() != 0) return {};
    QStringList pages;
    QDir folder(pngs.path());
    for (const QString& png : folder.entryList({"page-*.png"}, QDir::Files, QDir::Name)) pages << folder.filePath(png);
    return pages;
}

// The QR code of each label, as a scanner held over that label reads it: a roll's label is its page, a sheet's
// labels are cut out of it along the grid (columns × rows of w × h mm, in the middle of the page).
QStringList CodesByLabel(const QString& pdf, int columns = 1, int rows = 1, double w = 0, double h = 0) {
    QTemporaryDir pngs;
    const QStringList pages = RenderedPages(pdf, pngs);
    if (columns == 1 && rows == 1) return Scan(pages);
    QStringList labels;
    const double pixelsPerMm = kDpi / 25.4;
    for (const QString& page : pages) {
        const QImage image(page);
        const double left = (image.width() - columns * w * pixelsPerMm) / 2;
        const double top = (image.height() - rows * h * pixelsPerMm) / 2;
        for (int cell = 0; cell < columns * rows; ++cell) {
            const QRect box(int(left + (cell % columns) * w * pixelsPerMm),
                            int(top + (cell / columns) * h * pixelsPerMm), int(w * pixelsPerMm), int(h * pixelsPerMm));
            const QString file = pngs.filePath(QString("label-%1.png").arg(labels.size(), 4, 10, QChar('0')));
            image.copy(box).save(file);
            labels << file;
        }
    }
    QStringList codes;
    for (const QString& label : labels) codes << Scan({label});
    return codes;
}

// "A-1/1" … "A-1/12", then "A-2/1" …: every piece of the orders in their cut lists' order.
QStringList PiecesOfOrders() {
    QStringList pieces;
    for (int piece = 1; piece <= kPiecesOfA1; ++piece) pieces << QString("A-1/%1").arg(piece);
    for (int piece = 1; piece <= kPiecesOfA2; ++piece) pieces << QString("A-2/%1").arg(piece);
    return pieces;
}

constexpr double kPointsPerMm = 72 / 25.4;

}  // namespace

class TestLabelCommand : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString orders_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        orders_ = Write(dir_, "orders.csv", kOrders);
        QVERIFY(!orders_.isEmpty());
    }

    // On a roll a label is a page of the label's size; each code reads back as its order and piece, in the order of
    // the cut lists.
    void reportLabelsEveryPieceOnARoll() {
        const QString pdf = dir_.filePath("roll.pdf");
        const ProgramRun run = Run(REPORT_COMMAND, {"--orders", orders_, "--labels", pdf, "--label-size", "70x45"});
        QVERIFY2(run.exitCode == 0, run.err);
        QVERIFY(run.out.isEmpty());
        const QSizeF page = PdfPageSize(pdf);
        QVERIFY2(qAbs(page.width() - 70 * kPointsPerMm) < 1 && qAbs(page.height() - 45 * kPointsPerMm) < 1,
                 qPrintable(QString("%1 x %2").arg(page.width()).arg(page.height())));
        QCOMPARE(CodesByLabel(pdf), PiecesOfOrders());
        const QStringList texts = PdfPageTexts(pdf);
        QCOMPARE(texts.size(), kPiecesOfA1 + kPiecesOfA2);
        QVERIFY2(texts[kPiecesOfA1 + 15].contains("Д1, рамка средняя 2"), qPrintable(texts[kPiecesOfA1 + 15]));
    }

    // A4 sheets of 3 × 8 labels of 70 × 37 mm, filled row by row in the same order.
    void reportLabelsOnA4Sheets() {
        const QString pdf = dir_.filePath("sheets.pdf");
        const ProgramRun run = Run(REPORT_COMMAND, {"--orders", orders_, "--labels", pdf, "--label-size", "a4-3x8"});
        QVERIFY2(run.exitCode == 0, run.err);
        QCOMPARE(PdfPageCount(pdf), 3);
        QCOMPARE(PdfPageSize(pdf).toSize(), QSize(595, 842));
        QCOMPARE(CodesByLabel(pdf, 3, 8, 70, 37), PiecesOfOrders());
    }

    // The plan's labels: as many as the plan has pieces, each piece of the orders once, and in the order the saw
    // cuts them: kind by kind, bar by bar, each bar's pieces in turn, then the sheets'.
    void planLabelsFollowTheSaw() {
        const QString pdf = dir_.filePath("plan labels.pdf");
        const ProgramRun run = Run(PLAN_COMMAND, {"--orders", orders_, "--labels", pdf, "--format", "json"});
        QVERIFY2(run.exitCode == 0, run.err);
        const QJsonObject plan = QJsonDocument::fromJson(run.out).object();
        QStringList sawOrder;  // the plan's pieces as the saw meets them: "order length"
        for (const QJsonValue kind : plan["kinds"].toArray())
            for (const QJsonValue bar : kind["bars"].toArray())
                for (const QJsonValue cut : bar["cuts"].toArray())
                    sawOrder << cut["order"].toString() + " " + QString::number(cut["length"].toInteger());
        int panels = 0;
        for (const QJsonValue material : plan["sheet_kinds"].toArray())
            for (const QJsonValue sheet : material["sheets"].toArray()) panels += sheet["panels"].toArray().size();
        QVERIFY(!sawOrder.isEmpty() && panels > 0);
        QCOMPARE(PdfPageCount(pdf), sawOrder.size() + panels);

        QStringList sorted = CodesByLabel(pdf);
        sorted.sort();
        QStringList pieces = PiecesOfOrders();
        pieces.sort();
        QCOMPARE(sorted, pieces);

        const QStringList texts = PdfPageTexts(pdf);
        for (qsizetype page = 0; page < sawOrder.size(); ++page) {
            const QStringList cut = sawOrder[page].split(' ');
            const QString text = QString(texts[page]).replace('\n', ' ');
            QVERIFY2(text.contains("Заказ " + cut[0]) && text.contains(cut[1] + " мм") && text.contains("брус "),
                     qPrintable(QString("page %1: %2, not %3").arg(page + 1).arg(text, sawOrder[page])));
        }
        for (qsizetype page = sawOrder.size(); page < texts.size(); ++page)
            QVERIFY2(QString(texts[page]).replace('\n', ' ').contains("лист "), qPrintable(texts[page]));
    }

    // A design's panels go to their doors and sections, each in its own material and size, after the profile pieces
    // (12 of them here: the second door's two middle frames among them). One order without an id is headed by the
    // piece.
    void designPanelsFindTheirSections() {
        const QString pdf = dir_.filePath("design.pdf");
        const ProgramRun run =
            Run(REPORT_COMMAND, {"--design", "fill_4 | fill_10/fill_4:1200/fill_10", "--labels", pdf});
        QVERIFY2(run.exitCode == 0, run.err);
        QStringList panels;
        for (const QString& page : PdfPageTexts(pdf))
            if (page.contains("панель")) panels << page.simplified().section(QChar(' '), 2);
        const QStringList expected{
            "Д1, панель Стекло или зеркало 4 мм 560 × 2400 мм /13",
            "Д2, панель 1 Плита 10 мм 564 × 591 мм /14",
            "Д2, панель 2 Стекло или зеркало 4 мм 560 × 1200 мм /15",
            "Д2, панель 3 Плита 10 мм 564 × 591 мм /16",
        };
        QCOMPARE(panels, expected);
    }

    void refusesWhatCannotBeLabelled_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("a size too small")
            << QStringList{"--labels", "x.pdf", "--label-size", "10x10"} << "--label-size";
        QTest::newRow("a grid wider than A4")
            << QStringList{"--labels", "x.pdf", "--label-size", "a4-0x8"} << "--label-size";
        QTest::newRow("a size without labels") << QStringList{"--label-size", "58x40"} << "--label-size needs";
        QTest::newRow("not a PDF") << QStringList{"--labels", "x.png"} << "--labels";
        QTest::newRow("with a quote") << QStringList{"--labels", "x.pdf", "--quote"} << "--labels writes";
    }

    void refusesWhatCannotBeLabelled() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const ProgramRun run = Run(REPORT_COMMAND, arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err);
        QVERIFY(!QFile::exists("x.pdf"));
    }
};

QTEST_GUILESS_MAIN(TestLabelCommand)
#include "tst_label_command.moc"
