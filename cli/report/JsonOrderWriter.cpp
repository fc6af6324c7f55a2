// JSON Lines answers: one object per order.

#include "cli/common/OrderJson.h"
#include "cli/report/OrderWriter.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace {

using nlohmann::json;

// Members are written straight into the line: the figures are plain numbers, and building a
// document for each of a million orders would cost more than calculating them.
void Key(std::string& out, std::string_view key) {
    // The last character tells whether a comma is due: right after an opening brace this is the
    // first member, otherwise another precedes it. So {"line":7 gets a comma before "id", while a
    // fresh { gets none. The buffer must not be empty here, and keys are copied unescaped, so they
    // must be plain text.
    if (out.back() != '{') out += ',';
    out += '"';
    out += key;
    out += "\":";
}

void Number(std::string& out, std::string_view key, std::int64_t value) {
    Key(out, key);
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion can't run
    // out of room. to_chars writes no terminating zero; the returned pointer marks the end.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// JSON requires escapes just for the quote, the backslash and control characters. The cast matters
// where char is signed: bytes of Cyrillic letters would be negative there, count as less than 0x20
// and send ordinary text down the slow path.
bool NeedsEscaping(std::string_view utf8) {
    for (const char c : utf8)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return true;
    return false;
}

void Text(std::string& out, std::string_view key, std::string_view utf8) {
    Key(out, key);
    if (NeedsEscaping(utf8)) {
        // The library's dump adds the surrounding quotes itself. With the replace handler, bytes
        // that aren't valid UTF-8 become replacement characters instead of throwing and ending the
        // run.
        out += json(std::string(utf8)).dump(-1, ' ', false, json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += utf8;
    out += '"';
}

void PiecesMember(std::string& out, std::string_view key, const CutPieces& pieces) {
    Key(out, key);
    out += '{';
    Number(out, "count", pieces.count);
    Number(out, "length", pieces.length);
    out += '}';
}

void OrderMember(std::string& out, const CalculatedOrder& order) {
    Key(out, "order");
    AppendOrderObject(out, order);
}

void PanelsMember(std::string& out, const DesignFigures& figures) {
    Key(out, "panels");
    out += '[';
    for (const DesignPanels& group : figures.panels) {
        // The same test as in Key, for an array: a finished panel ends in a closing brace, so the
        // opening bracket is last only before the first one.
        if (out.back() != '[') out += ',';
        out += '{';
        Text(out, "material", group.material);
        Text(out, "name", group.name);
        Number(out, "thickness", group.thickness);
        Number(out, "count", group.count);
        Number(out, "length", group.length);
        Number(out, "height", group.height);
        Key(out, "seal");
        out += group.seal ? "true" : "false";
        out += '}';
    }
    out += ']';
}

// The fills of a uniform order, as ever; the panels of an order with its own design, which a design
// unlike has in their place.
void CutListMember(std::string& out, const CalculatedOrder& order) {
    const CutListFigures& figures = order.figures;
    Key(out, "cut_list");
    out += '{';
    Number(out, "upper_guide", figures.upperGuide);
    Number(out, "lower_guide", figures.lowerGuide);
    PiecesMember(out, "verticals", figures.verticals);
    PiecesMember(out, "upper_frames", figures.upperFrames);
    if (figures.middleFrames) PiecesMember(out, "middle_frames", *figures.middleFrames);
    PiecesMember(out, "lower_frames", figures.lowerFrames);
    Number(out, "wheel_sets", figures.wheelSets);
    // This test and the one for panels are independent, so an order that meets both gets both
    // members. An order without design doors gets its fills here.
    if (order.design.doors.empty() || IsUniform(order.design)) {
        Key(out, "fills");
        out += '{';
        Number(out, "count", figures.fills.count);
        Number(out, "length", figures.fills.length);
        Number(out, "height", figures.fillHeight);
        out += '}';
    }
    if (HasOwnDesign(order)) PanelsMember(out, order.designFigures);
    // An absent length leaves its member out altogether; it isn't written as null or 0.
    if (figures.schlegelLength) Number(out, "schlegel_length", *figures.schlegelLength);
    if (figures.sealLength) Number(out, "seal_length", *figures.sealLength);
    out += '}';
}

void WarningsMember(std::string& out, const std::vector<OrderWarning>& warnings) {
    Key(out, "warnings");
    out += '[';
    for (const OrderWarning& warning : warnings) {
        if (out.back() != '[') out += ',';
        out += '{';
        Text(out, "code", warning.code);
        Text(out, "message", warning.message);
        out += '}';
    }
    out += ']';
}

// Leaves the object open for further members; the caller must close it and end the line. The brace
// it appends is also what lets the first Key look at the last character of an empty buffer.
void StartLine(std::string& out, const OrderRecord& record) {
    out += '{';
    Number(out, "line", record.line);
    Text(out, "id", record.id);
}

// Both kinds of answer start with line and id; a failure then has an error member where an order
// has its three parts. Text escapes control characters, so a line break inside a message can't
// split the object over two lines.
class JsonOrderWriter : public OrderWriter {
public:
    void WriteOrder(std::string& out, const OrderRecord& record) override {
        StartLine(out, record);
        OrderMember(out, *record.order);
        CutListMember(out, *record.order);
        WarningsMember(out, record.order->warnings);
        out += "}\n";
    }

    void WriteFailure(std::string& out, const OrderRecord& record) override {
        StartLine(out, record);
        Text(out, "error", record.error);
        out += "}\n";
    }
};

}  // namespace

std::unique_ptr<OrderWriter> MakeJsonWriter() {
    return std::make_unique<JsonOrderWriter>();
}
