/*
 * Joins the main window's controls to the order's calculation. A change in a control first updates
 * the design where it concerns the doors, then goes through Recalculate, which reads the inputs,
 * calculates the order and passes it to the results box and the pictures window. The design is
 * shared with the designer, so changes also come back from there, and ShowDesignFields writes them
 * into the controls with their signals blocked. Event handlers do their work inside RunGuarded.
 * The controls are filled before any signal is connected, and the first report is made when the
 * window is shown.
 */
#include "ui/uMain.h"

#include "calc/DesignError.h"
#include "calc/Order.h"
#include "calc/OrderChoices.h"
#include "calc/Report.h"
#include "output/PrintLines.h"
#include "output/ResultsFile.h"
#include "output/SaveStartFolder.h"
#include "platform/qt/ApplicationFont.h"
#include "platform/qt/CaptionFit.h"
#include "platform/qt/Cp1251Text.h"
#include "platform/qt/ErrorBox.h"
#include "platform/qt/GroupBoxFrame.h"
#include "platform/qt/MemoLines.h"
#include "platform/qt/MemoText.h"
#include "platform/qt/RadioTabStop.h"
#include "platform/qt/StandInFonts.h"
#include "resources/KorvenaResources.h"
#include "ui/CuttingTab.h"
#include "ui/PicturesWindow.h"
#include "ui/ReportText.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// A fixed frame with the system menu, minimise and close buttons; no maximise button.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;

// The font TForm1.ui gives the window.
QFont WindowFont() {
    return QFont(QStringLiteral("Tahoma"), 8);
}

// The popup menu opens this far below "Файл": the height of a title bar and top frame.
constexpr int kTitleBarHeight = 28;

const QString kAboutText = QStringLiteral("Расчетный калькулятор Корвена\nПрограмма написана в https://korvena.org");

// A control linked to an action shows the action's caption and runs it when clicked.
void Link(QAbstractButton* button, QAction* action) {
    // The caption is copied once, so a later change of the action's text would not reach the
    // button. What the action does is connected separately, in BindEvents, and is the same for the
    // button and the menu item.
    button->setText(action->text());
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}

void Link(QAction* menuItem, QAction* action) {
    menuItem->setText(action->text());
    QObject::connect(menuItem, &QAction::triggered, action, &QAction::trigger);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, kWindowFlags) {
    LoadStandInFonts();
    LoadKorvenaResources();
    CacheGroupBoxFrame();
    CreateInFont(WindowFont(), [this] { setupUi(this); });
    // Read after setupUi, which sets the title, and kept so that ShowChangedMark can build on it
    // and return to it.
    plainTitle_ = windowTitle();
    // Kept in its stored format the banner's pixmap reads the stored pixels in place; converted to the
    // screen's it would fill a buffer of its own, page by page, for the same picture on the screen.
    Image1->setPixmap(QPixmap::fromImage(KorvenaBanner(), Qt::NoFormatConversion));
    ShowOrderChoices();
    // Has to follow ShowOrderChoices, which writes the fill buttons' captions.
    WidenToFitCaptions(*this);
    TabStopOnCheckedOnly({RBFillWidth1, RBFillWidth2, RBFillWidth3});
    move(0, 0);
    LinkActions();
    CBUseShlegel->setFocus();
    // Connected only now, so that filling the selectors above does not run the change handlers on
    // a half-filled window.
    BindEvents();
    FormCreate();
}

int TForm1::GetFillWidth() const {
    const QRadioButton* const buttons[] = {RBFillWidth1, RBFillWidth2, RBFillWidth3};
    // A button and its thickness share an index, so the order of this array must match
    // kFillChoices; the static_assert in ShowOrderChoices checks only that the lengths agree.
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        if (buttons[i]->isChecked()) return kFillChoices[i];
    return 0;
}

void TForm1::FormCreate() {
    SaveDialog.setInitialDir(SaveStartFolder(QCoreApplication::applicationDirPath()));
}

