// The program's start-up as ui/main.cpp does it: what it leaves until later, and that it comes.

#include "ui/Application.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

namespace {

// The libraries and plugins mapped into this process.
QStringList LoadedFiles() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0) files << QString::fromUtf8(line.mid(path));
    }
    files.removeDuplicates();
    return files;
}

}  // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void windowShowsWithoutPrintingImagePluginsOrTheOrderBookAndTheIconFollows();
};

void TestStartUp::windowShowsWithoutPrintingImagePluginsOrTheOrderBookAndTheIconFollows() {
    const std::unique_ptr<TForm1> form = StartProgram();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
    QVERIFY(!QApplication::windowIcon().pixmap(256).isNull());

    const QStringList loaded = LoadedFiles();
    QVERIFY(!loaded.isEmpty());
    const QStringList unwanted =
        loaded.filter(QRegularExpression("libcups|/imageformats/|/iconengines/|libQt6Sql|libpq|korvena-book"));
    QVERIFY2(unwanted.isEmpty(), qPrintable(unwanted.join(", ")));
    Form1 = nullptr;
}

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
