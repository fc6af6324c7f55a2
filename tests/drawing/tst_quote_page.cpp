// The customer's quote page as a PDF: a long heading keeps to its column, whole, and pushes the
// rest down; the small sketch beside the quote leaves out the title block it has no room to show.

#include "calc/Order.h"
#include "calc/OrderChoices.h"
#include "drawing/PdfPages.h"
#include "drawing/QuotePage.h"
#include "platform/Cp1251.h"

#include "../calc/Orders.h"
#include "PdfTools.h"

#include <QGuiApplication>
#include <QtTest>

namespace {

const QString kLongName =
    "Общество с ограниченной ответственностью «Мастерская раздвижных дверей и шкафов-купе "
    "имени Иванова»";
const QString kContacts = "г. Екатеринбург, ул. Малышева, д. 100, офис 15; тел. +7 343 000-00-00";

QuotePageContent Page(const QString& workshop) {
    QuotePageContent content;
    content.heading = {workshop, kContacts, 14, QDate(2027, 1, 2), 1, 1};
    content.sketch = {CalculateOrder(DefaultOrderInputs()), {"2701-0001", "Иванов"}};
    content.whyNot = "нет прайс-листа";
    return content;
}

QList<PdfWord> PageWords(const QTemporaryDir& dir, const QuotePageContent& content) {
    const QString path = dir.filePath("page.pdf");
    WritePdfFile(path, {[content](QPainter& painter, const QRectF& area) { PaintQuotePage(painter, area, content); }});
    return PdfWords(path);
}

// How far down the page the lowest of the words, or the first word `text`, is written.
double LowestOf(const QList<PdfWord>& page, const QStringList& words) {
    double lowest = 0;
    for (const PdfWord& word : page)
        if (words.contains(word.text)) lowest = std::max(lowest, word.box.center().y());
    return lowest;
}

double HeightOf(const QList<PdfWord>& page, const QString& text) {
    for (const PdfWord& word : page)
        if (word.text == text) return word.box.center().y();
    return -1;
}

}  // namespace

