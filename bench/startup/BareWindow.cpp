// The yardstick: a bare Qt window with one label, shown as a program shows its window.

#include "ShownAt.h"
#include "WaitShown.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Korvena"));
    label.show();
    if (!WaitShown(label)) return 1;
    ReportShown();
    return 0;
}
