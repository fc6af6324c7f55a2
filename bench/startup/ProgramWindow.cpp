// The program's start-up as ui/main.cpp does it, up to the window shown with its first report.

#include "ShownAt.h"
#include "ui/Application.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    SetUpApplication();
    TForm1 form;
    Form1 = &form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || form.MResults->toPlainText().isEmpty()) return 1;
    ReportShown();
    return 0;
}
