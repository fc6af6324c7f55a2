/*
 * Opens an order file and hands out its orders one record at a time, leaving the parsing to a CSV
 * or JSON Lines reader chosen once from the format. OrderFileReader owns the input, notice and
 * catalogue that reader works with. The free functions are the steps of one record: StartRecord
 * clears it, then FinishRecord or FailRecord ends it.
 */
#include "orders/OrderFile.h"

#include "orders/OrderFileFormats.h"
#include "tables/ByteInput.h"
#include "tables/EncodingDetection.h"

#include <algorithm>
#include <cctype>

struct OrderFileReader::Input : EncodedInput {
    using EncodedInput::EncodedInput;
};

OrderFileReader::OrderFileReader(std::istream& in, OrderFileFormat format, InputEncoding encoding,
                                 OrderFileNotice notice, MaterialCatalogue catalogue)
    : notice_(std::move(notice)), catalogue_(std::move(catalogue)), input_(std::make_unique<Input>(in, encoding)) {
    // Refers to the members, since the parameters were moved from and end with the constructor.
    // orders_ is declared last, so it is destroyed before the input, catalogue and notice.
    const OrderFileContext context{notice_, catalogue_};
    orders_ = format == OrderFileFormat::Csv ? ReadCsvOrders(input_->bytes(), input_->utf8(), context)
                                             : ReadJsonLineOrders(input_->bytes(), input_->utf8(), context);
}

OrderFileReader::~OrderFileReader() = default;

bool OrderFileReader::Next(OrderRecord& record) {
    return orders_->Next(record);
}

bool OrderFileReader::MayGiveDesigns() const {
    return orders_->MayGiveDesigns();
}

std::optional<OrderFileFormat> FormatFromFileName(std::string_view fileName) {
    std::string lowered(fileName);
    // tolower is undefined for a negative char, which a byte of a Cyrillic name may be, hence the
    // unsigned char.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lowered.ends_with(".csv")) return OrderFileFormat::Csv;
    if (lowered.ends_with(".jsonl")) return OrderFileFormat::JsonLines;
    return std::nullopt;
}

void StartRecord(OrderRecord& record, std::int64_t line) {
    record.line = line;
    record.id = std::to_string(line);
    record.order.reset();
    record.error.clear();
    record.message.clear();
    record.customer = {};
    record.idGiven = false;
}

void FinishRecord(OrderRecord& record, OrderFieldTexts& texts, const MaterialCatalogue& catalogue) {
    std::optional<std::string>& id = texts[std::size_t(OrderField::Id)];
    record.idGiven = id && !id->empty();
    // An empty id counts as none and leaves the line number StartRecord set. The text is moved
    // out, so `texts` no longer holds the id afterwards.
    if (record.idGiven) record.id = std::move(*id);
    OrderError error;
    record.order = CalculatedOrderFromFields(texts, error, catalogue);
    record.error = std::move(error.english);
    record.message = std::move(error.russian);
}

bool FailRecord(OrderRecord& record, OrderError error) {
    record.order.reset();
    record.error = std::move(error.english);
    record.message = std::move(error.russian);
    return true;
}

OrderError TooLongError() {
    const std::string mebibytes = std::to_string(kLongestRecord >> 20);
    return {"the order is longer than " + mebibytes + " MiB; it was skipped",
            "заказ длиннее " + mebibytes + " МиБ и пропущен"};
}

std::string NotUsedMessage(std::string_view what, const std::vector<std::string>& utf8Names) {
    std::string message(what);
    if (utf8Names.size() > 1) message += 's';
    message += " not used: ";
    const std::size_t listed = std::min(utf8Names.size(), kMostNamesTold);
    // With 23 names, 20 are listed and the message ends in "and 3 more".
    for (std::size_t i = 0; i < listed; ++i) message += (i > 0 ? ", '" : "'") + Shortened(utf8Names[i]) + "'";
    if (listed < utf8Names.size()) message += " and " + std::to_string(utf8Names.size() - listed) + " more";
    return message;
}
