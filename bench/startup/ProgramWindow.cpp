// The program's start-up as ui/main.cpp does it, up to the window shown with its first report.

#include "ShownAt.h"
#include "WaitShown.h"
#include "ui/Application.h"
#include "ui/uMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::unique_ptr<TForm1> program = StartProgram();
    TForm1& form = *program;
    if (!WaitShown(form) || form.MResults->toPlainText().isEmpty()) return 1;
    ReportShown();
    return 0;
}
