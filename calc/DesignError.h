#pragma once

#include <stdexcept>
#include <string>

// A door design or a materials catalogue that cannot be used: a text that is no design, a material the
// catalogue lacks, sections that do not fit their door, a bad catalogue row. what() is in English for
// standard error; russian() the same for the window and the paper. Both UTF-8.
class DesignError : public std::runtime_error {
public:
    DesignError(const std::string& english, std::string russian)
        : std::runtime_error(english), russian_(std::move(russian)) {}

    const std::string& russian() const { return russian_; }

private:
    std::string russian_;
};
