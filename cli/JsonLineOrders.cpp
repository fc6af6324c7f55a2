// Orders from JSON Lines: one JSON object per line.

#include "cli/OrderFileFormats.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace {

using nlohmann::json;

// An order needs no nesting at all; deeper lines are refused before they take much memory.
constexpr int kDeepestNesting = 32;

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// The message of a JSON library error without its "[json.exception...] " tag, kept short.
std::string JsonMessage(const json::exception& error) {
    std::string_view message = error.what();
    if (const auto tagEnd = message.find("] "); message.starts_with("[") && tagEnd != std::string_view::npos)
        message.remove_prefix(tagEnd + 2);
    return "not valid JSON: " + Shortened(message, 200);
}

// A field's value as the text the window would be given; nullopt for null, as if the key were absent.
std::optional<std::string> FieldText(const json& value, OrderField field, std::string& error) {
    switch (value.type()) {
    case json::value_t::null: return std::nullopt;
    case json::value_t::string: return value.get<std::string>();
    case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return value.dump();
    default:
        error = FieldTitle(field) + " must be a text, a number or true/false, not " + value.type_name();
        return std::nullopt;
    }
}

class JsonLineOrders : public OrderFileReader::Orders {
public:
    JsonLineOrders(ByteInput& input, bool utf8) : input_(input), utf8_(utf8) {}

    bool Next(OrderRecord& record) override {
        do {
            if (!ReadLine()) return false;
        } while (!tooLong_ && IsBlank(line_));
        StartRecord(record, lineNumber_);
        if (tooLong_) return FailRecord(record, TooLongMessage());
        const std::optional<std::string> text = DecodedText(line_, utf8_);
        if (!text) return FailRecord(record, "the line is not valid UTF-8");

        std::string error;
        const json object = Parse(*text, error);
        if (!error.empty()) return FailRecord(record, error);
        if (!object.is_object()) return FailRecord(record, "the line is not a JSON object");

        OrderFieldTexts texts;
        for (const auto& [key, value] : object.items())
            if (const std::optional<OrderField> field = FieldNamed(key)) {
                texts[std::size_t(*field)] = FieldText(value, *field, error);
                if (!error.empty()) return FailRecord(record, error);
            }
        FinishRecord(record, texts);
        return true;
    }

private:
    // False at the end of the file. A line longer than a record may be is skipped to its end.
    bool ReadLine() {
        if (input_.Peek() == ByteInput::kEnd) return false;
        line_.clear();
        tooLong_ = false;
        lineNumber_ = nextLine_++;
        for (int byte = input_.Get(); byte != ByteInput::kEnd && byte != '\n'; byte = input_.Get()) {
            if (line_.size() < kLongestRecord) line_ += static_cast<char>(byte);
            else tooLong_ = true;
        }
        if (line_.ends_with('\r')) line_.pop_back();
        return true;
    }

    // The parsed line; a key given twice (in any case or language) is an error, not the last one winning.
    static json Parse(const std::string& text, std::string& error) {
        struct TooDeep {};
        std::array<bool, kOrderFieldCount> given{};
        const json::parser_callback_t noteKeys = [&](int depth, json::parse_event_t event, json& parsed) {
            const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
            if (opens && depth > kDeepestNesting) throw TooDeep{};
            if (event != json::parse_event_t::key || depth != 1 || !error.empty()) return true;
            if (const std::optional<OrderField> field = FieldNamed(parsed.get_ref<const std::string&>())) {
                if (given[std::size_t(*field)]) error = "the " + FieldTitle(*field) + " is given twice";
                given[std::size_t(*field)] = true;
            }
            return true;
        };
        try {
            return json::parse(text, noteKeys);
        } catch (const json::exception& parseError) {
            error = JsonMessage(parseError);
        } catch (const TooDeep&) {
            error = "the line nests arrays or objects deeper than " + std::to_string(kDeepestNesting) + " levels";
        }
        return nullptr;
    }

    ByteInput& input_;
    bool utf8_;
    std::string line_;
    bool tooLong_ = false;
    std::int64_t lineNumber_ = 0;
    std::int64_t nextLine_ = 1;
};

}  // namespace

std::unique_ptr<OrderFileReader::Orders> ReadJsonLineOrders(ByteInput& input, bool utf8) {
    return std::make_unique<JsonLineOrders>(input, utf8);
}
