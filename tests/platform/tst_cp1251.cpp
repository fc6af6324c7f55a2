/*
 * Tests the conversion between Windows-1251 and UTF-8 in both directions. Single bytes go out
 * through ToUtf8, are compared with iconv, and come back through FromUtf8, which must answer with
 * an empty optional for text it cannot convert. The _cp1251 literals are checked separately
 * against fixed bytes and a length.
 */
#include "platform/Cp1251.h"

#include <QtTest>

#include <iconv.h>

class TestCp1251 : public QObject {
    Q_OBJECT

private slots:
    // The code page table checked byte by byte against the C library's own converter.
    void everyByteAgreesWithIconv() {
        iconv_t converter = iconv_open("UTF-8", "CP1251");
        QVERIFY(converter != iconv_t(-1));
        for (int byte = 1; byte < 256; ++byte) {
            char in[1] = {char(byte)};
            char out[8] = {};
            char* inPtr = in;
            char* outPtr = out;
            size_t inLeft = 1, outLeft = sizeof out;
            // Null buffers reset the converter, so a byte refused earlier cannot affect this one.
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
            const bool converted = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1);
            const std::string ours = cp1251::ToUtf8(std::string(1, char(byte)));
            if (converted) QCOMPARE(QByteArray::fromStdString(ours), QByteArray(out, int(outPtr - out)));
            else QCOMPARE(QByteArray::fromStdString(ours), QByteArray("\xEF\xBF\xBD"));
        }
        iconv_close(converter);
    }

    void roundTripsEveryDefinedByte() {
        for (int byte = 0; byte < 256; ++byte) {
            // 0x98 has no character in Windows-1251; it becomes U+FFFD, which has no byte to
            // return to.
            if (byte == 0x98) continue;
            const std::string text(1, char(byte));
            QCOMPARE(cp1251::FromUtf8(cp1251::ToUtf8(text)).value_or("?"), text);
        }
    }

    void refusesWhatTheCodePageCannotHold_data() {
        QTest::addColumn<QByteArray>("utf8");
        // One character outside the code page refuses the whole text, the convertible "ok"
        // included.
        QTest::newRow("check mark") << QByteArray("ok \xE2\x9C\x93");
        QTest::newRow("chinese") << QByteArray("\xE4\xB8\xAD");
        QTest::newRow("lone continuation byte") << QByteArray("\x80");
        QTest::newRow("cut sequence") << QByteArray("\xD0");
        // C0 AF spells "/" in two bytes, where UTF-8 allows only the single byte 2F.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80");
    }
    void refusesWhatTheCodePageCannotHold() {
        QFETCH(QByteArray, utf8);
        QVERIFY(!cp1251::FromUtf8(utf8.toStdString()).has_value());
    }

    void literalsAreStoredAsWindows1251() {
        QCOMPARE(QByteArray::fromStdString(std::string("Профиль Н"_cp1251)),
                 QByteArray("\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD"));
        // In UTF-8 these three characters take seven bytes (2 + 2 + 3).
        QCOMPARE(("ёЁ№"_cp1251).size(), std::size_t(3));
    }
};

QTEST_GUILESS_MAIN(TestCp1251)
#include "tst_cp1251.moc"
