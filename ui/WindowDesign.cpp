/*
 * Holds the design behind the main window's order and translates between it and the order's
 * inputs, whose texts are Windows-1251 while the design's are UTF-8. open() builds the design from
 * the design text or, failing that, from the door fields; putTexts() and fieldsOfDesign() go the
 * other way. The selectors start a design through openFields() while there are no doors, and
 * otherwise edit the one the editor holds. A catalogue read again is handed on to the editor as
 * well.
 */
#include "ui/WindowDesign.h"

#include "calc/DesignError.h"
#include "calc/DesignNotation.h"
#include "calc/DoorSet.h"
#include "calc/Material.h"
#include "drawing/QuoteSettings.h"
#include "orders/MaterialsCatalogue.h"
#include "platform/ConvertError.h"
#include "platform/Cp1251.h"
#include "tables/WorkshopFileLocation.h"

#include <QCoreApplication>
#include <QFile>

namespace {

std::filesystem::path ProgramDir() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

QString FileName(const std::filesystem::path& path) {
    return QFile::decodeName(path.string().c_str());
}

// The catalogue chosen in the settings: the designer, the cutting and the book keep to it.
MaterialCatalogue ReadCatalogue(QString& problem) {
    problem.clear();
    try {
        return ReadChosenMaterials(QFile::encodeName(LoadQuoteSettings().materialsPath).toStdString(), ProgramDir())
            .catalogue;
    } catch (const DesignError& error) {
        problem = QStringLiteral("Каталог материалов не читается: %1. Пока предлагаются материалы по умолчанию.")
                      .arg(QString::fromStdString(error.russian()));
        return {};
    }
}

// Gives an empty code when no default material has this thickness; the callers take that as a
// refusal to make the doors.
std::string FillCode(int fillWidth) {
    return std::string(DefaultMaterialOfThickness(std::to_string(fillWidth)).value_or(""));
}

bool IsDefaultMaterial(const std::string& code) {
    return code == kFill4 || code == kFill8 || code == kFill10;
}

}  // namespace

// The editor is made from the catalogue just read, so catalogue_ has to stay declared before
// editor_.
WindowDesign::WindowDesign() : catalogue_(ReadCatalogue(catalogueProblem_)), editor_({}, 0, catalogue_) {}

bool WindowDesign::readCatalogue() {
    catalogue_ = ReadCatalogue(catalogueProblem_);
    return editor_.changeCatalogue(catalogue_);
}

QStringList WindowDesign::catalogueFiles() const {
    if (const QString chosen = LoadQuoteSettings().materialsPath; !chosen.isEmpty()) return {chosen};
    QStringList files{FileName(UserWorkshopFilePath(kMaterialsFileName))};
    if (const auto example = ExampleWorkshopFilePath(ProgramDir(), kMaterialsFileName)) files << FileName(*example);
    return files;
}

void WindowDesign::putTexts(TOrderInputs& inputs) const {
    const DoorDesign& design = editor_.design();
    inputs.ColourText = cp1251::FromUtf8Lossy(design.colour);
    const bool fieldsSayIt = design.doors.empty() ||
                             (IsUniform(design) && IsDefaultMaterial(design.doors.front().sections.front().material));
    // The fields carry a thickness and no material code, so like doors of a workshop's own
    // material are still written out as text; otherwise reading the order back would give them a
    // default material.
    inputs.DesignText = fieldsSayIt ? std::string() : cp1251::FromUtf8Lossy(DesignDoorsText(design.doors));
}

std::optional<WindowDesign::Fields> WindowDesign::fieldsOfDesign() const {
    const DoorDesign& design = editor_.design();
    if (design.doors.empty() || !IsUniform(design)) return std::nullopt;
    const DesignDoor& door = design.doors.front();
    // A door has one section more than it has middle frames: three sections give 2.
    return Fields{int(door.sections.size()) - 1, editor_.catalogue().Named(door.sections.front().material).thickness};
}

void WindowDesign::open(const TOrderInputs& inputs) {
    DoorDesign design;
    design.colour = cp1251::ToUtf8(inputs.ColourText);
    if (!inputs.DesignText.empty()) {
        try {
            design.doors = ParseDesignDoors(cp1251::ToUtf8(inputs.DesignText), editor_.catalogue());
        } catch (const DesignError&) {
            // the doors of the fields, below
        }
    }
    if (design.doors.empty()) {
        // atoi gives 0 for text that does not start with a number, so an unreadable door count
        // fails the check below and the design opens without doors.
        const int doors = std::atoi(inputs.DoorsText.c_str());
        const int middleFrames = std::atoi(inputs.MiddleFramesText.c_str());
        const std::string fill = FillCode(inputs.FillWidth);
        if (doors > 0 && middleFrames >= 0 && middleFrames < int(kMostSections) && !fill.empty())
            design.doors = UniformDesign(doors, middleFrames, fill).doors;
    }
    editor_.open(std::move(design));
}

bool WindowDesign::openFields(int doors, int middleFrames, int fillWidth) {
    const std::string fill = FillCode(fillWidth);
    // Checked before the editor is touched, so a refusal leaves the present design alone. Middle
    // frames stay below kMostSections because n of them make n + 1 sections.
    if (doors < 1 || middleFrames < 0 || middleFrames >= int(kMostSections) || fill.empty()) return false;
    DoorDesign design = UniformDesign(doors, middleFrames, fill);
    // The selectors say nothing of the colour, so it is carried over from the design being
    // replaced.
    design.colour = editor_.design().colour;
    editor_.open(std::move(design));
    return true;
}

bool WindowDesign::chooseDoors(int doors, int middleFrames, int fillWidth) {
    if (editor_.design().doors.empty()) return openFields(doors, middleFrames, fillWidth);
    // A negative count becomes 0 first; cast directly to std::size_t it would wrap round to a huge
    // number.
    return editor_.setDoorCount(std::size_t(std::max(doors, 0)));
}

bool WindowDesign::chooseUniform(int doors, int middleFrames, int fillWidth) {
    if (editor_.design().doors.empty()) return openFields(doors, middleFrames, fillWidth);
    const std::string fill = FillCode(fillWidth);
    return !fill.empty() && editor_.setUniform(middleFrames, fill);
}

bool WindowDesign::fitToHeight(const TOrderInputs& inputs) {
    // A copy, so that the caller's inputs keep their design text.
    TOrderInputs fields = inputs;
    fields.DesignText.clear();  // the doors' height is the opening's, whatever the design
    std::int32_t doorHeight = 0;
    try {
        doorHeight = CalculateDoorSet(ReadOrder(fields)).DoorHeight;
    } catch (const EConvertError&) {
        return false;
    }
    return editor_.fitToDoorHeight(doorHeight);
}
