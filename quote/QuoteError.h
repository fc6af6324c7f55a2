#pragma once

#include <stdexcept>
#include <string>

// A quote that cannot be made: a price list refused, a price missing, an order that makes no real
// door. what() is in English for standard error; russian() the same for the window and the paper.
class QuoteError : public std::runtime_error {
public:
    QuoteError(const std::string& english, std::string russian)
        : std::runtime_error(english), russian_(std::move(russian)) {}

    const std::string& russian() const { return russian_; }

private:
    std::string russian_;
};
