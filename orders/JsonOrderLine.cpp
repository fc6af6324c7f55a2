#include "orders/JsonOrderLine.h"

#include "orders/JsonDesign.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using nlohmann::json;

// An order needs no nesting at all; deeper lines are refused before they take much memory.
constexpr int kDeepestNesting = 32;

// The message of a JSON library error without its "[json.exception...] " tag, kept short.
// The library's words stay English in the Russian message too: they are its own.
OrderError JsonError(const json::exception& error) {
    std::string_view message = error.what();
    if (const auto tagEnd = message.find("] "); message.starts_with("[") && tagEnd != std::string_view::npos)
        message.remove_prefix(tagEnd + 2);
    const std::string detail = Shortened(message, 200);
    return {"not valid JSON: " + detail, "строка не является правильным JSON: " + detail};
}

// Reads the line's events as they come rather than building the whole value: the texts of its
// numbers are still at hand then, and nothing is kept of what no field needs.
class OrderLineReader : public json::json_sax_t {
public:
    explicit OrderLineReader(JsonOrderLine& line) : line_(line) {}

    // The error for the whole line: one in the JSON itself first, then its shape, then its fields.
    OrderError Error() const {
        if (!syntaxError_.english.empty()) return syntaxError_;
        if (!isObject_) return {"the line is not a JSON object", "строка не является объектом JSON"};
        return fieldError_;
    }

    bool null() override { return Value(std::nullopt); }
    bool boolean(bool value) override { return Value(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Value(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override { return Value(text); }
    bool string(string_t& value) override { return Value(std::move(value)); }
    bool binary(binary_t&) override { return Value(std::nullopt); }  // JSON text holds none

    bool start_object(std::size_t) override {
        if (depth_ == 0) isObject_ = true;
        return Open("object", json::object());
    }
    bool start_array(std::size_t) override { return Open("array", json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& key) override {
        if (!building_.empty()) {
            buildingKey_ = std::move(key);
            return true;
        }
        if (depth_ != 1 || !isObject_) return true;
        field_ = FieldNamed(key);
        customerField_ = field_ ? std::nullopt : CustomerFieldNamed(key);
        if (customerField_) return true;
        if (!field_) {
            line_.keysNotUsed.push_back(std::move(key));
            return true;
        }
        bool& given = given_[std::size_t(*field_)];
        if (given)
            FieldError({"the " + FieldTitle(*field_) + " is given twice",
                        "поле " + RussianFieldTitle(*field_) + " задано дважды"});
        given = true;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const json::exception& error) override {
        syntaxError_ = JsonError(error);
        return false;
    }

private:
    // A scalar; kept when it is a field's value. Inside a design's array it is kept as its text, as
    // the design's notation takes it.
    bool Value(std::optional<std::string> text) {
        if (!building_.empty()) {
            Put(text ? json(std::move(*text)) : json(nullptr));
            return true;
        }
        if (depth_ == 1 && field_) line_.texts[std::size_t(*field_)] = std::move(text);
        if (depth_ == 1 && customerField_) line_.customer[std::size_t(*customerField_)] = std::move(text);
        return true;
    }

    bool Open(std::string_view kind, json value) {
        if (depth_ > kDeepestNesting) {
            const std::string levels = std::to_string(kDeepestNesting);
            syntaxError_ = {"the line nests arrays or objects deeper than " + levels + " levels",
                            "в строке массивы или объекты вложены глубже " + levels + " уровней"};
            return false;
        }
        if (!building_.empty() || (depth_ == 1 && field_ == OrderField::Design && kind == "array")) {
            building_.push_back({std::move(value), buildingKey_});
            ++depth_;
            return true;
        }
        if (depth_ == 1 && field_)
            FieldError({FieldTitle(*field_) + " must be a text, a number or true/false, not " + std::string(kind),
                        "поле " + RussianFieldTitle(*field_) + " должно быть текстом, числом или true/false, а не " +
                            (kind == "object" ? "объектом" : "массивом")});
        ++depth_;
        return true;
    }

    bool Close() {
        --depth_;
        if (building_.empty()) return true;
        Building done = std::move(building_.back());
        building_.pop_back();
        if (building_.empty()) return DesignBuilt(done.value);
        buildingKey_ = std::move(done.key);
        Put(std::move(done.value));
        return true;
    }

    void Put(json value) {
        json& into = building_.back().value;
        if (into.is_array()) into.push_back(std::move(value));
        else into[buildingKey_] = std::move(value);
    }

    bool DesignBuilt(const json& doors) {
        OrderError error;
        std::optional<std::string> text = DesignTextOfJson(doors, error);
        if (!text)
            FieldError({FieldTitle(OrderField::Design) + ": " + error.english,
                        "поле " + RussianFieldTitle(OrderField::Design) + ": " + error.russian});
        line_.texts[std::size_t(OrderField::Design)] = std::move(text);
        return true;
    }

    void FieldError(OrderError error) {
        if (fieldError_.english.empty()) fieldError_ = std::move(error);
    }

    JsonOrderLine& line_;
    int depth_ = 0;  // arrays and objects open
    bool isObject_ = false;
    std::optional<OrderField> field_;             // the field the last key of the line's object names
    std::optional<CustomerField> customerField_;  // or the order book's field it names
    std::array<bool, kOrderFieldCount> given_{};
    // A design's array as it is read: the values open, innermost last, each with the key it is under.
    struct Building {
        json value;
        std::string key;
    };
    std::vector<Building> building_;
    std::string buildingKey_;
    OrderError syntaxError_;
    OrderError fieldError_;
};

}  // namespace

JsonOrderLine ParseJsonOrderLine(const std::string& text) {
    JsonOrderLine line;
    OrderLineReader reader(line);
    json::sax_parse(text, &reader);
    line.error = reader.Error();
    return line;
}
