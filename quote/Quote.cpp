#include "quote/Quote.h"

#include "calc/PriceList.h"
#include "quote/QuoteError.h"

#include <algorithm>
#include <limits>

namespace {

constexpr WideAmount kMillimetresPerMetre = 1000;
constexpr WideAmount kSquareMillimetresPerSquareMetre = 1'000'000;

std::int64_t CheckedQuantity(WideAmount quantity) {
    if (quantity > std::numeric_limits<std::int64_t>::max() || quantity < std::numeric_limits<std::int64_t>::min())
        throw QuoteError("the order's sizes are too large to be priced", "размеры заказа слишком велики для сметы");
    return std::int64_t(quantity);
}

class QuoteBuilder {
public:
    explicit QuoteBuilder(const WorkshopPrices& prices) : prices_(prices) {}

    void Add(PriceCode code, WideAmount quantity) {
        const PriceItem& item = prices_.item(code);
        const WideAmount price = item.price;
        WideAmount sum = 0;
        if (InfoOf(code).profile)
            sum = RoundHalfUp(quantity * price * (kHundredPercent + prices_.wastePercent),
                              kMillimetresPerMetre * kHundredPercent);
        else if (InfoOf(code).unit == PriceUnit::Metre) sum = RoundHalfUp(quantity * price, kMillimetresPerMetre);
        else if (InfoOf(code).unit == PriceUnit::SquareMetre)
            sum = RoundHalfUp(quantity * price, kSquareMillimetresPerSquareMetre);
        else sum = quantity * price;
        if (quantity <= 0) nonPositive_ = true;
        quote_.lines.push_back({code, item.name, CheckedQuantity(quantity), item.price, CheckedKopecks(sum)});
    }

    // A fill's length and height each, as their product may be positive when both are not.
    void RequirePositive(WideAmount length) {
        if (length <= 0) nonPositive_ = true;
    }

    Quote Finish() {
        if (nonPositive_)
            throw QuoteError("the order makes no real door: its cut list has zero or negative lengths",
                             "заказ не даёт настоящей двери: в раскрое нулевые или отрицательные длины");
        WideAmount subtotal = 0;
        for (const QuoteLine& line : quote_.lines) subtotal += line.sum;
        const WideAmount markup = RoundHalfUp(subtotal * prices_.markupPercent, kHundredPercent);
        const WideAmount discount = RoundHalfUp((subtotal + markup) * prices_.discountPercent, kHundredPercent);
        quote_.subtotal = CheckedKopecks(subtotal);
        quote_.markup = CheckedKopecks(markup);
        quote_.discount = CheckedKopecks(discount);
        quote_.total = std::max(CheckedKopecks(subtotal + markup - discount), prices_.minimumSet);
        quote_.wastePercent = prices_.wastePercent;
        quote_.markupPercent = prices_.markupPercent;
        quote_.discountPercent = prices_.discountPercent;
        quote_.minimumSet = prices_.minimumSet;
        return std::move(quote_);
    }

private:
    const WorkshopPrices& prices_;
    Quote quote_;
    bool nonPositive_ = false;
};

WideAmount Length(const CutPieces& pieces) {
    return WideAmount(pieces.count) * pieces.length;
}

PriceCode FillCode(const TOrderParams& order) {
    switch (order.FillWidth) {
    case 4: return PriceCode::Fill4;
    case 8: return PriceCode::Fill8;
    case 10: return PriceCode::Fill10;
    default: break;
    }
    throw QuoteError("the order has no fill thickness the price list knows (4, 8 or 10 mm)",
                     "у заказа нет толщины заполнения из прайс-листа (4, 8 или 10 мм)");
}

}  // namespace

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
    if (!InfoOf(line.code).profile || wastePercent == 0) return DecimalText(line.quantity, decimals, point);
    // Hundredths of a percent: the length with the waste is exact in four more decimals.
    const WideAmount priced = WideAmount(line.quantity) * (kHundredPercent + wastePercent);
    return DecimalText(CheckedQuantity(priced), decimals + 4, point);
}

bool MinimumApplied(const Quote& quote) {
    return quote.total > quote.subtotal + quote.markup - quote.discount;
}

Quote MakeQuote(const WorkshopPrices& prices, const CalculatedOrder& order) {
    return MakeQuote(prices, order.params, order.figures);
}

Quote MakeQuote(const WorkshopPrices& prices, const TOrderParams& order, const CutListFigures& figures) {
    QuoteBuilder quote(prices);
    quote.Add(PriceCode::GuideUpper, figures.upperGuide);
    quote.Add(PriceCode::GuideLower, figures.lowerGuide);
    quote.Add(order.ProfileText == kProfileH ? PriceCode::VerticalH : PriceCode::VerticalC, Length(figures.verticals));
    quote.Add(PriceCode::FrameUpper, Length(figures.upperFrames));
    if (figures.middleFrames) quote.Add(PriceCode::FrameMiddle, Length(*figures.middleFrames));
    quote.Add(PriceCode::FrameLower, Length(figures.lowerFrames));
    quote.Add(FillCode(order), Length(figures.fills) * figures.fillHeight);
    quote.RequirePositive(figures.fills.length);
    quote.RequirePositive(figures.fillHeight);
    quote.Add(PriceCode::WheelSet, figures.wheelSets);
    if (figures.schlegelLength) quote.Add(PriceCode::Schlegel, *figures.schlegelLength);
    if (figures.sealLength) quote.Add(PriceCode::Seal, *figures.sealLength);
    quote.Add(PriceCode::WorkDoor, order.DoorsAmount);
    return quote.Finish();
}
