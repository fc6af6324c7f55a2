/*
 * Pins down which texts the readers of option values take and how a refusal is worded. Each test
 * wraps a reader's call in a lambda for Refusal(), which gives the message of a UsageError or an
 * empty string. Where the reading itself matters, the lambda stores it in a variable of the test.
 * A refusal names the option, then the form it accepts, then the text given.
 */
#include "cli/common/OptionValues.h"
#include "cli/common/OrderOptions.h"

#include <QtTest>

#include <string>

namespace {

// The message of the refusal, or empty when the value is taken.
template <typename Read>
QString Refusal(Read read) {
    // Only a UsageError counts as a refusal; any other exception passes through to the test.
    try {
        read();
        return {};
    } catch (const UsageError& error) {
        return QString::fromStdString(error.what());
    }
}

}  // namespace

class TestOptionValues : public QObject {
    Q_OBJECT

private slots:
    void wholeValuesAreTakenOnlyWholeAndInRange_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");  // -1 when refused
        // The range is 2 to 100 with both ends included, so the rows sit on each bound and one
        // step outside it.
        QTest::newRow("least") << "2" << qint64(2);
        QTest::newRow("most") << "100" << qint64(100);
        QTest::newRow("below") << "1" << qint64(-1);
        QTest::newRow("above") << "101" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        // In this row and the next three the 5 itself is in range, so it is the spelling that must
        // be refused.
        QTest::newRow("trailing letters") << "5mm" << qint64(-1);
        QTest::newRow("leading space") << " 5" << qint64(-1);
        QTest::newRow("plus sign") << "+5" << qint64(-1);
        QTest::newRow("fraction") << "5.0" << qint64(-1);
        // Twenty digits, while the largest signed 64-bit number has nineteen; it must be refused
        // like any other text, not wrapped round into the range.
        QTest::newRow("too long for 64 bits") << "99999999999999999999" << qint64(-1);
    }
    void wholeValuesAreTakenOnlyWholeAndInRange() {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        const std::string given = text.toStdString();
        // When the reader throws, the assignment in the lambda never happens and -1 stays, which
        // is the value a refused row expects.
        std::int64_t read = -1;
        const QString refusal = Refusal([&] { read = WholeValue("--n", given, 2, 100, "2 to 100"); });
        QCOMPARE(qint64(read), value);
        if (value < 0) QCOMPARE(refusal, QString("--n accepts 2 to 100, not '%1'").arg(text));
    }

    // The last argument replaces the text in the message: "x" is what is read, but the user typed
    // "4=x" and must see that quoted.
    void aPartOfAValueIsRefusedQuotingTheTextGiven() {
        QCOMPARE(Refusal([] { WholeValue("--k", "x", 0, 9, "FILL=MM", "4=x"); }),
                 QString("--k accepts FILL=MM, not '4=x'"));
    }

    void numbersMustBeAboveTheLeastAndAtMostTheMost_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("fraction") << "0.5" << true;
        QTest::newRow("most") << "60" << true;
        // The lower bound is excluded and the upper one included: 0 is refused where 60 is taken.
        QTest::newRow("the least itself") << "0" << false;
        QTest::newRow("above the most") << "60.5" << false;
        // Number parsers commonly accept "nan", and it compares false with both bounds, so a plain
        // test for being outside them would let it through.
        QTest::newRow("not a number") << "nan" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("trailing unit") << "5s" << false;
    }
    void numbersMustBeAboveTheLeastAndAtMostTheMost() {
        QFETCH(QString, text);
        QFETCH(bool, taken);
        const std::string given = text.toStdString();
        QCOMPARE(Refusal([&] { NumberValue("--t", given, 0.0, 60.0, "seconds"); }).isEmpty(), taken);
    }

    void commaPartsKeepEmptyParts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("one") << "6000" << QStringList{"6000"};
        QTest::newRow("several") << "6000,5400,3000" << QStringList{"6000", "5400", "3000"};
        // There is one part more than there are commas, so an empty text gives one empty part and
        // not an empty list.
        QTest::newRow("empty") << "" << QStringList{""};
        QTest::newRow("trailing comma") << "6000," << QStringList{"6000", ""};
        QTest::newRow("two commas") << "1,,2" << QStringList{"1", "", "2"};
    }
    void commaPartsKeepEmptyParts() {
        QFETCH(QString, text);
        QFETCH(QStringList, parts);
        // The parts are views, so the text they are cut from is kept in a named string for the
        // whole loop.
        const std::string given = text.toStdString();
        QStringList read;
        for (const std::string_view part : CommaParts(given))
            read << QString::fromUtf8(part.data(), qsizetype(part.size()));
        QCOMPARE(read, parts);
    }

    // The key ends at the first '='; the value may hold more of them, or be empty.
    void keyedValuesNeedAKeyAndAnEqualsSign_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");  // empty when refused
        QTest::addColumn<QString>("value");
        QTest::newRow("key and value") << "upper_guide=6000,5400"
                                       << "upper_guide"
                                       << "6000,5400";
        QTest::newRow("empty value") << "4="
                                     << "4"
                                     << "";
        QTest::newRow("'=' in the value") << "a=b=c"
                                          << "a"
                                          << "b=c";
        QTest::newRow("no key") << "=6000"
                                << ""
                                << "";
        QTest::newRow("no '='") << "6000"
                                << ""
                                << "";
    }
    void keyedValuesNeedAKeyAndAnEqualsSign() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // The key comes back as a string but the value as a view, so this string has to outlive
        // read.
        const std::string given = text.toStdString();
        std::pair<std::string, std::string_view> read;
        const QString refusal = Refusal([&] { read = KeyedValue("--k", given, "KIND=LEN"); });
        QCOMPARE(QString::fromStdString(read.first), key);
        QCOMPARE(QString::fromStdString(std::string(read.second)), value);
        // An empty key can stand for a refusal because "=6000", the one text with an empty key, is
        // refused as well.
        if (key.isEmpty()) QCOMPARE(refusal, QString("--k accepts KIND=LEN, not '%1'").arg(text));
    }

    void sizesAreTakenWithEitherTimesSign_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("length");  // -1 when refused
        QTest::addColumn<qint64>("width");
        // In UTF-8 this sign takes two bytes and the letter x one, so the width starts at byte 6
        // here and at byte 5 in the next row.
        QTest::newRow("times sign") << "2800×2070" << qint64(2800) << qint64(2070);
        QTest::newRow("small x") << "2800x2070" << qint64(2800) << qint64(2070);
        QTest::newRow("capital X") << "2800X2070" << qint64(2800) << qint64(2070);
        QTest::newRow("no sign") << "2800" << qint64(-1) << qint64(-1);
        QTest::newRow("no width") << "2800x" << qint64(-1) << qint64(-1);
        // Must be seen as a length of zero and a width of 2070, not as a hexadecimal number.
        QTest::newRow("zero") << "0x2070" << qint64(-1) << qint64(-1);
        // The most applies to the width as well: 9001 is one above the 9000 passed below.
        QTest::newRow("above the most") << "2800x9001" << qint64(-1) << qint64(-1);
    }
    void sizesAreTakenWithEitherTimesSign() {
        QFETCH(QString, text);
        QFETCH(qint64, length);
        QFETCH(qint64, width);
        const std::string given = text.toStdString();
        std::pair<std::int64_t, std::int64_t> size{-1, -1};
        const QString refusal = Refusal([&] { size = SizeValue("--s", given, 9000, "L×W"); });
        QCOMPARE(qint64(size.first), length);
        QCOMPARE(qint64(size.second), width);
        if (length < 0) QCOMPARE(refusal, QString("--s accepts L×W, not '%1'").arg(text));
    }
};

QTEST_GUILESS_MAIN(TestOptionValues)
#include "tst_option_values.moc"