void TForm1::ActCalculateExecute() {
    RunGuarded(this, [this] { Recalculate(); });
}

void TForm1::SEWidthChange() {
    RunGuarded(this, [this] { SizeFieldChange(*SEWidth); });
}

void TForm1::SEHeightChange() {
    RunGuarded(this, [this] { SizeFieldChange(*SEHeight); });
}

// The group unchecks the other fill buttons itself, before the checked one's click.
void TForm1::RBFillWidth1Click() {
    RunGuarded(this, [this] { UniformChange(); });
}

void TForm1::RBFillWidth2Click() {
    RunGuarded(this, [this] { UniformChange(); });
}

void TForm1::RBFillWidth3Click() {
    RunGuarded(this, [this] { UniformChange(); });
}

void TForm1::ActSaveExecute() {
    RunGuarded(this, [this] {
        // Without a path nothing is written. The text saved is what the box holds at this moment;
        // no new calculation is made.
        if (const auto path = SaveDialog.execute(this)) SaveResultsFile(*path, MResults->toPlainText());
    });
}

void TForm1::ActPrintExecute() {
    RunGuarded(this, [this] { PrintLines(MemoLines(*MResults)); });
}

void TForm1::Label6Click() {
    RunGuarded(this, [this] {
        // A top-level window's x() and y() give the corner of its outer frame, while the label's
        // position counts from the area inside it, hence the added title bar. With the window at
        // 0, 0 and a label 13 high at y = 4, the menu opens at y = 45.
        PopupMenu1->popup(QPoint(x() + Label6->x(), y() + Label6->y() + Label6->height() + kTitleBarHeight));
    });
}

void TForm1::Label6MouseEnter() {
    RunGuarded(this, [this] { SetLabel6Underline(true); });
}

void TForm1::Label6MouseLeave() {
    RunGuarded(this, [this] { SetLabel6Underline(false); });
}

void TForm1::Label7Click() {
    RunGuarded(this, [this] {
        QMessageBox about(QMessageBox::NoIcon, ApplicationTitle(), kAboutText, QMessageBox::Ok, this);
        about.exec();
    });
}

void TForm1::Exit1Click() {
    RunGuarded(this, [this] { close(); });
}

void TForm1::SketchAndCutting1Click() {
    RunGuarded(this, [this] {
        // The window has to be opened first, as window() may be null until then. The book is
        // handed over each time because AttachBookDocument could not pass it to a window that did
        // not exist yet.
        Pictures.open(*this);
        Pictures.window()->Cutting->setBook(bookDocument_);
    });
}

void TForm1::OrderBook1Click() {
    RunGuarded(this, [this] { Book.open(); });
}

void TForm1::NewOrder1Click() {
    RunGuarded(this, [this] {
        // A false answer from leaveOrder keeps the present order and its inputs untouched. With no
        // book document attached there is nothing to ask, and the default order comes at once.
        if (bookDocument_ && !bookDocument_->leaveOrder()) return;
        ShowInputs(DefaultOrderInputs());
    });
}

void TForm1::ShowChangedMark(const QString& number) {
    // Built from the plain title each time, so repeated calls replace the mark and do not pile it
    // up.
    setWindowTitle(number.isEmpty() ? plainTitle_ : QStringLiteral("%1 — заказ %2 изменён").arg(plainTitle_, number));
}

// The cutting tab takes the book's store and accepts its plans through the book's window while it is open.
void TForm1::AttachBookDocument(BookDocument* document) {
    bookDocument_ = document;
    if (Pictures.window()) Pictures.window()->Cutting->setBook(document);
}

void TForm1::PlanTogether(const std::vector<IdentifiedOrder>& orders, const MaterialCatalogue& materials) {
    Pictures.open(*this);
    Pictures.window()->Cutting->setBook(bookDocument_);
    // The book, the materials and the visible tab are all set before planTogether, so that the
    // planning starts with this call's catalogue. There is no RunGuarded here: an exception goes
    // on to the caller.
    Pictures.window()->Cutting->setMaterials(materials);
    Pictures.window()->Tabs->setCurrentWidget(Pictures.window()->Cutting);
    Pictures.window()->Cutting->planTogether(orders);
}

