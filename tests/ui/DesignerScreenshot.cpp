// Opens the designer on the «Эскиз» tab for a three-door order of the example catalogue's materials
// (a mirror door, a door of board, mirror 1200 mm high and board, a door of matt glass, gold profile)
// and saves what the screen shows of the pictures window as a PNG. Meant for a real X server
// (tools/designer-screenshot starts one).

#include "DesignerSteps.h"
#include "ui/Application.h"
#include "ui/PicturesWindow.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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
    form.SEWidth->setText(QStringLiteral("2400"));
    form.CBDoorsAmount->setCurrentIndex(1);
    form.CBUseShlegel->setChecked(true);
    PicturesWindow* pictures = OpenDesigner(form);
    if (!pictures) return 1;
    pictures->resize(1180, 720);
    pictures->move(form.frameGeometry().right() + 8, 0);
    QTest::qWait(200);

    ClickSection(*pictures, 0, 0);
    ChooseMaterial(*pictures, "mirror_silver");
    ClickSection(*pictures, 1, 0);
    ChooseMaterial(*pictures, "board_oak_sonoma");
    ClickButton(*pictures, "addFrame");
    ClickButton(*pictures, "addFrame");
    ClickSection(*pictures, 1, 1);
    ChooseMaterial(*pictures, "mirror_bronze");
    TypeHeight(*pictures, 1200);
    ClickSection(*pictures, 2, 0);
    ChooseMaterial(*pictures, "glass_matt");
    auto* colour = pictures->findChild<QComboBox*>("colour");
    colour->setCurrentText(QStringLiteral("золото"));
    emit colour->activated(colour->currentIndex());
    ClickSection(*pictures, 1, 1);

    QTest::qWait(300);  // let the last paint reach the screen
    const QRect frame = pictures->frameGeometry();
    const QPixmap shot = pictures->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
