// The program's start-up as ui/main.cpp does it: what it leaves until later, what it leaves as it found it, and that it
// comes.

#include "ui/Application.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

namespace {

// The libraries and plugins mapped into this process.
QStringList LoadedFiles() {
    // The kernel lists one mapping per line with its path last, so cutting from the first '/'
    // keeps the path, and anonymous mappings, having no '/', are skipped.
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0) files << QString::fromUtf8(line.mid(path));
    }
    // A library is mapped in several segments, each with its own line; without this the count of
    // font files would be too high.
    files.removeDuplicates();
    return files;
}

// Matches at the end of the path only, in either letter case: "a.TTF" and "b.pcf.gz" count,
// "c.ttf.cache" does not.
QStringList FontFiles(const QStringList& files) {
    return files.filter(
        QRegularExpression(R"(\.(ttf|ttc|otf|pfb|pcf(\.gz)?)$)", QRegularExpression::CaseInsensitiveOption));
}

}  // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void windowShowsWithoutPrintingImagePluginsTheOrderBookOrFontsItDoesNotShowAndTheIconFollows();
    void windowIsBuiltInItsOwnFontAndLeavesTheApplicationsAsItWas_data();
    void windowIsBuiltInItsOwnFontAndLeavesTheApplicationsAsItWas();
};

void TestStartUp::windowShowsWithoutPrintingImagePluginsTheOrderBookOrFontsItDoesNotShowAndTheIconFollows() {
    const std::unique_ptr<TForm1> form = StartProgram();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The icon arrives only after the window is exposed, so this keeps the event loop running
    // until it is set.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
    QVERIFY(!QApplication::windowIcon().pixmap(256).isNull());

    const QStringList loaded = LoadedFiles();
    // An unreadable map gives an empty list, which would let the check for unwanted files pass
    // without testing anything.
    QVERIFY(!loaded.isEmpty());
    const QStringList unwanted =
        loaded.filter(QRegularExpression("libcups|/imageformats/|/iconengines/|libQt6Sql|libpq|korvena-book"));
    QVERIFY2(unwanted.isEmpty(), qPrintable(unwanted.join(", ")));
    // The window's font and the results box's, and not the application's besides.
    QVERIFY2(FontFiles(loaded).size() == 2, qPrintable(FontFiles(loaded).join(", ")));
}

void TestStartUp::windowIsBuiltInItsOwnFontAndLeavesTheApplicationsAsItWas_data() {
    QTest::addColumn<bool>("themeGivesMenusAFont");
    // This row goes first because a font set for a widget class stays set for the rest of the
    // process.
    QTest::newRow("menus in the application's font") << false;
    QTest::newRow("menus in a font of the desktop theme's") << true;
}

void TestStartUp::windowIsBuiltInItsOwnFontAndLeavesTheApplicationsAsItWas() {
    QFETCH(bool, themeGivesMenusAFont);
    if (themeGivesMenusAFont) QApplication::setFont(QFont(QStringLiteral("Serif"), 13), "QMenu");
    // Both fonts are taken after the theme's is set and before start-up, so that a difference
    // below can only come from StartProgram.
    const QFont applicationFont = QApplication::font();
    const QFont menuFont = QApplication::font("QMenu");

    const std::unique_ptr<TForm1> form = StartProgram();
    QCOMPARE(QApplication::font(), applicationFont);
    QCOMPARE(QApplication::font("QMenu"), menuFont);
    QCOMPARE(form->PopupMenu1->font(), menuFont);
    // QFont gives back the family asked for, not the one matched, so this holds even where Tahoma
    // is not installed.
    QCOMPARE(form->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(form->font().pointSize(), 8);
}

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
