#pragma once
// Reading a workshop's price list: a CSV file with a header row naming the columns code, name,
// unit and price (or «код», «наименование», «ед.», «цена»), read as the order files are read:
// ',' or ';', UTF-8 or Windows-1251, a byte-order mark, quoted fields. Rows whose code begins
// with '#' are comments. A bad list is refused as a whole, never partly used.

#include "quote/WorkshopPrices.h"

#include <filesystem>
#include <istream>
#include <string>

// Throws QuoteError, "FILE:N: message" for a bad row and "FILE: message" for the whole file.
WorkshopPrices ReadWorkshopPrices(std::istream& in, const std::string& fileName);

// The same from the file at `path` (UTF-8), named by its path.
WorkshopPrices ReadWorkshopPricesFile(const std::string& path);

// The list at `chosenPath`, or when that is empty the user's own list, else the example installed
// with the program in `programDir`, marked as the example when it is that. Throws QuoteError.
WorkshopPrices ReadChosenWorkshopPrices(const std::string& chosenPath, const std::filesystem::path& programDir);
