#pragma once

#include <stdexcept>
#include <string>

// A text that does not convert to a number. The message is Windows-1251 text.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};
