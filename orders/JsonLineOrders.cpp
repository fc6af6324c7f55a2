// Orders from JSON Lines: one JSON object per line.

#include "orders/JsonOrderLine.h"
#include "orders/OrderFileFormats.h"

#include <set>
#include <string_view>

namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

class JsonLineOrders : public OrderFileReader::Orders {
public:
    JsonLineOrders(ByteInput& input, bool utf8, const OrderFileContext& context)
        : input_(input), utf8_(utf8), notice_(context.notice), catalogue_(context.catalogue) {}

    bool Next(OrderRecord& record) override {
        do {
            if (!ReadLine()) return false;
        } while (!tooLong_ && IsBlank(line_));
        StartRecord(record, lineNumber_);
        if (tooLong_) return FailRecord(record, TooLongError());
        const std::optional<std::string> text = DecodedText(line_, utf8_);
        if (!text) return FailRecord(record, NotUtf8Error("line"));

        JsonOrderLine order = ParseJsonOrderLine(*text);
        if (!order.error.english.empty()) return FailRecord(record, order.error);
        NoteKeysNotUsed(order.keysNotUsed);
        record.customer = std::move(order.customer);
        FinishRecord(record, order.texts, catalogue_);
        return true;
    }

private:
    // False at the end of the file. A line longer than a record may be is given back the moment it
    // is, so that a line that never ends cannot hold the reader; its rest is skipped on the next call.
    bool ReadLine() {
        if (tooLong_) SkipRestOfLine();
        if (input_.Peek() == ByteInput::kEnd) return false;
        line_.clear();
        tooLong_ = false;
        lineNumber_ = nextLine_++;
        for (int byte = input_.Get(); byte != ByteInput::kEnd && byte != '\n'; byte = input_.Get()) {
            if (line_.size() == kLongestRecord) {
                tooLong_ = true;
                return true;
            }
            line_ += static_cast<char>(byte);
        }
        if (line_.ends_with('\r')) line_.pop_back();
        return true;
    }

    void SkipRestOfLine() {
        for (int byte = input_.Get(); byte != ByteInput::kEnd && byte != '\n'; byte = input_.Get()) {}
    }

    // Each key that names no field is told once, on the first line that has it. Only so many are
    // remembered, so that a file of ever new keys cannot use up memory or flood the messages.
    void NoteKeysNotUsed(const std::vector<std::string>& keys) {
        std::vector<std::string> firstSeen;
        bool more = false;
        for (const std::string& key : keys) {
            const std::string shown = Shortened(key);
            if (keysTold_.contains(shown)) continue;
            if (keysTold_.size() >= kMostNamesTold) {
                more = true;
                continue;
            }
            keysTold_.insert(shown);
            firstSeen.push_back(key);
        }
        if (!firstSeen.empty()) notice_(lineNumber_, NotUsedMessage("key", firstSeen));
        if (more && !toldOfMore_) notice_(lineNumber_, "more keys are not used; they are not listed");
        toldOfMore_ = toldOfMore_ || more;
    }

    ByteInput& input_;
    bool utf8_;
    const OrderFileNotice& notice_;
    const MaterialCatalogue& catalogue_;
    std::string line_;
    bool tooLong_ = false;
    std::int64_t lineNumber_ = 0;
    std::int64_t nextLine_ = 1;
    std::set<std::string> keysTold_;
    bool toldOfMore_ = false;
};

}  // namespace

std::unique_ptr<OrderFileReader::Orders> ReadJsonLineOrders(ByteInput& input, bool utf8,
                                                            const OrderFileContext& context) {
    return std::make_unique<JsonLineOrders>(input, utf8, context);
}
