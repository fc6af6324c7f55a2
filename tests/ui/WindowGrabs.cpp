// Drives the main window through a fixed series of order changes, as the user makes them with
// keys and clicks, and saves a grab of the whole window after each change as NN-name.png.
// With --compare it compares two such folders pixel for pixel instead. tools/window-grabs runs it
// for two versions of the window's code; it uses only what the window has always had (the
// start-up and the form's controls), so the same source builds against any version.

#include "ui/Application.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

using FormAction = std::function<void(TForm1&)>;

void Type(QWidget* field, std::initializer_list<Qt::Key> keys) {
    field->setFocus();
    for (const Qt::Key key : keys) QTest::keyClick(field, key);
}

const QList<std::pair<const char*, FormAction>>& Changes() {
    static const QList<std::pair<const char*, FormAction>> changes = {
        {"opened", [](TForm1&) {}},
        {"second-profile", [](TForm1& f) { QTest::keyClick(f.CBProfileType, Qt::Key_Down); }},
        {"schlegel-on", [](TForm1& f) { QTest::mouseClick(f.CBUseShlegel, Qt::LeftButton); }},
        {"width-backspace",
         [](TForm1& f) {
             Type(f.SEWidth, {Qt::Key_End, Qt::Key_Backspace});
         }},
        {"width-digit", [](TForm1& f) { Type(f.SEWidth, {Qt::Key_5}); }},
        {"width-fifth-digit", [](TForm1& f) { Type(f.SEWidth, {Qt::Key_7}); }},
        {"width-stepped", [](TForm1& f) { Type(f.SEWidth, {Qt::Key_Up}); }},
        {"height-backspace",
         [](TForm1& f) {
             Type(f.SEHeight, {Qt::Key_End, Qt::Key_Backspace});
         }},
        {"height-digits",
         [](TForm1& f) {
             Type(f.SEHeight, {Qt::Key_Home, Qt::Key_Delete, Qt::Key_3});
         }},
        {"height-stepped", [](TForm1& f) { Type(f.SEHeight, {Qt::Key_Down}); }},
        {"three-doors", [](TForm1& f) { QTest::keyClick(f.CBDoorsAmount, Qt::Key_Down); }},
        {"five-doors", [](TForm1& f) { f.CBDoorsAmount->setCurrentIndex(f.CBDoorsAmount->count() - 1); }},
        {"one-middle-frame", [](TForm1& f) { QTest::keyClick(f.CBMiddleFrame, Qt::Key_Down); }},
        {"four-middle-frames", [](TForm1& f) { f.CBMiddleFrame->setCurrentIndex(f.CBMiddleFrame->count() - 1); }},
        {"fill-8", [](TForm1& f) { QTest::mouseClick(f.RBFillWidth2, Qt::LeftButton); }},
        {"fill-10", [](TForm1& f) { QTest::mouseClick(f.RBFillWidth3, Qt::LeftButton); }},
        {"schlegel-off", [](TForm1& f) { QTest::mouseClick(f.CBUseShlegel, Qt::LeftButton); }},
        {"first-profile", [](TForm1& f) { QTest::keyClick(f.CBProfileType, Qt::Key_Up); }},
        {"two-doors", [](TForm1& f) { f.CBDoorsAmount->setCurrentIndex(0); }},
        {"no-middle-frame", [](TForm1& f) { f.CBMiddleFrame->setCurrentIndex(0); }},
        {"fill-4", [](TForm1& f) { QTest::mouseClick(f.RBFillWidth1, Qt::LeftButton); }},
        {"width-retyped",
         [](TForm1& f) {
             Type(f.SEWidth, {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace,
                              Qt::Key_1, Qt::Key_2, Qt::Key_0, Qt::Key_0});
         }},
    };
    return changes;
}

// What the window shows once the change has been painted and flushed: on X what the server holds,
// offscreen what Qt painted into the window's buffer.
QImage Grab(TForm1& form) {
    QTest::qWait(150);
    return form.screen()->grabWindow(form.winId()).toImage();
}

int SaveGrabs(const QString& folder) {
    // A steady caret, so that a grab does not depend on when in its blink it was taken.
    QApplication::setCursorFlashTime(0);
    QDir().mkpath(folder);
    const std::unique_ptr<TForm1> program = StartProgram();
    TForm1& form = *program;
    form.activateWindow();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowActive(&form)) return 1;
    int number = 0;
    for (const auto& [name, change] : Changes()) {
        change(form);
        const QString file = QStringLiteral("%1/%2-%3.png").arg(folder).arg(number++, 2, 10, QChar(u'0')).arg(name);
        if (!Grab(form).save(file, "PNG")) return 1;
    }
    return 0;
}

// Prints one line per grab: identical, or how many pixels differ and the rectangle they lie in.
int CompareGrabs(const QString& before, const QString& after) {
    const QStringList names = QDir(before).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    int differing = 0;
    for (const QString& name : names) {
        const QImage a = QImage(before + u'/' + name).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(after + u'/' + name).convertToFormat(QImage::Format_RGB32);
        QString verdict = QStringLiteral("identical");
        if (a.isNull() || b.isNull() || a.size() != b.size()) {
            verdict = QStringLiteral("missing or of another size");
        } else if (a != b) {
            QRect where;
            int pixels = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y)) ++pixels, where |= QRect(x, y, 1, 1);
            verdict = QStringLiteral("%1 pixels differ in %2x%3 at %4,%5")
                          .arg(pixels)
                          .arg(where.width())
                          .arg(where.height())
                          .arg(where.x())
                          .arg(where.y());
        }
        if (verdict != QStringLiteral("identical")) ++differing;
        std::printf("%s: %s\n", qPrintable(name), qPrintable(verdict));
    }
    std::printf("%lld grabs, %d differ\n", static_cast<long long>(names.size()), differing);
    return names.isEmpty() || differing > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2) return SaveGrabs(arguments[1]);
    if (arguments.size() == 4 && arguments[1] == QStringLiteral("--compare"))
        return CompareGrabs(arguments[2], arguments[3]);
    std::fprintf(stderr, "usage: %s FOLDER | --compare BEFORE_FOLDER AFTER_FOLDER\n", argv[0]);
    return 2;
}
