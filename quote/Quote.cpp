/*
 * Prices a calculated order and adds up its totals in whole kopecks. Each MakeQuote overload feeds
 * a QuoteBuilder in the order the lines are shown: guides and frames, fills, then fittings,
 * hardware and work. The builder looks up each price in the order's colour, rounds each line by
 * itself and remembers any length or quantity that is not positive; Finish refuses such an order,
 * or else applies markup, discount and minimum. Products are formed in WideAmount and narrowed
 * with a check when stored. The remaining functions read a finished line or quote for display.
 */
#include "quote/Quote.h"

#include "calc/DesignCalculation.h"
#include "calc/DoorDesign.h"
#include "calc/PriceList.h"
#include "quote/HardwareLines.h"
#include "quote/QuoteError.h"

#include <algorithm>
#include <limits>

namespace {

constexpr WideAmount kMillimetresPerMetre = 1000;
constexpr WideAmount kSquareMillimetresPerSquareMetre = 1'000'000;

// Throws instead of wrapping when a wide product does not fit the 64-bit field of a quote line.
std::int64_t CheckedQuantity(WideAmount quantity) {
    if (quantity > std::numeric_limits<std::int64_t>::max() || quantity < std::numeric_limits<std::int64_t>::min())
        throw QuoteError("the order's sizes are too large to be priced", "размеры заказа слишком велики для сметы");
    return std::int64_t(quantity);
}

PriceCode FillCode(std::int32_t thickness) {
    switch (thickness) {
    case 4: return PriceCode::Fill4;
    case 8: return PriceCode::Fill8;
    case 10: return PriceCode::Fill10;
    default: break;
    }
    throw QuoteError("the order has no fill thickness the price list knows (4, 8 or 10 mm)",
                     "у заказа нет толщины заполнения из прайс-листа (4, 8 или 10 мм)");
}

// Used once: Add the lines in display order, then call Finish, which moves the quote out. It keeps
// a reference to the prices, so they must outlive it.
class QuoteBuilder {
public:
    QuoteBuilder(const WorkshopPrices& prices, std::string colour) : prices_(prices), colour_(std::move(colour)) {}

    // The price is looked up whatever the quantity, so a missing price throws here, before Finish
    // can refuse the order for its lengths.
    void Add(PriceCode code, WideAmount quantity) {
        const PriceItem& item = prices_.item(InfoOf(code).code, colour_);
        Add(code, quantity, item, item.name);
    }

    // The fill of a material, by its own code; a default material is its thickness's fill.
    void AddFill(const DesignPanels& panels, WideAmount area) {
        const PriceCode code = FillCode(panels.thickness);
        // A default material matches only at its own thickness. A panel 4 mm thick whose material
        // is "fill_8" does not match fill_4 and is refused below as an item's code.
        if (panels.material == InfoOf(code).code) return Add(code, area);
        if (PriceCodeNamed(panels.material) || SettingCodeNamed(panels.material))
            throw QuoteError("the material '" + panels.material +
                                 "' has the code of an item of the price list and cannot be priced; "
                                 "give it another code in the materials catalogue",
                             "у материала «" + panels.material +
                                 "» код позиции прайс-листа, его не оценить: дайте ему другой код в каталоге "
                                 "материалов");
        // The thickness's fill code supplies the unit, the square metre, while the price comes
        // from the material's own row and the name from the panels.
        Add(code, area, prices_.item(panels.material, colour_), panels.name);
        // Marks the line Add has just appended, so nothing may be added in between. PricedCode
        // relies on this mark to show the material's code.
        quote_.lines.back().material = panels.material;
    }

    // These lines arrive with their sums worked out, so they take no waste here and their
    // quantities do not count towards nonPositive_.
    void AddHardware(const std::vector<PricedHardware>& lines) {
        for (const PricedHardware& line : lines)
            quote_.lines.push_back(
                {PriceCode::Hardware, line.name, line.quantity, line.price, line.sum, {}, line.code});
    }

    // A fill's length and height each, as their product may be positive when both are not.
    void RequirePositive(WideAmount length) {
        // A fill of -400 by -2000 mm would otherwise pass as an area of 800000 mm².
        if (length <= 0) nonPositive_ = true;
    }

