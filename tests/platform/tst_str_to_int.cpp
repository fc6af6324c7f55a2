/*
 * Tests the parsing of integers typed as text, and the punctuation of messages shown to the user.
 * Each test function runs once per row of its _data partner: accepted texts are compared by value,
 * refused ones by the exact text of the EConvertError that StrToInt throws. WithFullStop is tested
 * on such messages too, since it completes them with a full stop.
 */
#include "platform/ConvertError.h"
#include "platform/ErrorMessage.h"
#include "platform/StrToInt.h"

#include <QtTest>

class TestStrToInt : public QObject {
    Q_OBJECT

private slots:
    void acceptsDecimalAndHexadecimal_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << QByteArray("1200") << 1200;
        QTest::newRow("leading zeros") << QByteArray("0012") << 12;
        QTest::newRow("leading spaces") << QByteArray("  42") << 42;
        QTest::newRow("plus") << QByteArray("+7") << 7;
        QTest::newRow("minus") << QByteArray("-5") << -5;
        QTest::newRow("zero") << QByteArray("0") << 0;
        QTest::newRow("dollar hex") << QByteArray("$FF") << 255;
        QTest::newRow("x hex") << QByteArray("x1a") << 26;
        QTest::newRow("X hex") << QByteArray("X1A") << 26;
        QTest::newRow("0x hex") << QByteArray("0x10") << 16;
        QTest::newRow("0X hex") << QByteArray("0X10") << 16;
        // The sign stands before the hexadecimal prefix, not between the prefix and the digits.
        QTest::newRow("negative hex") << QByteArray("-$A") << -10;
        QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
        // Written as a subtraction because 2147483648 alone does not fit an int.
        QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483647 - 1);
        QTest::newRow("largest hex") << QByteArray("$7FFFFFFF") << 2147483647;
        // Leading zeros do not count towards overflow, however many there are.
        QTest::newRow("many zeros") << QByteArray("000000000000000000001") << 1;
    }
    void acceptsDecimalAndHexadecimal() {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        QCOMPARE(StrToInt(text.toStdString()), value);
    }

    void refusesEverythingElse_data() {
        QTest::addColumn<QByteArray>("text");
        // Spaces are accepted only in front: "  42" converts, but "12 ", "- 1" and a leading tab
        // do not. A prefix needs at least one digit after it. $80000000 is one past the largest
        // int and must be refused, not wrapped round to the smallest.
        for (const char* text :
             {"",  " ",  "-", "+",  "1-2",  "1.5",  "1,5", "12 ",        "- 1",         "+-1",       "abc",
              "$", "0x", "x", "$G", "0x1G", "12\n", "\t1", "2147483648", "-2147483649", "$80000000", "99999999999"})
            QTest::newRow(text) << QByteArray(text);
    }
    void refusesEverythingElse() {
        QFETCH(QByteArray, text);
        try {
            StrToInt(text.toStdString());
            QFAIL("converted");
        } catch (const EConvertError& error) {
            // The message quotes the input unchanged, so an empty text gives '' and a line feed
            // stays inside the quotes.
            QCOMPARE(QByteArray(error.what()), "'" + text + "' is not a valid integer value");
        }
    }

    void errorBoxAddsFullStopAfterLetters_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("letter") << QByteArray("'-' is not a valid integer value")
                                << QByteArray("'-' is not a valid integer value.");
        QTest::newRow("full stop") << QByteArray("Stream write error.") << QByteArray("Stream write error.");
        QTest::newRow("closing bracket") << QByteArray("a (b)") << QByteArray("a (b)");
        QTest::newRow("digit") << QByteArray("code 5") << QByteArray("code 5.");
        // The last byte, 0xE0, is a letter in Windows-1251 but lies outside ASCII, so a test for
        // ASCII letters alone would miss it.
        QTest::newRow("cyrillic") << QByteArray("\xEE\xF8\xE8\xE1\xEA\xE0") << QByteArray("\xEE\xF8\xE8\xE1\xEA\xE0.");
        // An empty message has no last character to look at and must stay empty.
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
    }
    void errorBoxAddsFullStopAfterLetters() {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, shown);
        QCOMPARE(QByteArray::fromStdString(WithFullStop(message.toStdString())), shown);
    }
};

QTEST_GUILESS_MAIN(TestStrToInt)
#include "tst_str_to_int.moc"
