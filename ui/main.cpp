#include "ui/Application.h"
#include "ui/uMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    SetUpApplication();
    TForm1 form;
    Form1 = &form;
    form.show();
    return QApplication::exec();
}
