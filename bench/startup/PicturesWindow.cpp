// The program's start-up with the companion window of pictures opened at once, up to both shown.

#include "ui/PicturesWindow.h"
#include "ShownAt.h"
#include "WaitShown.h"
#include "ui/Application.h"
#include "ui/uMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::unique_ptr<TForm1> program = StartProgram();
    TForm1& form = *program;
    form.SketchAndCutting1->trigger();
    if (!WaitShown(form) || form.MResults->toPlainText().isEmpty()) return 1;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<PicturesWindow*>(window) && !WaitShown(*window)) return 1;
    ReportShown();
    return 0;
}
