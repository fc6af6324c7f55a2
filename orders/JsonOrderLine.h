#pragma once
// One line of a JSON Lines order file read as an order's fields.

#include "orders/CustomerFields.h"
#include "orders/OrderFields.h"

#include <string>
#include <vector>

struct JsonOrderLine {
    OrderFieldTexts texts;                 // numbers as the line writes them, so they are quoted back as given
    CustomerFieldTexts customer;           // the order book's fields the line gives
    std::vector<std::string> keysNotUsed;  // keys of the object that name no field, in the line's order
    OrderError error;                      // UTF-8; set when the line gives no order's fields
};

// Parses a line of UTF-8 text that should hold one JSON object.
JsonOrderLine ParseJsonOrderLine(const std::string& text);
