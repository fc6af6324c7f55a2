/*
 * Checks the Windows-1251 conversions in both directions, each case standing alone. Decoding is
 * compared with iconv, and strict and lossy encoding are then run on decoded bytes, so a round
 * trip relies on both directions. Malformed or unrepresentable UTF-8 goes to both encoders: the
 * strict one must return no value, the lossy one must put a substitute and carry on.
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
            // All-null arguments return the converter to its initial state, so a byte that failed
            // leaves nothing behind for the next one.
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
            const bool converted = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1);
            const std::string ours = cp1251::ToUtf8(std::string(1, char(byte)));
            // iconv moves outPtr past what it wrote, so the difference is the UTF-8 length. A byte
            // iconv rejects must decode to U+FFFD.
            if (converted) QCOMPARE(QByteArray::fromStdString(ours), QByteArray(out, int(outPtr - out)));
            else QCOMPARE(QByteArray::fromStdString(ours), QByteArray("\xEF\xBF\xBD"));
        }
        iconv_close(converter);
    }

    void roundTripsEveryDefinedByte() {
        for (int byte = 0; byte < 256; ++byte) {
            // 0x98 has no character in the code page; it decodes to U+FFFD, which cannot be
            // encoded back.
            if (byte == 0x98) continue;
            const std::string text(1, char(byte));
            QCOMPARE(cp1251::FromUtf8(cp1251::ToUtf8(text)).value_or("?"), text);
        }
    }

    void refusesWhatTheCodePageCannotHold_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("check mark") << QByteArray("ok \xE2\x9C\x93");
        QTest::newRow("chinese") << QByteArray("\xE4\xB8\xAD");
        QTest::newRow("lone continuation byte") << QByteArray("\x80");
        QTest::newRow("cut sequence") << QByteArray("\xD0");
        // Decoded without a length check, these two bytes would give 0x2F, a plain slash.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80");
    }
    void refusesWhatTheCodePageCannotHold() {
        QFETCH(QByteArray, utf8);
        QVERIFY(!cp1251::FromUtf8(utf8.toStdString()).has_value());
    }

    // Every defined byte, alone and between others, comes back through the lossy conversion as it went in.
    void lossyConversionKeepsEveryDefinedByte() {
        for (int byte = 0; byte < 256; ++byte) {
            if (byte == 0x98) continue;
            // Without the _cp1251 suffix the last letter is its UTF-8 bytes 0xD0 0xAF, each read
            // here as a character of its own.
            const std::string text = "a" + std::string(1, char(byte)) + "Я";
            QCOMPARE(cp1251::FromUtf8Lossy(cp1251::ToUtf8(text)), text);
        }
    }

    void lossyConversionMarksWhatItCannotHold_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("windows1251");
        // The literal is split because \x97 followed by 3 would be read as one longer hex escape.
        QTest::newRow("times sign") << QByteArray(
                                           "2\xC3\x97"
                                           "3")
                                    << QByteArray("2x3");
        QTest::newRow("check mark") << QByteArray("ok \xE2\x9C\x93") << QByteArray("ok ?");
        QTest::newRow("cut sequence at the end") << QByteArray("\xD0\x90\xD0") << QByteArray("\xC0?");
        QTest::newRow("lead byte before a letter") << QByteArray("\xD1z") << QByteArray("?z");
        // Only the first lead byte is replaced; the second still pairs with 0x81 to make Ё, 0xA8.
        QTest::newRow("two lead bytes") << QByteArray("\xD0\xD0\x81") << QByteArray("?\xA8");
        QTest::newRow("letter outside the code page") << QByteArray("\xD1\xAA") << QByteArray("?");
        QTest::newRow("lone continuation byte") << QByteArray("\x80") << QByteArray("?");
    }
    void lossyConversionMarksWhatItCannotHold() {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, windows1251);
        QCOMPARE(QByteArray::fromStdString(cp1251::FromUtf8Lossy(utf8.toStdString())), windows1251);
        // The starting text shows that appending keeps what the string already holds.
        std::string appended = "x";
        cp1251::AppendFromUtf8Lossy(appended, utf8.toStdString());
        QCOMPARE(QByteArray::fromStdString(appended), "x" + windows1251);
    }

    void literalsAreStoredAsWindows1251() {
        QCOMPARE(QByteArray::fromStdString(std::string("Профиль Н"_cp1251)),
                 QByteArray("\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD"));
        // One byte a character; in UTF-8 these three take 2 + 2 + 3 = 7.
        QCOMPARE(("ёЁ№"_cp1251).size(), std::size_t(3));
    }
};

QTEST_GUILESS_MAIN(TestCp1251)
#include "tst_cp1251.moc"