    Quote Finish() {
        if (nonPositive_)
            throw QuoteError("the order makes no real door: its cut list has zero or negative lengths",
                             "заказ не даёт настоящей двери: в раскрое нулевые или отрицательные длины");
        WideAmount subtotal = 0;
        for (const QuoteLine& line : quote_.lines) subtotal += line.sum;
        // The markup is taken on the subtotal and the discount on the two together. With 100000
        // kopecks, 10 % and 5 %, the markup is 10000, the discount is 5 % of 110000, or 5500, and
        // the total 104500.
        const WideAmount markup = RoundHalfUp(subtotal * prices_.markupPercent, kHundredPercent);
        const WideAmount discount = RoundHalfUp((subtotal + markup) * prices_.discountPercent, kHundredPercent);
        quote_.subtotal = CheckedKopecks(subtotal);
        quote_.markup = CheckedKopecks(markup);
        quote_.discount = CheckedKopecks(discount);
        // The minimum is applied after the discount, so a discount cannot take the total below it.
        // The subtotal, markup and discount keep their own values, which is what MinimumApplied
        // compares with the total.
        quote_.total = std::max(CheckedKopecks(subtotal + markup - discount), prices_.minimumSet);
        quote_.wastePercent = prices_.wastePercent;
        quote_.markupPercent = prices_.markupPercent;
        quote_.discountPercent = prices_.discountPercent;
        quote_.minimumSet = prices_.minimumSet;
        return std::move(quote_);
    }

private:
    void Add(PriceCode code, WideAmount quantity, const PriceItem& item, const std::string& name) {
        const WideAmount price = item.price;
        WideAmount sum = 0;
        // Waste and unit are divided out in one step so that the sum is rounded once. For 1840 mm
        // at 50000 kopecks a metre and 5 % waste, 1840 × 50000 × 10500 / 10000000 gives 96600.
        // Profiles are tested before the unit, or they would be priced by the metre without waste.
        if (InfoOf(code).profile)
            sum = RoundHalfUp(quantity * price * (kHundredPercent + prices_.wastePercent),
                              kMillimetresPerMetre * kHundredPercent);
        else if (InfoOf(code).unit == PriceUnit::Metre) sum = RoundHalfUp(quantity * price, kMillimetresPerMetre);
        else if (InfoOf(code).unit == PriceUnit::SquareMetre)
            sum = RoundHalfUp(quantity * price, kSquareMillimetresPerSquareMetre);
        else sum = quantity * price;
        // Only noted here; the order is refused in Finish. A part the order lacks must therefore
        // be left out by the caller, not added with quantity 0.
        if (quantity <= 0) nonPositive_ = true;
        // The quantity is stored without the waste, which PricedQuantityText adds again for
        // display.
        quote_.lines.push_back({code, name, CheckedQuantity(quantity), item.price, CheckedKopecks(sum)});
    }

    const WorkshopPrices& prices_;
    std::string colour_;
    Quote quote_;
    bool nonPositive_ = false;
};

// The total length of equal pieces: 4 of 1200 mm give 4800. Widening the count first keeps the
// product from overflowing.
WideAmount Length(const CutPieces& pieces) {
    return WideAmount(pieces.count) * pieces.length;
}

// The guides, verticals and frames, as the cut list gives them but for the middle frames.
void AddFrames(QuoteBuilder& quote, const TOrderParams& order, const CutListFigures& figures,
               const std::optional<CutPieces>& middleFrames) {
    // The middle frames are passed in because their number comes from the cut list in one overload
    // and from the design in the other. When there are none, no line is made and no price for them
    // is needed.
    quote.Add(PriceCode::GuideUpper, figures.upperGuide);
    quote.Add(PriceCode::GuideLower, figures.lowerGuide);
    quote.Add(order.ProfileText == kProfileH ? PriceCode::VerticalH : PriceCode::VerticalC, Length(figures.verticals));
    quote.Add(PriceCode::FrameUpper, Length(figures.upperFrames));
    if (middleFrames) quote.Add(PriceCode::FrameMiddle, Length(*middleFrames));
    quote.Add(PriceCode::FrameLower, Length(figures.lowerFrames));
}

// The wheels, schlegel, seal, hardware and work, after the fills.
void AddFittings(QuoteBuilder& quote, const TOrderParams& order, const CutListFigures& figures,
                 const std::optional<std::int64_t>& sealLength, const std::vector<PricedHardware>& hardware) {
    quote.Add(PriceCode::WheelSet, figures.wheelSets);
    if (figures.schlegelLength) quote.Add(PriceCode::Schlegel, *figures.schlegelLength);
    if (sealLength) quote.Add(PriceCode::Seal, *sealLength);
    quote.AddHardware(hardware);
    quote.Add(PriceCode::WorkDoor, order.DoorsAmount);
}

// The panels' area of each material, in mm², the materials in the order their panels come.
std::vector<std::pair<const DesignPanels*, WideAmount>> AreasByMaterial(const std::vector<DesignPanels>& panels) {
    // The pointers lead into `panels`, which must outlive the result. The first group of a
    // material stands for all of them, giving the line its thickness and name; later groups add
    // only their area.
    std::vector<std::pair<const DesignPanels*, WideAmount>> areas;
    for (const DesignPanels& group : panels) {
        const WideAmount area = WideAmount(group.count) * group.length * group.height;
        const auto same = std::find_if(areas.begin(), areas.end(),
                                       [&](const auto& known) { return known.first->material == group.material; });
        if (same == areas.end()) areas.emplace_back(&group, area);
        else same->second += area;
    }
    return areas;
}

}  // namespace

