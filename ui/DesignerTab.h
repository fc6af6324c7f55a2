#pragma once
// The «Эскиз» tab: the sketch the designer works on and its panel beside it. Every change of the
// design goes to the main window, whose order the tab then shows again.

#include "ui/WindowDesign.h"

#include <QWidget>

#include <functional>

class DesignerSketch;
class DesignPanel;

class DesignerTab : public QWidget {
    Q_OBJECT

public:
    // Works on `design`, which outlives the tab; `designChanged` makes the main window's order of it.
    DesignerTab(WindowDesign& design, std::function<void()> designChanged, QWidget* parent = nullptr);

    // After the main window's order changed, by the designer or elsewhere.
    void refresh();
    // After the catalogue was read again: its materials, or why it cannot be used.
    void showCatalogue();

    DesignerSketch* Sketch = nullptr;
    DesignPanel* Panel = nullptr;

private:
    WindowDesign& design_;
};
