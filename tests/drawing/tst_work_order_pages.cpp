// The work order on every paper a printer may offer: a long design, a long hardware list and long texts go on onto
// further pages, and no word of them is cut off at the printable area's edge or left out.

#include "calc/OrderChoices.h"
#include "drawing/WorkOrderPages.h"
#include "platform/Cp1251.h"

#include "PdfTools.h"

#include <QPageSize>
#include <QtTest>

namespace {

// Five doors of five sections; the colour and the customer longer than their columns, one word of them longer than
// a line.
WorkOrderDocument LongDesign() {
    TOrderInputs inputs = DefaultOrderInputs();
    inputs.DoorsText = inputs.MiddleFramesText = "";
    inputs.FillWidth = 0;
    inputs.WidthText = "4400";
    inputs.HeightText = "2700";
    const std::string door = "fill_4/fill_10:400/fill_8/fill_10:400/fill_4";
    inputs.DesignText = door + " | " + door + " | " + door + " | fill_8/fill_4:500/fill_8/fill_4:500/fill_10 | " + door;
    inputs.ColourText = cp1251::FromUtf8("шампань-матовый-анодированный-под-старую-бронзу-с-патиной").value();
    const IdentifiedOrder order{CalculateOrder(inputs), {"2701-0042", "ООО «Мастерская раздвижных дверей»"}};
    WorkOrderDocument document{MakeWorkOrder(order, OrderLabels(order)), order};
    WorkOrderHeading& heading = document.work.heading;
    heading.number = "2701-0042";
    heading.customer = "Общество с ограниченной ответственностью «Мастерская раздвижных дверей и шкафов-купе»";
    heading.phone = "+7 343 000-00-00";
    heading.status = "Принят";
    heading.date = "02.01.2027";
    heading.note =
        "Подъезд со двора, этаж 9, лифт грузовой до 22:00. Двери занести в спальню, плёнку не снимать.\n"
        "Позвонить за час: Анна Сергеевна.";
    for (int line = 1; line <= 30; ++line)
        document.work.hardware.push_back({"Стопор дверной мягкий, позиция " + std::to_string(line), "2 шт."});
    return document;
}

QPageLayout Paper(QPageSize::PageSizeId size, QPageLayout::Orientation orientation, double margin) {
    return QPageLayout(QPageSize(size), orientation, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Millimeter);
}

// Every word the pages should hold: the pieces' places, the hardware and the heading's and note's texts.
QStringList WordsOf(const WorkOrder& work) {
    QStringList texts{QString::fromStdString(work.heading.customer), QString::fromStdString(work.heading.note),
                      QString::fromStdString(work.profile)};
    for (const auto* groups : {&work.profilePieces, &work.panels})
        for (const WorkOrderPieces& pieces : *groups)
            for (const std::string& place : pieces.places) texts << QString::fromStdString(place);
    for (const HardwareLine& line : work.hardware) texts << QString::fromStdString(line.name);
    return texts.join(' ').split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

}  // namespace

class TestWorkOrderPages : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void nothingIsCutOff_data() {
        QTest::addColumn<QPageLayout>("paper");
        QTest::newRow("A4, as the PDF has it") << WorkOrderPageLayout();
        QTest::newRow("A4 landscape") << Paper(QPageSize::A4, QPageLayout::Landscape, 10);
        QTest::newRow("A5 landscape") << Paper(QPageSize::A5, QPageLayout::Landscape, 5);
        QTest::newRow("Letter") << Paper(QPageSize::Letter, QPageLayout::Portrait, 6.35);
        QTest::newRow("A6") << Paper(QPageSize::A6, QPageLayout::Portrait, 4);
    }
    // Each word lies within the printable area of its page, every word of the work order is there, and each page
    // says which of how many it is.
    void nothingIsCutOff() {
        QFETCH(QPageLayout, paper);
        const WorkOrderDocument document = LongDesign();
        const std::vector<PagePainter> pages =
            WorkOrderPages(document.work, document.sketch, {}, paper.paintRect(QPageLayout::Millimeter).size());
        QVERIFY(pages.size() > 1);
        const QString pdf = dir_.filePath("work order.pdf");
        WritePdfFile(pdf, EachOf(pages), paper);
        QCOMPARE(PdfPageCount(pdf), int(pages.size()));

        const QRectF printable = paper.paintRect(QPageLayout::Point).adjusted(-1, -1, 1, 1);
        const QList<PdfWord> words = PdfWords(pdf);
        QStringList written;
        for (const PdfWord& word : words) {
            QVERIFY2(printable.contains(word.box), qPrintable(QString("page %1: «%2» at %3, %4 – %5, %6")
                                                                  .arg(word.page)
                                                                  .arg(word.text)
                                                                  .arg(word.box.left())
                                                                  .arg(word.box.top())
                                                                  .arg(word.box.right())
                                                                  .arg(word.box.bottom())));
            written << word.text;
        }
        // A word broken at a line's end is whole again when its pieces are joined.
        const QString text = written.join(' ');
        const QString joined = written.join(QString());
        for (const QString& word : WordsOf(document.work))
            QVERIFY2(text.contains(word) || joined.contains(word), qPrintable(word));
        const QList<QStringList> pageLines = PdfLayoutPages(pdf);
        for (qsizetype page = 0; page < pageLines.size(); ++page)
            QVERIFY2(pageLines[page].join('\n').contains(QString("Лист %1 из %2").arg(page + 1).arg(pages.size())),
                     qPrintable(pageLines[page].join('\n')));
    }
};

QTEST_MAIN(TestWorkOrderPages)
#include "tst_work_order_pages.moc"
