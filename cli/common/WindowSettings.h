#pragma once
// The workshop's files as the window's settings choose them, for the command-line programs: a build
// without Qt has no window, and so none (NoWindowSettings.cpp).

#include <string>

// The price list chosen in the window's settings; empty when none is chosen.
std::string WindowPriceListPath();
// The materials file chosen in the window's settings; empty when none is chosen.
std::string WindowMaterialsPath();
