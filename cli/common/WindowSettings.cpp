/*
 * Forwards both questions unchanged to the functions of drawing/QuoteSettings.h.
 */
#include "cli/common/WindowSettings.h"

#include "drawing/QuoteSettings.h"

std::string WindowPriceListPath() {
    return SettingsPriceListPath();
}

std::string WindowMaterialsPath() {
    return SettingsMaterialsPath();
}
