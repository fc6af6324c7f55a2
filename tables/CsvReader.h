#pragma once

#include "tables/ByteInput.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One CSV record: its fields as the file's bytes, and the line it starts on.
struct CsvRecord {
    std::int64_t line = 0;
    std::vector<std::string> fields;
    std::int64_t lastLine = 0;       // the line it ends on; past `line` when quotes hold line breaks
    bool tooLong = false;            // longer than the reader keeps: the fields are incomplete
    std::int64_t openQuoteLine = 0;  // the line of a quote the file ends inside; 0 for none
};

// Splits CSV as RFC 4180 writes it (quoted fields with doubled quotes, separators and line
// breaks inside quotes), CR LF or LF line ends. The separator is ',' or ';', whichever comes
// first outside quotes in the first record. A quote inside an unquoted field is kept as text. A record
// longer than `longestRecord` is given back, marked too long, as soon as it passes that length.
class CsvReader {
public:
    CsvReader(ByteInput& input, std::size_t longestRecord) : input_(input), longestRecord_(longestRecord) {}

    // False at the end of the file.
    bool Next(CsvRecord& record);

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    void Read(CsvRecord& record, bool stopWhenTooLong);
    void SkipRestOfRecord();
    // Takes one byte into the record; true when it ends the record.
    bool Take(CsvRecord& record, int byte);
    bool IsSeparator(int byte);
    bool Keep(CsvRecord& record);
    void Append(CsvRecord& record, char byte);

    ByteInput& input_;
    std::size_t longestRecord_;
    std::int64_t line_ = 1;
    std::size_t recordSize_ = 0;
    char separator_ = 0;  // 0 until the first record shows it
    State state_ = State::FieldStart;
    std::int64_t quoteLine_ = 0;
    int previous_ = ByteInput::kEnd;
    bool cut_ = false;  // the last record was given back too long, before its end
};
