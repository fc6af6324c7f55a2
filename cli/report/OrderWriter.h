#pragma once
// The answers of korvena-report --orders: one per order, in the order of the file.

#include "orders/OrderFile.h"

#include <memory>
#include <string>

enum class OutputFormat { Text, Json, Csv };

// Appends the answers to `out`, which the caller writes out as it fills.
class OrderWriter {
public:
    virtual ~OrderWriter() = default;
    virtual void WriteStart(std::string& /*out*/) {}
    // `record` holds an order.
    virtual void WriteOrder(std::string& out, const OrderRecord& record) = 0;
    virtual void WriteFailure(std::string& out, const OrderRecord& record) = 0;
};

// `windows1251`: the text answers in the bytes of a saved report file instead of UTF-8.
std::unique_ptr<OrderWriter> MakeTextWriter(bool windows1251);
std::unique_ptr<OrderWriter> MakeJsonWriter();
// `spreadsheet`: a UTF-8 byte-order mark and ';' between fields, as a spreadsheet in a Russian locale opens.
// `designs`: the columns colour, design and panels after all others, for a file whose orders may have them.
std::unique_ptr<OrderWriter> MakeCsvWriter(bool spreadsheet, bool designs);
