#pragma once
// Reading a workshop's materials catalogue: a CSV file with a header row naming the columns code,
// name, thickness, kind, sheet, trim, kerf, turn and swatch (or «код», «наименование», «толщина»,
// «вид», «лист», «кромка», «пропил», «поворот», «цвет»), read as every table is: ',' or ';', UTF-8
// or Windows-1251, a byte-order mark, quoted fields. Rows whose code begins with '#' are comments. A
// row of a default material's code redefines it, all but its thickness; its empty fields keep the
// default's values. A bad catalogue is refused as a whole, never partly used.

#include "calc/MaterialCatalogue.h"

#include <filesystem>
#include <istream>
#include <string>

inline constexpr const char* kMaterialsFileName = "materials.csv";

// Throws DesignError, "FILE:N: message" for a bad row and "FILE: message" for the whole file.
MaterialCatalogue ReadMaterialsCatalogue(std::istream& in, const std::string& fileName);

// The same from the file at `path` (UTF-8), named by its path.
MaterialCatalogue ReadMaterialsCatalogueFile(const std::string& path);

struct ChosenMaterials {
    MaterialCatalogue catalogue;
    std::string fileName;  // the file read, as messages name it; empty when there was none to read
    bool example = false;  // the example installed with the program
};

// The catalogue at `chosenPath`, or when that is empty the user's own
// ($XDG_CONFIG_HOME/korvena/materials.csv), else the example installed with the program in
// `programDir`; the default materials alone when there is neither. Throws DesignError.
ChosenMaterials ReadChosenMaterials(const std::string& chosenPath, const std::filesystem::path& programDir);
