// libFuzzer target: StrToInt, the conversion every size text goes through.

#include "platform/ConvertError.h"
#include "platform/StrToInt.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = StrToInt(text);
        if (StrToInt(std::to_string(value)) != value) __builtin_trap();  // its own decimal text reads back
    } catch (const EConvertError& error) {
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        if (error.what() != message.substr(0, message.find('\0'))) __builtin_trap();  // what() ends at a NUL
    }
    return 0;
}
