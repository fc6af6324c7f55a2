// libFuzzer target: the order file reader, CSV and JSON Lines, with every input encoding.
// The first byte picks the format and the encoding; the rest is the file.

#include "orders/OrderFile.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const OrderFileFormat format = data[0] & 1 ? OrderFileFormat::JsonLines : OrderFileFormat::Csv;
    const InputEncoding encodings[] = {InputEncoding::Detect, InputEncoding::Utf8, InputEncoding::Windows1251};
    const InputEncoding encoding = encodings[(data[0] >> 1) % 3];
    std::istringstream file(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        const OrderFileNotice notice = [](std::int64_t line, const std::string&) {
            if (line <= 0) __builtin_trap();
        };
        OrderFileReader reader(file, format, encoding, notice);
        OrderRecord record;
        std::int64_t lastLine = 0;
        while (reader.Next(record)) {
            if (record.line <= lastLine) __builtin_trap();                            // orders come in file order
            if (record.order.has_value() == !record.error.empty()) __builtin_trap();  // an order or a reason
            if (record.error.empty() != record.message.empty()) __builtin_trap();     // the reason in both languages
            lastLine = record.line;
        }
    } catch (const OrderFileError&) {}
    return 0;
}
