/*
 * Appends an order to the caller's string as one JSON object, the fixed fields written by hand and
 * the optional ones added by reopening the finished object.
 */
#include "cli/common/OrderJson.h"

#include "calc/PriceList.h"
#include "orders/JsonDesign.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

void Member(std::string& out, std::string_view key, std::int64_t value) {
    // The comma comes first, so a member must already stand before this one; the profile does. The
    // longest 64-bit value takes 20 of the 24 characters.
    out += ",\"";
    out += key;
    out += "\":";
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

void AppendOrderObject(std::string& out, const TOrderParams& order) {
    out += order.ProfileText == kProfileH ? R"({"profile":"Н")" : R"({"profile":"С")";
    out += order.UseShlegel ? R"(,"schlegel":true)" : R"(,"schlegel":false)";
    Member(out, "width", order.OpeningWidth);
    Member(out, "height", order.OpeningHeight);
    Member(out, "doors", order.DoorsAmount);
    Member(out, "middle_frames", order.MiddleFrames);
    Member(out, "fill", order.FillWidth);
    out += '}';
}

void AppendOrderObject(std::string& out, const CalculatedOrder& order) {
    AppendOrderObject(out, order.params);
    if (!HasOwnDesign(order)) return;
    // Removes the closing brace so that more members can follow.
    out.pop_back();
    // Bytes of the colour that are not valid UTF-8 become replacement characters; by default dump
    // would throw.
    if (!order.design.colour.empty())
        out += ",\"colour\":" +
               nlohmann::json(order.design.colour).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!order.design.doors.empty()) out += ",\"design\":" + DesignJson(order.design.doors);
    out += '}';
}
