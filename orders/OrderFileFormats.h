#pragma once
// Inside the order file reader: what the CSV and the JSON Lines reading share.

#include "orders/OrderFields.h"
#include "orders/OrderFile.h"
#include "tables/ByteInput.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OrderFileReader::Orders {
public:
    virtual ~Orders() = default;
    virtual bool Next(OrderRecord& record) = 0;
    virtual bool MayGiveDesigns() const { return true; }
};

// What the reading of every order takes; both must outlive the orders.
struct OrderFileContext {
    const OrderFileNotice& notice;
    const MaterialCatalogue& catalogue;
};

// Read the header row; throw OrderFileError.
std::unique_ptr<OrderFileReader::Orders> ReadCsvOrders(ByteInput& input, bool utf8, const OrderFileContext& context);
std::unique_ptr<OrderFileReader::Orders> ReadJsonLineOrders(ByteInput& input, bool utf8,
                                                            const OrderFileContext& context);

// Names not used that a notice lists at most; a file may hold any number of them.
inline constexpr std::size_t kMostNamesTold = 20;

// "columns not used: 'note', 'price'", for `what` "column"; names past kMostNamesTold are counted.
std::string NotUsedMessage(std::string_view what, const std::vector<std::string>& utf8Names);

// Starts a record for the order on `line`: no order yet, the line number as its id.
void StartRecord(OrderRecord& record, std::int64_t line);

// Ends the record with the order its fields give, or with the reason there is none.
void FinishRecord(OrderRecord& record, OrderFieldTexts& texts, const MaterialCatalogue& catalogue);

// Ends the record with no order and this reason; true, so that Next can answer with it.
bool FailRecord(OrderRecord& record, OrderError error);

OrderError TooLongError();
