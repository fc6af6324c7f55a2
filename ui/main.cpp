/*
 * Keeps the form alive through the event loop and destroys it before QApplication.
 */
#include "ui/Application.h"
#include "ui/uMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::unique_ptr<TForm1> form = StartProgram();
    return QApplication::exec();
}
