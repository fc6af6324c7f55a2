#include "platform/qt/Memo.h"

#include <QFontDatabase>
#include <QtTest>

class TestMemo : public QObject {
    Q_OBJECT

private slots:
    void showsTheFontSetInItsStandInOnTheCharacterGrid_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("setOnParent");
        QTest::addColumn<QString>("shownFamily");
        // The expected family depends on the machine: Courier New where it is installed,
        // Liberation Mono elsewhere.
        const QString fixedPitch =
            QFontDatabase::hasFamily("Courier New") ? QStringLiteral("Courier New") : QStringLiteral("Liberation Mono");
        QTest::newRow("missing family on the box") << "Courier New" << false << fixedPitch;
        QTest::newRow("missing family from the window") << "Courier New" << true << fixedPitch;
        QTest::newRow("family the system has") << "DejaVu Sans Mono" << false << "DejaVu Sans Mono";
    }

    void showsTheFontSetInItsStandInOnTheCharacterGrid() {
        QFETCH(QString, family);
        QFETCH(bool, setOnParent);
        QFETCH(QString, shownFamily);
        QWidget window;
        auto* memo = new TMemo(&window);
        memo->setPlainText("Ширина проема: 2000");

        QFont font(family, 9);
        // A font set on the window reaches the memo by inheritance, without a call to the memo's
        // own setFont, so the replacement has to work on that path too.
        setOnParent ? window.setFont(font) : memo->setFont(font);

        QCOMPARE(memo->font().family(), shownFamily);
        QCOMPARE(memo->font().pointSize(), 9);
        QCOMPARE(memo->font().hintingPreference(), QFont::PreferFullHinting);
        QVERIFY(memo->font().styleStrategy() & QFont::PreferNoShaping);
        // The text is laid out in the font shown, not in the one set.
        QCOMPARE(memo->document()->defaultFont(), memo->font());
    }
};

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