// The view may point into the line's own strings, so it must not outlive the line.
std::string_view PricedCode(const QuoteLine& line) {
    if (line.code == PriceCode::Hardware) return line.hardware;
    return line.material.empty() ? InfoOf(line.code).code : std::string_view(line.material);
}

int QuantityDecimals(PriceUnit unit) {
    switch (unit) {
    case PriceUnit::Metre: return 3;
    case PriceUnit::SquareMetre: return 6;
    case PriceUnit::Piece: break;
    }
    return 0;
}

std::string PricedQuantityText(const QuoteLine& line, std::int64_t wastePercent, char point) {
    const int decimals = QuantityDecimals(InfoOf(line.code).unit);
    // Without waste the quantity is exact as stored and needs no extra decimals.
    if (!InfoOf(line.code).profile || wastePercent == 0) return DecimalText(line.quantity, decimals, point);
    // Hundredths of a percent: the length with the waste is exact in four more decimals.
    const WideAmount priced = WideAmount(line.quantity) * (kHundredPercent + wastePercent);
    // 1840 mm with 5 % is 1840 × 10500 = 19320000, which at 3 + 4 decimals reads 1.932 metres.
    return DecimalText(CheckedQuantity(priced), decimals + 4, point);
}

bool MinimumApplied(const Quote& quote) {
    // A minimum equal to the computed total does not count as applied, since it changed nothing.
    return quote.total > quote.subtotal + quote.markup - quote.discount;
}

Quote MakeQuote(const WorkshopPrices& prices, const CalculatedOrder& order) {
    // Doors no design can have (the book keeps what it was given) are quoted by their fields alone.
    if (order.design.doors.empty()) return MakeQuote(prices, order.params, order.figures);
    return MakeQuote(prices, order.params, order.figures, order.design, order.designFigures);
}

Quote MakeQuote(const WorkshopPrices& prices, const TOrderParams& order, const CutListFigures& figures) {
    // An order without a design has no colour, so only prices given without one are used.
    QuoteBuilder quote(prices, {});
    AddFrames(quote, order, figures, figures.middleFrames);
    quote.Add(FillCode(order.FillWidth), Length(figures.fills) * figures.fillHeight);
    quote.RequirePositive(figures.fills.length);
    quote.RequirePositive(figures.fillHeight);
    AddFittings(quote, order, figures, figures.sealLength, HardwareLines(prices, HardwareCountsOf(order, figures), {}));
    return quote.Finish();
}

Quote MakeQuote(const WorkshopPrices& prices, const TOrderParams& order, const CutListFigures& figures,
                const DoorDesign& design, const DesignFigures& designFigures) {
    QuoteBuilder quote(prices, design.colour);
    std::optional<CutPieces> middleFrames;
    // The design gives only the number of middle frames; their length is that of the upper frames.
    if (designFigures.middleFrames > 0)
        middleFrames = CutPieces{designFigures.middleFrames, figures.upperFrames.length};
    AddFrames(quote, order, figures, middleFrames);
    for (const auto& [panels, area] : AreasByMaterial(designFigures.panels)) quote.AddFill(*panels, area);
    // Each group is checked before its area is lost in a material's sum, where a negative area
    // could be hidden by a larger positive one.
    for (const DesignPanels& panels : designFigures.panels) {
        quote.RequirePositive(panels.length);
        quote.RequirePositive(panels.height);
    }
    AddFittings(quote, order, figures, designFigures.sealLength,
                HardwareLines(prices, HardwareCountsOf(order, figures, designFigures), design.colour));
    return quote.Finish();
}