void TForm1::ShowBookOrder(const OrderIdentity& order) {
    Pictures.showBookOrder(order);
}

void TForm1::ShowPayments(const std::vector<PaymentReceived>& payments) {
    Pictures.showPayments(payments);
}

void TForm1::ShowAgreedQuote(const std::optional<Quote>& quote, const QDate& agreedOn, const TOrderInputs& inputs) {
    Pictures.showAgreedQuote({quote, agreedOn, inputs});
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; the inputs have not changed then, so the report stands.
    if (!event->spontaneous()) ActCalculateExecute();
}

void TForm1::LinkActions() {
    Link(Button1, ActSave);
    Link(Button2, ActPrint);
    Link(SaveResults1, ActSave);
    Link(Print1, ActPrint);
}

void TForm1::BindEvents() {
    // The hinge of these connections is that toggled, currentIndexChanged and the like also fire
    // when code sets a control, not only on the user's action. Code that fills several controls
    // therefore has to block them first. This box and the profile selector go straight to the
    // calculation, since they leave the design of the doors alone.
    connect(CBUseShlegel, &QCheckBox::toggled, this, &TForm1::ActCalculateExecute);
    connect(CBProfileType, &QComboBox::currentIndexChanged, this, &TForm1::ActCalculateExecute);
    // The number of doors has a handler of its own: DoorsChange writes the design back into the
    // fields afterwards, while the middle-frame selector and fill buttons go through
    // UniformChange, which does not.
    connect(CBDoorsAmount, &QComboBox::currentIndexChanged, this,
            [this] { RunGuarded(this, [this] { DoorsChange(); }); });
    connect(CBMiddleFrame, &QComboBox::currentIndexChanged, this,
            [this] { RunGuarded(this, [this] { UniformChange(); }); });
    connect(SEWidth, &TSpinEdit::changed, this, &TForm1::SEWidthChange);
    connect(SEHeight, &TSpinEdit::changed, this, &TForm1::SEHeightChange);
    // A radio button's click counts only when it checks the button.
    connect(RBFillWidth1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RBFillWidth1Click();
    });
    connect(RBFillWidth2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RBFillWidth2Click();
    });
    connect(RBFillWidth3, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RBFillWidth3Click();
    });
    connect(ActSave, &QAction::triggered, this, &TForm1::ActSaveExecute);
    connect(ActPrint, &QAction::triggered, this, &TForm1::ActPrintExecute);
    connect(Label6, &TClickLabel::clicked, this, &TForm1::Label6Click);
    connect(Label6, &TClickLabel::mouseEntered, this, &TForm1::Label6MouseEnter);
    connect(Label6, &TClickLabel::mouseLeft, this, &TForm1::Label6MouseLeave);
    connect(Label7, &TClickLabel::clicked, this, &TForm1::Label7Click);
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(SketchAndCutting1, &QAction::triggered, this, &TForm1::SketchAndCutting1Click);
    connect(OrderBook1, &QAction::triggered, this, &TForm1::OrderBook1Click);
    connect(NewOrder1, &QAction::triggered, this, &TForm1::NewOrder1Click);
    connect(&Materials, &CatalogueWatch::catalogueRead, this, &TForm1::CatalogueChange);
}

TOrderInputs TForm1::ReadInputs() const {
    TOrderInputs inputs;
    // The sizes and selectors go over as text, just as they stand, so an unfinished or empty size
    // is not caught here but left to whoever reads the inputs.
    inputs.ProfileText = ToCp1251WithQuestionMarks(CBProfileType->currentText());
    inputs.UseShlegel = CBUseShlegel->isChecked();
    inputs.WidthText = ToCp1251WithQuestionMarks(SEWidth->text());
    inputs.HeightText = ToCp1251WithQuestionMarks(SEHeight->text());
    inputs.DoorsText = ToCp1251WithQuestionMarks(CBDoorsAmount->currentText());
    inputs.MiddleFramesText = ToCp1251WithQuestionMarks(CBMiddleFrame->currentText());
    inputs.FillWidth = GetFillWidth();
    // Called last, when the controls' values are in place, so that what the design puts into the
    // inputs stands.
    Design.putTexts(inputs);
    return inputs;
}

