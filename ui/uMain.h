#pragma once
// The main window: the order's inputs, the results box and the commands on the results.

#include "calc/MaterialCatalogue.h"
#include "calc/OrderInputs.h"
#include "output/SaveDialog.h"
#include "ui/BookCompanion.h"
#include "ui/CatalogueWatch.h"
#include "ui/PicturesCompanion.h"
#include "ui/WindowDesign.h"
#include "ui_TForm1.h"

#include <QWidget>

class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The fill thickness the radio buttons select, in mm: 4, 8 or 10; 0 when none is checked.
    int GetFillWidth() const;

public slots:
    void FormCreate();
    // Recalculates the report from the inputs and replaces the whole text of MResults.
    void ActCalculateExecute();
    void SEWidthChange();
    void SEHeightChange();
    void RBFillWidth1Click();
    void RBFillWidth2Click();
    void RBFillWidth3Click();
    void ActSaveExecute();
    void ActPrintExecute();
    void Label6Click();
    void Label6MouseEnter();
    void Label6MouseLeave();
    void Label7Click();
    void Exit1Click();
    // Opens the companion window of pictures, or brings it to the front.
    void SketchAndCutting1Click();
    // Opens the order book's window, or brings it to the front.
    void OrderBook1Click();
    // Leaves the book's order the window holds, asking about its unsaved changes, and starts again
    // from the order the window opens with.
    void NewOrder1Click();

public:
    // The order as the inputs hold it now.
    TOrderInputs ReadInputs() const;
    // Puts an order into the inputs and recalculates once, as if it had been typed.
    void ShowInputs(const TOrderInputs& inputs);
    // Opens the pictures window with these orders planned together in its cutting tab, their panels cut from the
    // sheets of the catalogue their designs were calculated with. Throws EConvertError for an order whose inputs
    // cannot be read.
    void PlanTogether(const std::vector<IdentifiedOrder>& orders, const MaterialCatalogue& materials = {});
    // The book's order the inputs hold, for the customer's quote page; an empty number for none.
    void ShowBookOrder(const OrderIdentity& order);
    void ShowAgreedQuote(const std::optional<Quote>& quote, const QDate& agreedOn, const TOrderInputs& inputs);
    void ShowPayments(const std::vector<PaymentReceived>& payments);
    // The order book's window once opened; null before.
    QWidget* OrderBookWindow() const { return Book.window(); }
    // The book's window that keeps the order opened from the book; null for none.
    void AttachBookDocument(BookDocument* document);
    // The title says the order is a changed copy of the book's order `number`; plain for none.
    void ShowChangedMark(const QString& number);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowOrderChoices();
    void PutInputs(const TOrderInputs& inputs);
    void LinkActions();
    void BindEvents();
    void Recalculate();
    void SizeFieldChange(TSpinEdit& field);
    void SetLabel6Underline(bool on);
    // The doors selector, and the middle-frame selector and fill buttons, over the design.
    void DoorsChange();
    void UniformChange();
    // The designer changed the design: the fields say what they can of it, and the order follows.
    void DesignChange();
    // The catalogue was read again: the designer shows its materials, and the order follows.
    void CatalogueChange(bool designChanged);
    void ShowDesignFields();
    int SelectedNumber(const QComboBox& selector) const;

    TSaveDialog SaveDialog;
    WindowDesign Design;               // the order's doors, which the designer and the selectors change
    CatalogueWatch Materials{Design};  // the design's materials as the catalogue file has them now
    // follows every recalculation
    PicturesCompanion Pictures{Design, [this] { DesignChange(); }, [this] { Materials.reread(); }};
    QString plainTitle_;
    BookDocument* bookDocument_ = nullptr;  // before Book, which clears it as it goes
    BookCompanion Book{*this};
};
