#pragma once
// Keeping a spreadsheet from running a CSV text cell as a formula, and undoing it when the CSV is read back.
// A cell that begins with '=', '+', '-' or '@', after any apostrophes, gets one more apostrophe in front,
// unless it is a phone number ("+7 912 345-67-89": a '+', then only digits, spaces, brackets and
// hyphens, seven digits at least); reading takes one off the guarded cells, so every text comes back
// as it was written.

#include <string>
#include <string_view>

std::string WithFormulaGuard(std::string_view text);
std::string WithoutFormulaGuard(std::string text);
