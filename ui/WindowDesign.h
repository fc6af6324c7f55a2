#pragma once
// The main window's door design: the designer's state the window's order is made of, the materials
// catalogue it is made from, and the colour and design texts it gives the order's inputs. The main
// window's doors, middle-frame and fill selectors act on it as well as the designer does.

#include "calc/OrderInputs.h"
#include "ui/designer/DesignEditor.h"

#include <QString>
#include <QStringList>

class WindowDesign {
public:
    // Reads the workshop's catalogue as the programs do; a bad one leaves the default materials and
    // its reason in catalogueProblem().
    WindowDesign();

    // The catalogue read again, after another file was chosen or the file changed: the designer's
    // materials become its own (DesignEditor's changeCatalogue). Returns whether the design changed.
    bool readCatalogue();
    // The files whose change may change the catalogue: the file chosen, or the user's own and the
    // example installed.
    QStringList catalogueFiles() const;

    DesignEditor& editor() { return editor_; }
    const DesignEditor& editor() const { return editor_; }
    const QString& catalogueProblem() const { return catalogueProblem_; }

    // The colour and design texts of the order: no design text while the doors are alike of a default
    // material, which the window's fields then say exactly (see fieldsOfDesign), so that such an order is
    // today's.
    void putTexts(TOrderInputs& inputs) const;

    // What the fields say of a design whose doors are alike: its middle frames and fill thickness;
    // nullopt for a design whose doors differ, which the fields cannot say.
    struct Fields {
        int middleFrames = 0;
        int fillWidth = 0;
    };
    std::optional<Fields> fieldsOfDesign() const;

    // Another order's inputs put into the window: its design, whose history starts afresh. A design text
    // that cannot be read leaves the doors of the fields.
    void open(const TOrderInputs& inputs);

    // The main window's selectors: the doors added like the last or the last ones dropped, and every door
    // made of `middleFrames` + 1 sections of the default material `fillWidth` mm thick. Return whether the
    // design changed.
    bool chooseDoors(int doors, int middleFrames, int fillWidth);
    bool chooseUniform(int doors, int middleFrames, int fillWidth);

    // The inputs' opening height as the doors' height the design is fitted to (DesignEditor's
    // fitToDoorHeight); false when the design stays as it was, also for inputs that cannot be read,
    // which the order's calculation then refuses.
    bool fitToHeight(const TOrderInputs& inputs);

private:
    bool openFields(int doors, int middleFrames, int fillWidth);

    QString catalogueProblem_;  // before the catalogue, whose reading sets it
    MaterialCatalogue catalogue_;
    DesignEditor editor_;
};