// The book's window hears of every change, also of one the report refuses.
void TForm1::Recalculate() {
    // Fitting may change the doors' fixed heights, so it comes before everything else, and the
    // inputs are read afresh for the calculation below instead of reusing this copy. Fitting after
    // the calculation would report on doors that no longer fit the height.
    if (Design.fitToHeight(ReadInputs())) ShowDesignFields();
    if (bookDocument_) bookDocument_->inputsChanged();
    CalculatedOrder order;
    try {
        order = CalculateOrder(ReadInputs(), Design.editor().catalogue());
    } catch (const DesignError& refused) {
        // A size being typed passes through sizes the design's fixed heights do not fit: said here,
        // not in a box at every key.
        ReplaceMemoText(*MResults, QStringLiteral("Дизайн дверей не подходит к этим размерам: %1.\r\n")
                                       .arg(QString::fromStdString(refused.russian())));
        // Leaving here skips Pictures.follow, so the pictures window is not given an order that
        // was never calculated. Exceptions other than DesignError are not caught here and pass to
        // the RunGuarded around the caller.
        return;
    }
    ReplaceMemoText(*MResults, ReportForResultsBox(BuildReport(order)));
    Pictures.follow(order);
}

int TForm1::SelectedNumber(const QComboBox& selector) const {
    // toInt gives 0 for text that is no number, so the flag is needed to tell that from a selector
    // that really says 0; the first becomes -1, the second stays 0.
    bool number = false;
    const int value = selector.currentText().toInt(&number);
    return number ? value : -1;
}

void TForm1::DoorsChange() {
    // The design decides what the doors become, so the fields are brought into line with it before
    // the recalculation.
    Design.chooseDoors(SelectedNumber(*CBDoorsAmount), SelectedNumber(*CBMiddleFrame), GetFillWidth());
    ShowDesignFields();
    Recalculate();
}

void TForm1::UniformChange() {
    // Here the fields are the source: their three values go into the design as they are, and
    // nothing needs writing back.
    Design.chooseUniform(SelectedNumber(*CBDoorsAmount), SelectedNumber(*CBMiddleFrame), GetFillWidth());
    Recalculate();
}

void TForm1::DesignChange() {
    RunGuarded(this, [this] {
        ShowDesignFields();
        Recalculate();
    });
}

void TForm1::CatalogueChange(bool designChanged) {
    RunGuarded(this, [this, designChanged] {
        // The designer gets the new materials before the fields and the report are renewed. The
        // fields are rewritten only if reading the catalogue changed the design; the report always
        // is, as it is calculated with the catalogue.
        Pictures.showCatalogue();
        if (designChanged) ShowDesignFields();
        Recalculate();
    });
}

// The fields say the middle frames and fill of doors all alike; of doors that differ they keep what they said.
void TForm1::ShowDesignFields() {
    const std::optional<WindowDesign::Fields> fields = Design.fieldsOfDesign();
    if (!fields) return;
    // Unblocked, setting the selector or a button would run UniformChange, which would call
    // chooseUniform on the very design being shown and recalculate in the middle of the update.
    const QSignalBlocker noFramesChange(CBMiddleFrame), noFill1Change(RBFillWidth1), noFill2Change(RBFillWidth2),
        noFill3Change(RBFillWidth3);
    CBMiddleFrame->setCurrentText(QString::number(fields->middleFrames));
    // Qt ignores unchecking the checked button of an exclusive group, so the loop relies on
    // checking the right one. Going from 4 to 8 mm, the first call has no effect and the second
    // moves the choice.
    QRadioButton* const fillButtons[] = {RBFillWidth1, RBFillWidth2, RBFillWidth3};
    for (std::size_t i = 0; i < std::size(fillButtons); ++i)
        fillButtons[i]->setChecked(kFillChoices[i] == fields->fillWidth);
}

