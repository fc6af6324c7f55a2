#pragma once
// The workshop's settings as the window keeps them, for korvena-report: a build without Qt has no
// window, and so none (NoSketches.cpp).

#include <string>

// The price list chosen in the window's settings; empty when none is chosen.
std::string WindowPriceListPath();
// The materials file chosen in the window's settings; empty when none is chosen.
std::string WindowMaterialsPath();