class TestQuotePage : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // Every word of the name is on the page, left of the date's column, and the contacts and
    // the title come under its last line.
    void aLongWorkshopNameIsWrappedWhole() {
        const QList<PdfWord> page = PageWords(dir_, Page(kLongName));
        const QStringList nameWords = kLongName.split(' ');
        const double dateLeft = [&] {
            for (const PdfWord& word : page)
                if (word.text == "Дата:") return word.box.left();
            return 0.0;
        }();
        QVERIFY(dateLeft > 0);
        for (const QString& text : nameWords) {
            const auto word =
                std::find_if(page.begin(), page.end(), [&](const PdfWord& found) { return found.text == text; });
            QVERIFY2(word != page.end(), qPrintable(text));
            QVERIFY2(word->box.right() < dateLeft - 20, qPrintable(text));
        }
        QVERIFY(HeightOf(page, "Екатеринбург,") > LowestOf(page, {"имени", "Иванова»"}) + 5);
        QVERIFY(HeightOf(page, "комплект") > HeightOf(page, "Екатеринбург,") + 5);
        QVERIFY(HeightOf(page, "Заказчик:") > HeightOf(page, "комплект") + 5);
    }

    // An accepted order's agreed line keeps to the customer's line however far the name moved it.
    void theAgreedLineStaysBesideTheCustomer() {
        QuotePageContent content = Page(kLongName);
        content.heading.agreed = "Согласовано 02.01.2027";
        const QList<PdfWord> page = PageWords(dir_, content);
        QVERIFY(HeightOf(page, "Заказчик:") > 0);
        QCOMPARE(qRound(HeightOf(page, "Согласовано")), qRound(HeightOf(page, "Заказчик:")));
    }

    // A short name leaves the page as it always was laid out.
    void aShortNameKeepsTheLayout() {
        const QList<PdfWord> shortPage = PageWords(dir_, Page("Мастерская «Дверь»"));
        const QList<PdfWord> longPage = PageWords(dir_, Page(kLongName));
        QVERIFY(HeightOf(shortPage, "комплект") + 10 < HeightOf(longPage, "комплект"));
        QVERIFY(HeightOf(shortPage, "Заказчик:") > HeightOf(shortPage, "комплект"));
    }

    // The colour the profiles are priced in goes under the customer, and the table under it.
    void aColourIsSaidUnderTheCustomer() {
        QuotePageContent content = Page("Мастерская");
        TOrderInputs inputs = DefaultOrderInputs();
        inputs.ColourText = cp1251::FromUtf8(" Шампань ").value();
        content.sketch.order = CalculateOrder(inputs);
        const QList<PdfWord> coloured = PageWords(dir_, content);
        QCOMPARE(qRound(HeightOf(coloured, "Шампань")), qRound(HeightOf(coloured, "профиля:")));
        QVERIFY(HeightOf(coloured, "Цвет") > HeightOf(coloured, "Заказчик:") + 5);
        QVERIFY(HeightOf(coloured, "нет") > HeightOf(coloured, "Цвет") + 5);  // «Смета не составлена»'s reason

        const QList<PdfWord> plain = PageWords(dir_, Page("Мастерская"));
        QCOMPARE(HeightOf(plain, "Цвет"), -1.0);
    }

    // The payments an order received are listed under the total with what is left to pay, or what
    // was paid over it; a page without payments says nothing of them.
    void thePaymentsReceivedAndTheBalanceAreUnderTheTotal_data() {
        QTest::addColumn<QList<qint64>>("amounts");
        QTest::addColumn<QString>("balanceWord");  // empty: no line of payments at all
        QTest::addColumn<QString>("balance");
        QTest::newRow("none") << QList<qint64>{} << ""
                              << "";
        QTest::newRow("part paid") << QList<qint64>{300000, 150050} << "Остаток"
                                   << "5 499,50";
        QTest::newRow("paid in full") << QList<qint64>{1000000} << "Остаток"
                                      << "0,00";
        QTest::newRow("overpaid") << QList<qint64>{1000000, 2500} << "Переплата"
                                  << "25,00";
    }
    void thePaymentsReceivedAndTheBalanceAreUnderTheTotal() {
        QFETCH(QList<qint64>, amounts);
        QFETCH(QString, balanceWord);
        QFETCH(QString, balance);
        QuotePageContent content = Page("Мастерская");
        Quote quote;
        quote.lines = {{PriceCode::WheelSet, "Ролики", 2, 500000, 1000000}};
        quote.subtotal = quote.total = 1000000;
        content.quote = quote;
        content.whyNot.clear();
        for (const qint64 amount : amounts) content.payments.push_back({QDate(2027, 1, 3), amount, "карта"});
        const QList<PdfWord> page = PageWords(dir_, content);
        QStringList texts;
        for (const PdfWord& word : page) texts << word.text;
        const QString text = texts.join(u' ');
        QCOMPARE(text.count(QStringLiteral("Оплачено 03.01.2027, карта:")), amounts.size());
        if (balanceWord.isEmpty()) {
            QVERIFY2(!text.contains("Остаток") && !text.contains("Переплата"), qPrintable(text));
            return;
        }
        QVERIFY2(text.contains(balanceWord + (balanceWord == "Остаток" ? " к оплате: " : ": ") + balance + " руб."),
                 qPrintable(text));
        QVERIFY(HeightOf(page, balanceWord == "Остаток" ? balanceWord : balanceWord + ":") > HeightOf(page, "Итого:"));
    }

    void theSketchBesideTheQuoteHasNoTitleBlock() {
        const QList<PdfWord> page = PageWords(dir_, Page("Мастерская"));
        const auto has = [&](const QString& text) {
            return std::any_of(page.begin(), page.end(), [&](const PdfWord& word) { return word.text == text; });
        };
        QVERIFY(!has("эскиз") && !has("Проём,"));
        QVERIFY(has("2400") && has("2500"));  // the opening's dimension lines
    }

    // A quote of many lines (many materials and hardware rows) keeps every line and its total on the page, its
    // rows closer than a short quote's.
    void everyLineOfALongQuoteIsOnThePage() {
        const auto spacing = [&](int lines) {
            QuotePageContent content = Page("Мастерская");
            Quote quote;
            for (int line = 1; line <= lines; ++line)
                quote.lines.push_back({PriceCode::Hardware, "Строка" + std::to_string(line), 2, 100, 200, {}, "hw"});
            quote.subtotal = quote.total = 200 * lines;
            quote.wastePercent = 500;
            content.quote = quote;
            const QList<PdfWord> page = PageWords(dir_, content);
            for (int line = 1; line <= lines; ++line)
                if (HeightOf(page, QStringLiteral("Строка%1").arg(line)) < 0) return -1.0;
            const double pageHeight = 595;  // A4 across, in points
            if (HeightOf(page, "Итого:") > pageHeight - 10) return -1.0;
            return HeightOf(page, "Строка2") - HeightOf(page, "Строка1");
        };
        const double shortQuote = spacing(9), longQuote = spacing(40);
        QVERIFY(shortQuote > 0);
        QVERIFY(longQuote > 0);
        QVERIFY(longQuote < shortQuote);
    }
};

QTEST_MAIN(TestQuotePage)
#include "tst_quote_page.moc"
