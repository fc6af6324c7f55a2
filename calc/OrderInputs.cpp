/*
 * Turns the texts of the input controls into an order's numbers through StrToInt, keeping the
 * width and height texts beside their converted values because the report prints the texts.
 */
#include "calc/OrderInputs.h"

#include "platform/StrToInt.h"

namespace {

std::int32_t OpeningFromText(const std::string& text) {
    // Only a text with no characters is replaced; a single space still goes to StrToInt.
    return StrToInt(text.empty() ? "0" : text);
}

}  // namespace

TOrderParams ReadOrder(const TOrderInputs& inputs) {
    TOrderParams order;
    order.DoorsAmount = StrToInt(inputs.DoorsText);
    order.MiddleFrames = StrToInt(inputs.MiddleFramesText);
    order.FillWidth = inputs.FillWidth;
    order.HeightText = inputs.HeightText;
    order.OpeningHeight = OpeningFromText(inputs.HeightText);
    order.WidthText = inputs.WidthText;
    order.OpeningWidth = OpeningFromText(inputs.WidthText);
    order.UseShlegel = inputs.UseShlegel;
    order.ProfileText = inputs.ProfileText;
    return order;
}
