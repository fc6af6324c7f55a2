#pragma once
// Reading a workshop's price list: a CSV file with a header row naming the columns code, name,
// unit and price (or «код», «наименование», «ед.», «цена»), and optionally colour («цвет»), read
// as the order files are read: ',' or ';', UTF-8 or Windows-1251, a byte-order mark, quoted fields.
// Rows whose code begins with '#' are comments. A code is an item's, a setting's or a material's
// of the catalogue the quotes are made for. A row with a colour prices its code for the orders of
// that profile colour, a row without one for all others. A row that fills the column per («на»)
// is hardware under a code of its own, taken `quantity` («кол-во», 1 when empty) times per door,
// set, panel, middle_frame or metre_guide. A bad list is refused as a whole, never partly used.

#include "calc/MaterialCatalogue.h"
#include "quote/WorkshopPrices.h"

#include <filesystem>
#include <istream>
#include <string>

// Throws QuoteError, "FILE:N: message" for a bad row and "FILE: message" for the whole file, a
// catalogue's material of an item's code included.
WorkshopPrices ReadWorkshopPrices(std::istream& in, const std::string& fileName,
                                  const MaterialCatalogue& catalogue = MaterialCatalogue());

// The same from the file at `path` (UTF-8), named by its path.
WorkshopPrices ReadWorkshopPricesFile(const std::string& path,
                                      const MaterialCatalogue& catalogue = MaterialCatalogue());

// The list at `chosenPath`, or when that is empty the user's own list, else the example installed
// with the program in `programDir`, marked as the example when it is that. Throws QuoteError.
WorkshopPrices ReadChosenWorkshopPrices(const std::string& chosenPath, const std::filesystem::path& programDir,
                                        const MaterialCatalogue& catalogue = MaterialCatalogue());
