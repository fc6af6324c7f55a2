#pragma once
// The main window: the order's inputs, the results box and the commands on the results.

#include "calc/OrderInputs.h"
#include "output/SaveDialog.h"
#include "ui/PicturesCompanion.h"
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowOrderChoices();
    void LinkActions();
    void BindEvents();
    TOrderInputs ReadInputs() const;
    void Recalculate();
    void SizeFieldChange(TSpinEdit& field);
    void SetLabel6Underline(bool on);

    TSaveDialog SaveDialog;
    PicturesCompanion Pictures;  // follows every recalculation
};

// The one main window of the program, set at start-up.
extern TForm1* Form1;
