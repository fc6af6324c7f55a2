// Shows the main window as the program starts it and saves what the screen shows of it as a
// PNG. Meant for a real X server (tools/window-screenshot starts one).

#include "ui/Application.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const std::unique_ptr<TForm1> program = StartProgram();
    TForm1& form = *program;
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    QTest::qWait(200);  // let the first paint reach the screen
    const QRect frame = form.frameGeometry();
    const QPixmap shot = form.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
