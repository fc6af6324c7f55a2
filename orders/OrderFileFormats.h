#pragma once
// Inside the order file reader: what the CSV and the JSON Lines reading share.

#include "orders/ByteInput.h"
#include "orders/OrderFields.h"
#include "orders/OrderFile.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OrderFileReader::Orders {
public:
    virtual ~Orders() = default;
    virtual bool Next(OrderRecord& record) = 0;
};

// Read the header row; throw OrderFileError. `notice` must outlive the orders.
std::unique_ptr<OrderFileReader::Orders> ReadCsvOrders(ByteInput& input, bool utf8, const OrderFileNotice& notice);
std::unique_ptr<OrderFileReader::Orders> ReadJsonLineOrders(ByteInput& input, bool utf8, const OrderFileNotice& notice);

// Names not used that a notice lists at most; a file may hold any number of them.
inline constexpr std::size_t kMostNamesTold = 20;

// "columns not used: 'note', 'price'", for `what` "column"; names past kMostNamesTold are counted.
std::string NotUsedMessage(std::string_view what, const std::vector<std::string>& utf8Names);

// Why a row or line (`what`) taken as UTF-8 cannot be read, and the option for a file in Windows-1251.
std::string NotUtf8Message(std::string_view what);
OrderError NotUtf8Error(std::string_view what);

// The file's bytes as UTF-8 text; nullopt when the file is taken as UTF-8 and they are not.
std::optional<std::string> DecodedText(std::string_view bytes, bool utf8);

// Starts a record for the order on `line`: no order yet, the line number as its id.
void StartRecord(OrderRecord& record, std::int64_t line);

// Ends the record with the order its fields give, or with the reason there is none.
void FinishRecord(OrderRecord& record, OrderFieldTexts& texts);

// Ends the record with no order and this reason; true, so that Next can answer with it.
bool FailRecord(OrderRecord& record, OrderError error);

OrderError TooLongError();
