#pragma once
// The answers of korvena-report --orders: one per order, in the order of the file.

#include "calc/CalcResults.h"
#include "calc/CutList.h"
#include "calc/OrderWarnings.h"
#include "orders/OrderFile.h"

#include <memory>
#include <string>
#include <vector>

enum class OutputFormat { Text, Json, Csv };

// An order that was read and calculated.
struct AnsweredOrder {
    const OrderRecord& record;
    const TCalcResults& results;
    const CutListFigures& figures;
    const std::vector<OrderWarning>& warnings;
};

// Appends the answers to `out`, which the caller writes out as it fills.
class OrderWriter {
public:
    virtual ~OrderWriter() = default;
    virtual void WriteStart(std::string& /*out*/) {}
    virtual void WriteOrder(std::string& out, const AnsweredOrder& answer) = 0;
    virtual void WriteFailure(std::string& out, const OrderRecord& record) = 0;
};

// `windows1251`: the text answers in the bytes of a saved report file instead of UTF-8.
std::unique_ptr<OrderWriter> MakeTextWriter(bool windows1251);
std::unique_ptr<OrderWriter> MakeJsonWriter();
// `spreadsheet`: a UTF-8 byte-order mark and ';' between fields, as a spreadsheet in a Russian locale opens.
std::unique_ptr<OrderWriter> MakeCsvWriter(bool spreadsheet);
