// The agreed quote's text is stored in every book: it must stay exactly what the books written so
// far hold (the JSON writer's compact text) and read back to the same quote.

#include "orders/book/AgreedQuoteText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The text as the JSON writer makes it, which the books written so far hold.
QString WrittenByJsonWriter(const AgreedQuote& agreed) {
    // Whole numbers go in as decimal strings. A JSON number read as a double is exact only up to
    // 2^53, while the sums tested here reach both ends of qint64.
    const auto whole = [](std::int64_t value) { return QJsonValue(QString::number(value)); };
    QJsonArray lines;
    for (const QuoteLine& line : agreed.quote.lines) {
        // QJsonObject sorts its keys, so the order written here has no effect: a line comes out as
        // code, hardware, material, name, price, quantity, sum. AgreedQuoteText has to produce
        // that same order.
        QJsonObject object{
            {"code", QString::fromUtf8(InfoOf(line.code).code.data(), qsizetype(InfoOf(line.code).code.size()))},
            {"name", QString::fromStdString(line.name)},
            {"quantity", whole(line.quantity)},
            {"price", whole(line.price)},
            {"sum", whole(line.sum)}};
        // An empty material or hardware leaves its key out altogether, so a plain line's text has
        // no trace of either.
        if (!line.material.empty()) object.insert("material", QString::fromStdString(line.material));
        if (!line.hardware.empty()) object.insert("hardware", QString::fromStdString(line.hardware));
        lines.append(object);
    }
    const Quote& quote = agreed.quote;
    const QJsonObject object{{"agreed", whole(agreed.when.toMSecsSinceEpoch())},
                             {"lines", lines},
                             {"subtotal", whole(quote.subtotal)},
                             {"markup", whole(quote.markup)},
                             {"discount", whole(quote.discount)},
                             {"total", whole(quote.total)},
                             {"waste_percent", whole(quote.wastePercent)},
                             {"markup_percent", whole(quote.markupPercent)},
                             {"discount_percent", whole(quote.discountPercent)},
                             {"minimum_set", whole(quote.minimumSet)}};
    // Compact puts no spaces or line breaks between the tokens; the comparison is of whole texts,
    // so even one space would fail it.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace

// Each test fills an AgreedQuote by hand and compares its text with that of WrittenByJsonWriter,
// which serves as the reference. Most then read the text back, to show that nothing needed to
// write it again is lost.
class TestAgreedQuoteText : public QObject {
    Q_OBJECT
private slots:
    void isTheJsonWritersTextAndReadsBack_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<qint64>("sum");
        QTest::newRow("Cyrillic") << QByteArray("Направляющая верхняя") << qint64(70875);
        QTest::newRow("empty") << QByteArray() << qint64(0);
        QTest::newRow("quotes and backslash") << QByteArray("Профиль \"Н\" \\ 2") << qint64(1);
        QTest::newRow("control characters") << QByteArray("a\nb\tc\rd\be\ff\x01g\x1f") << qint64(-5);
        QTest::newRow("DEL and slash") << QByteArray("a\x7f/b") << qint64(9223372036854775807);
        // The lowest qint64 is written as a difference because 9223372036854775808 without its
        // sign does not fit the type.
        QTest::newRow("outside the BMP") << QByteArray("ДСП 😀 𝄞") << qint64(-9223372036854775807 - 1);
        // Bytes that are not UTF-8 become replacement characters in a QString, so this name cannot
        // come back as it was. The test therefore compares the text written again, not the names.
        QTest::newRow("not UTF-8") << QByteArray("\xcf\xf0\xee\xf4\xe8\xeb\xfc") << qint64(42);
    }
    void isTheJsonWritersTextAndReadsBack() {
        QFETCH(QByteArray, name);
        QFETCH(qint64, sum);
        AgreedQuote agreed;
        agreed.when = QDateTime::fromMSecsSinceEpoch(1798790400123);
        agreed.quote.lines = {{PriceCode::GuideUpper, name.toStdString(), 1500, 45000, sum},
                              {PriceCode::WheelSet, "Ролики", 2, 120000, 240000}};
        // The totals add up for the first row only: 70875 + 240000 = 310875, and 310875 + 31087 -
        // 3 = 341959. The other rows change the sum and keep the totals, so the text must carry
        // the figures as given and not work them out from the lines.
        agreed.quote = {agreed.quote.lines, 310875, 31087, -3, 341959, 5, 10, 1, 2500000};
        const QString text = AgreedQuoteText(agreed);
        QCOMPARE(text, WrittenByJsonWriter(agreed));
        const std::optional<AgreedQuote> read = AgreedQuoteFromText(text);
        // QVERIFY leaves the test on an empty optional, before the lines below dereference it.
        QVERIFY(read);
        QCOMPARE(read->when, agreed.when);
        QCOMPARE(AgreedQuoteText(*read), text);
    }

    // A catalogue's material is priced as the fill of its thickness and by its own code.
    void aMaterialsLineKeepsItsMaterial() {
        AgreedQuote agreed;
        agreed.when = QDateTime::fromMSecsSinceEpoch(1798790400123);
        // Both lines have the same code and quantity, so only the material tells which is which.
        // The sums follow the prices: 1344000 * 100000 / 1000000 = 134400 and 1344000 * 290000 /
        // 1000000 = 389760.
        agreed.quote.lines = {{PriceCode::Fill4, "Стекло", 1344000, 100000, 134400},
                              {PriceCode::Fill4, "Зеркало серебро", 1344000, 290000, 389760, "mirror_silver"}};
        const QString text = AgreedQuoteText(agreed);
        QCOMPARE(text, WrittenByJsonWriter(agreed));
        const std::optional<AgreedQuote> read = AgreedQuoteFromText(text);
        QVERIFY(read);
        QCOMPARE(read->quote.lines.size(), std::size_t(2));
        QCOMPARE(read->quote.lines[0].material, std::string());
        QCOMPARE(read->quote.lines[1].material, std::string("mirror_silver"));
        QCOMPARE(read->quote.lines[1].code, PriceCode::Fill4);
    }

    // A hardware row's line is kept by its own code, which no item of the price list has.
    void aHardwareLineKeepsItsCode() {
        AgreedQuote agreed;
        agreed.when = QDateTime::fromMSecsSinceEpoch(1798790400123);
        // The empty braces in the second line stand for the material, so that "stopper" lands in
        // the hardware field.
        agreed.quote.lines = {{PriceCode::WheelSet, "Ролики", 2, 120000, 240000},
                              {PriceCode::Hardware, "Стоппер", 4, 4500, 18000, {}, "stopper"}};
        const QString text = AgreedQuoteText(agreed);
        QCOMPARE(text, WrittenByJsonWriter(agreed));
        const std::optional<AgreedQuote> read = AgreedQuoteFromText(text);
        QVERIFY(read);
        QCOMPARE(read->quote.lines.size(), std::size_t(2));
        QCOMPARE(read->quote.lines[1].code, PriceCode::Hardware);
        QCOMPARE(read->quote.lines[1].hardware, std::string("stopper"));
        QCOMPARE(PricedCode(read->quote.lines[1]), std::string_view("stopper"));
        QCOMPARE(AgreedQuoteText(*read), text);
    }

    // With no lines the text must still hold the key, with an empty array. The time is the epoch
    // itself, so a zero must be written too and not taken for a missing value.
    void aQuoteWithoutLinesIsTheJsonWritersText() {
        AgreedQuote agreed;
        agreed.when = QDateTime::fromMSecsSinceEpoch(0);
        QCOMPARE(AgreedQuoteText(agreed), WrittenByJsonWriter(agreed));
    }
};

// The guiless main makes a QCoreApplication, so this test runs without a display; it only handles
// text.
QTEST_GUILESS_MAIN(TestAgreedQuoteText)
#include "tst_agreed_quote_text.moc"
