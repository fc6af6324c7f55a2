// CSV answers: a header row, then one row per order with its fields and every figure.

#include "calc/DesignNotation.h"
#include "calc/PriceList.h"
#include "cli/report/CsvFields.h"
#include "cli/report/OrderWriter.h"
#include "orders/FormulaGuard.h"

#include <optional>
#include <vector>

namespace {

// The 27 names stand in the order WriteOrder emits its fields: line and id, seven fields of the
// order, sixteen figures, warnings and error. A column added here needs its field at the same
// place in WriteOrder and one more blank in WriteFailure.
constexpr std::string_view kColumns[] = {"line",
                                         "id",
                                         "profile",
                                         "schlegel",
                                         "width",
                                         "height",
                                         "doors",
                                         "middle_frames",
                                         "fill",
                                         "upper_guide",
                                         "lower_guide",
                                         "verticals_count",
                                         "verticals_length",
                                         "upper_frames_count",
                                         "upper_frames_length",
                                         "middle_frames_count",
                                         "middle_frames_length",
                                         "lower_frames_count",
                                         "lower_frames_length",
                                         "wheel_sets",
                                         "fills_count",
                                         "fills_length",
                                         "fills_height",
                                         "schlegel_length",
                                         "seal_length",
                                         "warnings",
                                         "error"};
// After every column of the answers of orders without designs, so that each keeps its place.
constexpr std::string_view kDesignColumns[] = {"colour", "design", "panels"};
// Two guides, four kinds of frame pieces at two columns each, the wheel sets, two columns of
// fills, their height and two lengths: 2 + 8 + 1 + 2 + 1 + 2 = 16. WriteFailure relies on this
// count to reach the error column.
constexpr int kFigureColumns = 16;  // upper_guide to seal_length

// Keeps nothing from one row to the next; the separator and the choice of design columns are fixed
// at construction, so the header and all rows have the same width, 27 fields or 30 with designs.
class CsvOrderWriter : public OrderWriter {
public:
    CsvOrderWriter(bool spreadsheet, bool designs) : csv_(spreadsheet), designs_(designs) {}

    void WriteStart(std::string& out) override {
        std::vector<std::string_view> columns(std::begin(kColumns), std::end(kColumns));
        if (designs_) columns.insert(columns.end(), std::begin(kDesignColumns), std::end(kDesignColumns));
        csv_.Header(out, columns);
    }

    // Needs record.order to be set, which AnswerOrders checks before it calls this; a record
    // without an order goes to WriteFailure.
    void WriteOrder(std::string& out, const OrderRecord& record) override {
        const TOrderParams& order = record.order->params;
        const CutListFigures& figures = record.order->figures;
        Field(out, record.line);
        TextField(out, record.id);
        // Any profile other than kProfileH gets the second letter.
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
        for (const OrderWarning& warning : record.order->warnings)
            warnings += (warnings.empty() ? "" : "; ") + warning.message;
        TextField(out, warnings);
        // The error column stays blank here but must still be written, or the design columns after
        // it would move one place left.
        Field(out, "");
        if (designs_) DesignFields(out, *record.order);
        EndRow(out);
    }

    void WriteFailure(std::string& out, const OrderRecord& record) override {
        Field(out, record.line);
        TextField(out, record.id);
        // 7 + 16 + 1 = 24 blanks, which after line and id put the error in the 27th column, under
        // its heading.
        csv_.Empty(out, 7 + kFigureColumns + 1);  // the order's fields, the figures, the warnings
        TextField(out, record.error);
        // Three more separators fill the design columns; EndRow then turns the last of them into
        // the line end.
        if (designs_) csv_.Empty(out, int(std::size(kDesignColumns)));
        EndRow(out);
    }

private:
    // The colour, the design's text where the order has its own, and every group of panels.
    void DesignFields(std::string& out, const CalculatedOrder& order) const {
        TextField(out, order.design.colour);
        // An order without its own design gets a blank here, while its colour and panels are still
        // written.
        TextField(out, HasOwnDesign(order) ? DesignDoorsText(order.design.doors) : std::string());
        std::string panels;
        // Groups are joined into one field, so two panels of 800 by 2400 in a material called
        // glass give "glass 2 x 800 x 2400", with "; " before the next group.
        for (const DesignPanels& group : order.designFigures.panels)
            panels += (panels.empty() ? "" : "; ") + group.material + " " + std::to_string(group.count) + " x " +
                      std::to_string(group.length) + " x " + std::to_string(group.height);
        TextField(out, panels);
    }

    void Field(std::string& out, std::string_view text) const { csv_.Field(out, text); }

    // A text the file's reader gave or wrote, which a spreadsheet must not take for a formula.
    void TextField(std::string& out, std::string_view text) const { Field(out, WithFormulaGuard(text)); }

    void Field(std::string& out, std::int64_t value) const { Field(out, std::to_string(value)); }

    // A figure that is absent leaves a blank field, not a zero, so a reader can tell the two apart
    // and later columns keep their places.
    void Field(std::string& out, const std::optional<std::int64_t>& value) const {
        if (value) Field(out, *value);
        else csv_.Empty(out);
    }

    // Takes two columns even when there are no pieces: both values are then empty and each leaves
    // its own blank.
    void PiecesFields(std::string& out, const std::optional<CutPieces>& pieces) const {
        Field(out, pieces ? std::optional(pieces->count) : std::nullopt);
        Field(out, pieces ? std::optional(pieces->length) : std::nullopt);
    }

    // Overwrites the last character of the buffer, so at least one field of the row must have been
    // written just before.
    static void EndRow(std::string& out) { CsvFields::EndRow(out); }

    CsvFields csv_;
    bool designs_;
};

}  // namespace

std::unique_ptr<OrderWriter> MakeCsvWriter(bool spreadsheet, bool designs) {
    return std::make_unique<CsvOrderWriter>(spreadsheet, designs);
}
