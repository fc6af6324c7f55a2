// Text answers: each order's report as the single-order report prints it, under its id.

#include "calc/Report.h"
#include "cli/report/OrderWriter.h"
#include "platform/Cp1251.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

class TextOrderWriter : public OrderWriter {
public:
    explicit TextOrderWriter(bool windows1251) : windows1251_(windows1251) {}

    void WriteOrder(std::string& out, const OrderRecord& record) override {
        WriteId(out, record);
        const std::string report = BuildReport(*record.order);
        out += windows1251_ ? report : cp1251::ToUtf8(report);
        for (const OrderWarning& warning : record.order->warnings) WriteLine(out, "Внимание: ", warning.russian);
        out += kLineEnd;
    }

    void WriteFailure(std::string& out, const OrderRecord& record) override {
        WriteId(out, record);
        WriteLine(out, "Ошибка: ", record.message);
        out += kLineEnd;
    }

private:
    void WriteId(std::string& out, const OrderRecord& record) { WriteLine(out, "Заказ: ", record.id); }

    // One line, whatever the text holds: its control characters (a quoted id's line break) become spaces.
    void WriteLine(std::string& out, std::string_view label, std::string_view utf8) {
        std::string line = std::string(label) + std::string(utf8);
        for (char& c : line)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        out += windows1251_ ? cp1251::FromUtf8Lossy(line) : line;
        out += kLineEnd;
    }

    bool windows1251_;
};

}  // namespace

std::unique_ptr<OrderWriter> MakeTextWriter(bool windows1251) {
    return std::make_unique<TextOrderWriter>(windows1251);
}