// A size field keeps at most four characters, with the caret after them.
void TForm1::SizeFieldChange(TSpinEdit& field) {
    if (field.text().size() > kSizeFieldLength) {
        // Setting the text would emit the field's change signal again and recalculate twice.
        // Typing 12345 leaves 1234, and the single recalculation below reads the shortened text.
        const QSignalBlocker noSecondChange(field);
        field.setText(field.text().left(kSizeFieldLength));
    }
    field.setCursorPosition(kSizeFieldLength);
    Recalculate();
}

// The selectors' items, the fill buttons' captions and the order the window opens with.
void TForm1::ShowOrderChoices() {
    // The items must be there before PutInputs: in a selector that cannot be edited,
    // setCurrentText picks only an item it already has.
    for (const std::string_view profile : kProfileChoices) CBProfileType->addItem(FromCp1251(profile));
    for (const std::string_view doors : kDoorChoices) CBDoorsAmount->addItem(FromCp1251(doors));
    for (const std::string_view frames : kMiddleFrameChoices) CBMiddleFrame->addItem(FromCp1251(frames));
    QRadioButton* const fillButtons[] = {RBFillWidth1, RBFillWidth2, RBFillWidth3};
    static_assert(std::size(fillButtons) == std::size(kFillChoices));

    for (std::size_t i = 0; i < std::size(fillButtons); ++i)
        fillButtons[i]->setText(QStringLiteral("%1 мм").arg(kFillChoices[i]));
    PutInputs(DefaultOrderInputs());
    // The controls and the design start from the same order; if one of these two calls changes,
    // the other must follow.
    Design.open(DefaultOrderInputs());
}

void TForm1::ShowInputs(const TOrderInputs& inputs) {
    {
        // One recalculation for the whole order, not one per control.
        const QSignalBlocker noProfileChange(CBProfileType), noShlegelChange(CBUseShlegel), noWidthChange(SEWidth),
            noHeightChange(SEHeight), noDoorsChange(CBDoorsAmount), noFramesChange(CBMiddleFrame),
            noFill1Change(RBFillWidth1), noFill2Change(RBFillWidth2), noFill3Change(RBFillWidth3);
        // Without the blockers, setting the number of doors here would start DoorsChange and alter
        // the design of the order being replaced. The design is opened after the controls are
        // filled, and its fields are shown last, so where the doors are alike the design has the
        // final word on frames and fill.
        PutInputs(inputs);
        Design.open(inputs);
        ShowDesignFields();
    }
    // Stands outside the block so that the signals work again before the recalculation, whatever
    // it sets off.
    ActCalculateExecute();
}

// Sets the controls only: it neither blocks signals nor opens the design. A caller must do both
// once BindEvents has run, as ShowInputs does.
void TForm1::PutInputs(const TOrderInputs& inputs) {
    CBProfileType->setCurrentText(FromCp1251(inputs.ProfileText));
    CBUseShlegel->setChecked(inputs.UseShlegel);
    SEWidth->setText(FromCp1251(inputs.WidthText));
    SEHeight->setText(FromCp1251(inputs.HeightText));
    CBDoorsAmount->setCurrentText(FromCp1251(inputs.DoorsText));
    CBMiddleFrame->setCurrentText(FromCp1251(inputs.MiddleFramesText));
    QRadioButton* const fillButtons[] = {RBFillWidth1, RBFillWidth2, RBFillWidth3};
    for (std::size_t i = 0; i < std::size(fillButtons); ++i)
        fillButtons[i]->setChecked(kFillChoices[i] == inputs.FillWidth);
}

void TForm1::SetLabel6Underline(bool on) {
    // The font is copied, changed and set again because font() gives a read-only reference; the
    // label's family and size are kept.
    QFont font = Label6->font();
    font.setUnderline(on);
    Label6->setFont(font);
}
