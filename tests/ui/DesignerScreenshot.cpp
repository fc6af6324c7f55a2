// Opens the designer on the «Эскиз» tab for a three-door order of the example catalogue's materials
// (a mirror door, a door of board, mirror 1200 mm high and board, a door of matt glass, gold profile)
// and saves what the screen shows of the pictures window as a PNG. Given a folder besides, it saves
// there what each tab's «Сохранить PDF…» and «Печать» give of that design (they draw the same pages):
// sketch.pdf, cutting.pdf and quote.pdf, and cutting-together.pdf, the plan of that order and another
// design planned together as the order book's «Раскрой выбранных» plans them. Meant for a real X server
// (tools/designer-screenshot starts one).

#include "DesignerSteps.h"
#include "calc/Order.h"
#include "platform/Cp1251.h"
#include "ui/Application.h"
#include "ui/CuttingTab.h"
#include "ui/DesignerTab.h"
#include "ui/PicturesWindow.h"
#include "ui/QuoteTab.h"
#include "ui/SketchView.h"
#include "ui/uMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

// The PDF of the tab `tab` shows, once the tab has what it shows (a plan being made).
bool SavePdf(PicturesWindow& pictures, QWidget* tab, const QString& path) {
    pictures.Tabs->setCurrentWidget(tab);
    if (tab == pictures.Cutting && !QTest::qWaitFor([&] { return !pictures.Cutting->planning(); }, 60000)) return false;
    try {
        pictures.savePdf(path);
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), error.what());
        return false;
    }
}

// Each tab's PDF of the window's order; then the cutting tab's of it with another design planned together.
bool SavePdfs(TForm1& form, PicturesWindow& pictures, const QDir& folder) {
    if (!SavePdf(pictures, pictures.Designer, folder.filePath("sketch.pdf")) ||
        !SavePdf(pictures, pictures.Cutting, folder.filePath("cutting.pdf")) ||
        !SavePdf(pictures, pictures.Quote, folder.filePath("quote.pdf")))
        return false;
    TOrderInputs other = form.ReadInputs();
    other.DesignText = cp1251::FromUtf8Lossy("mirror_bronze:900/fill_4 | mirror_bronze:900/fill_4 | glass_matt");
    other.ColourText = cp1251::FromUtf8Lossy("серебро");
    const MaterialCatalogue materials = pictures.Sketch->materials();
    form.PlanTogether({{CalculateOrder(form.ReadInputs(), materials), {"2612-0001", "Иванов"}},
                       {CalculateOrder(other, materials), {"2612-0002", "Петрова"}}},
                      materials);
    return SavePdf(pictures, pictures.Cutting, folder.filePath("cutting-together.pdf"));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [PDF_FOLDER]\n", argv[0]);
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
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) return 1;
    return argc == 2 || SavePdfs(form, *pictures, QDir(QString::fromLocal8Bit(argv[2]))) ? 0 : 1;
}
