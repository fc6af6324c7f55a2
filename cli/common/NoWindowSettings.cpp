// The command-line programs without Qt: no window, so no file chosen in its settings.

#include "cli/common/WindowSettings.h"

std::string WindowPriceListPath() {
    return {};
}

std::string WindowMaterialsPath() {
    return {};
}
