#pragma once
// What a print command left behind: the printer error it raised, if any.

#include "platform/qt/PlatformErrors.h"

#include <QString>

#include <functional>

// The message of the EPrinter that `print` raised; empty when it raised none.
inline QString PrinterErrorOf(const std::function<void()>& print) {
    try {
        print();
    } catch (const EPrinter& error) {
        return error.message();
    }
    return {};
}
