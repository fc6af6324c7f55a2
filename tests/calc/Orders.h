#pragma once
// Orders for the calculation tests, written the way a reader of the cut list thinks of them.

#include "calc/OrderChoices.h"
#include "calc/OrderParams.h"
#include "calc/PriceList.h"

#include <string>
#include <string_view>

inline TOrderParams MakeOrder(std::string_view profile, bool shlegel, int width, int height, int doors,
                              int middleFrames, int fill) {
    TOrderParams order;
    order.ProfileText = std::string(profile);
    order.UseShlegel = shlegel;
    order.WidthText = std::to_string(width);
    order.HeightText = std::to_string(height);
    order.OpeningWidth = width;
    order.OpeningHeight = height;
    order.DoorsAmount = doors;
    order.MiddleFrames = middleFrames;
    order.FillWidth = fill;
    return order;
}

// The order the window starts with.
inline TOrderParams DefaultOrder() {
    return ReadOrder(DefaultOrderInputs());
}
