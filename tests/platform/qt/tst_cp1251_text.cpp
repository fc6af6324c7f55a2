/*
 * Converts rows of Unicode text to code page 1251 and compares the bytes, with a question mark
 * expected for what the code page lacks.
 */
#include "platform/qt/Cp1251Text.h"

#include <QtTest>

class TestCp1251Text : public QObject {
    Q_OBJECT

private slots:
    void missingCharactersBecomeQuestionMarks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("digits") << "1200" << QByteArray("1200");
        QTest::newRow("Cyrillic") << "Профиль Н" << QByteArray("\xCF\xF0\xEE\xF4\xE8\xEB\xFC \xCD");
        QTest::newRow("character outside the code page") << "1中2" << QByteArray("1?2");
        // This character takes two UTF-16 units in a QString, yet one question mark is expected,
        // so the conversion has to count characters and not units.
        QTest::newRow("character outside the basic plane") << "a😀b" << QByteArray("a?b");
        QTest::newRow("empty") << "" << QByteArray();
    }

    void missingCharactersBecomeQuestionMarks() {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(ToCp1251WithQuestionMarks(text)), expected);
    }
};

QTEST_MAIN(TestCp1251Text)
#include "tst_cp1251_text.moc"
