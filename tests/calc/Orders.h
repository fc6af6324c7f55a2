#pragma once
// Orders for the calculation tests, written the way a reader of the cut list thinks of them.

#include "calc/DoorSet.h"
#include "calc/Order.h"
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

// The order calculated from its parameters as they are, also from those no texts would give.
inline CalculatedOrder Calculated(const TOrderParams& order) {
    const TCalcResults results = CalculateDoorSet(order);
    const CutListFigures figures = FiguresOf(order, results);
    const TOrderInputs inputs{order.ProfileText,
                              order.UseShlegel,
                              order.WidthText,
                              order.HeightText,
                              std::to_string(order.DoorsAmount),
                              std::to_string(order.MiddleFrames),
                              order.FillWidth};
    return {inputs, order, results, figures, WarningsFor(results, figures)};
}

// The order the window starts with.
inline TOrderParams DefaultOrder() {
    return ReadOrder(DefaultOrderInputs());
}
