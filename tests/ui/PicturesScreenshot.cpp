// Opens the companion window of pictures from the main window's File menu, for a three-door order
// with middle frames and a schlegel, and saves what the screen shows of it as a PNG: the sketch,
// or with "cutting" after the file name the cutting tab. Meant for a real X server
// (tools/pictures-screenshot starts one).

#include "ui/Application.h"
#include "ui/CuttingTab.h"
#include "ui/PicturesWindow.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool cutting = argc == 3 && QByteArray(argv[2]) == "cutting";
    if (argc != 2 && !cutting) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [cutting]\n", argv[0]);
        return 2;
    }
    const std::unique_ptr<TForm1> program = StartProgram();
    TForm1& form = *program;
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    form.SEWidth->setText(QStringLiteral("2400"));
    form.CBDoorsAmount->setCurrentIndex(1);
    form.CBMiddleFrame->setCurrentIndex(2);
    form.CBUseShlegel->setChecked(true);
    form.SketchAndCutting1->trigger();

    PicturesWindow* pictures = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<PicturesWindow*>(window)) pictures = found;
    if (!pictures || !QTest::qWaitForWindowExposed(pictures)) return 1;
    pictures->move(form.frameGeometry().right() + 8, 0);
    if (cutting) {
        pictures->Tabs->setCurrentWidget(pictures->Cutting);
        if (!QTest::qWaitFor([pictures] { return !pictures->Cutting->planning(); }, 30000)) return 1;
    }
    QTest::qWait(300);  // let the move and the first paint reach the screen
    const QRect frame = pictures->frameGeometry();
    const QPixmap shot = pictures->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
