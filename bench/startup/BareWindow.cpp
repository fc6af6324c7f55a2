// The yardstick: a bare Qt window with one label, shown as a program shows its window. Given a
// width and a height, the window has that size instead of the label's own.

#include "ShownAt.h"
#include "WaitShown.h"

#include <QApplication>
#include <QLabel>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Korvena"));
    if (argc == 3) label.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    label.show();
    if (!WaitShown(label)) return 1;
    ReportShown();
    return 0;
}
