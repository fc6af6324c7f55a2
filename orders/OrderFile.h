#pragma once
// Reading order files: many orders, one a line, as CSV or JSON Lines.

#include "calc/Order.h"
#include "orders/CustomerFields.h"
#include "tables/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

enum class OrderFileFormat { Csv, JsonLines };

// One order of the file, or why it could not be read.
struct OrderRecord {
    std::int64_t line = 0;                 // the line the order starts on; a CSV header is line 1
    std::string id;                        // UTF-8; the line number as text when the file gives none
    bool idGiven = false;                  // the file gave the id
    std::optional<CalculatedOrder> order;  // absent when the order could not be read
    std::string error;                     // UTF-8, when the order is absent: in English, for standard error
    std::string message;                   // the same in Russian, for documents
    CustomerFieldTexts customer;           // the order book's fields, where the file has their columns or keys
};

// The whole file is unusable: a required column missing, a header row that cannot be read. The tables'
// own error, so that one catch takes both what the table and what the orders refuse.
using OrderFileError = TextFileError;

// Told of what the file holds that no order reads, each thing once per file: columns or keys
// that name no field. Nothing fails for them, but a misspelt optional column would otherwise
// pass unseen, its orders read with the field's default. `message` is UTF-8.
using OrderFileNotice = std::function<void(std::int64_t line, const std::string& message)>;

// Reads orders one at a time; memory stays the same however long the file is. With
// InputEncoding::Detect a file on disk is read through once to tell its encoding before the first
// order is read; of a pipe or a device only the first MiB tells, held in memory.
class OrderFileReader {
public:
    // Reads the CSV header; throws OrderFileError. The orders' designs name the materials of `catalogue`.
    OrderFileReader(std::istream& in, OrderFileFormat format, InputEncoding encoding, OrderFileNotice notice,
                    MaterialCatalogue catalogue = {});
    ~OrderFileReader();
    OrderFileReader(const OrderFileReader&) = delete;
    OrderFileReader& operator=(const OrderFileReader&) = delete;

    // The next order, skipping empty lines; false at the end of the file.
    bool Next(OrderRecord& record);

    // Whether its orders may have a colour or a design: a CSV file with a colour or design column, and
    // any JSON Lines file, whose every line may give them.
    bool MayGiveDesigns() const;

    class Orders;  // the format's own reading

private:
    struct Input;
    OrderFileNotice notice_;
    MaterialCatalogue catalogue_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Orders> orders_;
};

// The format a file name's extension gives: .csv or .jsonl (any case); nullopt for others.
std::optional<OrderFileFormat> FormatFromFileName(std::string_view fileName);
