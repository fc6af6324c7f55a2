#pragma once
// One rule for the orders of a file, whichever program answers them: every order, read or not, is
// handed on in its turn; each one that fails is told on standard error as FILE:N: message and the
// rest are still answered, and the program ends with kExitSomeFailed.

#include "orders/OrderFile.h"

#include <functional>
#include <optional>
#include <string>

// Answers one order of the file, or the failure to read it (`record.order` absent); returns why the
// order failed, in English for standard error, or nullopt when it was answered.
using OrderAnswer = std::function<std::optional<std::string>(const OrderRecord& record)>;

// The orders of a file answered one at a time, for a caller that takes them as it needs them (a
// PDF's pages). `Orders` reads them: GivenOrderFile, or a file read again.
template <typename Orders>
class EachOrder {
public:
    EachOrder(Orders& orders, OrderAnswer answer) : orders_(orders), answer_(std::move(answer)) {}

    // Answers the next order; false at the end of the file.
    bool AnswerNext() {
        if (!orders_.Next(record_)) return false;
        if (const std::optional<std::string> failure = answer_(record_)) {
            allAnswered_ = false;
            orders_.PrintFailure(record_, *failure);
        }
        return true;
    }

    bool allAnswered() const { return allAnswered_; }

private:
    Orders& orders_;
    OrderAnswer answer_;
    OrderRecord record_;
    bool allAnswered_ = true;
};

// Answers every order of the file, while `goOn`, asked before each, says so; false when some order failed.
template <typename Orders>
bool ForEachOrder(Orders& orders, OrderAnswer answer, const std::function<bool()>& goOn = {}) {
    EachOrder<Orders> each(orders, std::move(answer));
    while ((!goOn || goOn()) && each.AnswerNext()) {}
    return each.allAnswered();
}
