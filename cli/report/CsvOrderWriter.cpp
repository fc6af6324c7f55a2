// CSV answers: a header row, then one row per order with its fields and every figure.

#include "calc/PriceList.h"
#include "cli/report/OrderWriter.h"

#include <optional>

namespace {

constexpr std::string_view kHeader =
    "line,id,profile,schlegel,width,height,doors,middle_frames,fill,"
    "upper_guide,lower_guide,verticals_count,verticals_length,upper_frames_count,upper_frames_length,"
    "middle_frames_count,middle_frames_length,lower_frames_count,lower_frames_length,wheel_sets,"
    "fills_count,fills_length,fills_height,schlegel_length,seal_length,warnings,error\n";
constexpr int kFigureColumns = 16;  // upper_guide to seal_length

// Every field is followed by a separator but the row's last, which ends the line instead.
void Field(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
    } else {
        out += '"';
        for (const char c : text) out += c == '"' ? "\"\"" : std::string_view(&c, 1);
        out += '"';
    }
    out += ',';
}

void Field(std::string& out, std::int64_t value) {
    Field(out, std::to_string(value));
}

void Field(std::string& out, const std::optional<std::int64_t>& value) {
    if (value) Field(out, *value);
    else out += ',';
}

void PiecesFields(std::string& out, const std::optional<Pieces>& pieces) {
    Field(out, pieces ? std::optional(pieces->count) : std::nullopt);
    Field(out, pieces ? std::optional(pieces->length) : std::nullopt);
}

void EndRow(std::string& out) {
    out.back() = '\n';
}

class CsvOrderWriter : public OrderWriter {
public:
    void WriteStart(std::string& out) override { out += kHeader; }

    void WriteOrder(std::string& out, const AnsweredOrder& answer) override {
        const TOrderParams& order = *answer.record.order;
        const CutListFigures& figures = answer.figures;
        Field(out, answer.record.line);
        Field(out, answer.record.id);
        Field(out, order.ProfileText == kProfileH ? "Н" : "С");
        Field(out, order.UseShlegel ? 1 : 0);
        Field(out, order.OpeningWidth);
        Field(out, order.OpeningHeight);
        Field(out, order.DoorsAmount);
        Field(out, order.MiddleFrames);
        Field(out, order.FillWidth);
        Field(out, figures.upperGuide);
        Field(out, figures.lowerGuide);
        PiecesFields(out, figures.verticals);
        PiecesFields(out, figures.upperFrames);
        PiecesFields(out, figures.middleFrames);
        PiecesFields(out, figures.lowerFrames);
        Field(out, figures.wheelSets);
        PiecesFields(out, figures.fills);
        Field(out, figures.fillHeight);
        Field(out, figures.schlegelLength);
        Field(out, figures.sealLength);
        std::string warnings;
        for (const OrderWarning& warning : answer.warnings)
            warnings += (warnings.empty() ? "" : "; ") + warning.message;
        Field(out, warnings);
        Field(out, "");
        EndRow(out);
    }

    void WriteFailure(std::string& out, const OrderRecord& record) override {
        Field(out, record.line);
        Field(out, record.id);
        out.append(7 + kFigureColumns + 1, ',');  // the order's fields, the figures, the warnings
        Field(out, record.error);
        EndRow(out);
    }
};

}  // namespace

std::unique_ptr<OrderWriter> MakeCsvWriter() {
    return std::make_unique<CsvOrderWriter>();
}
