/*
 * Splits bytes into records with a small state machine, one call of Next per record. The line
 * count and the separator carry over between calls, while the size count starts again. Bytes past
 * the size limit are still parsed but not kept, so the next record starts in the right place.
 */
#include "orders/CsvReader.h"

bool CsvReader::IsSeparator(int byte) {
    if (separator_ == 0 && (byte == ',' || byte == ';')) separator_ = static_cast<char>(byte);
    return byte == separator_;
}

// Counts one more byte of the record; false once the record is longer than the reader keeps.
bool CsvReader::Keep(CsvRecord& record) {
    if (recordSize_ >= longestRecord_) {
        record.tooLong = true;
        return false;
    }
    ++recordSize_;
    return true;
}

void CsvReader::Append(CsvRecord& record, char byte) {
    if (Keep(record)) record.fields.back() += byte;
}

bool CsvReader::Next(CsvRecord& record) {
    if (input_.Peek() == ByteInput::kEnd) return false;
    record.line = line_;
    record.fields.assign(1, std::string());
    record.tooLong = false;
    record.openQuoteLine = 0;
    recordSize_ = 0;

    State state = State::FieldStart;
    std::int64_t quoteLine = 0;
    // At the end of the file this is a line break only if an open quote took it, since one outside
    // quotes returns from the loop.
    int previous = ByteInput::kEnd;
    for (int byte = input_.Get(); byte != ByteInput::kEnd; previous = byte, byte = input_.Get()) {
        if (state == State::Quoted) {
            if (byte == '"') {
                state = State::QuoteInQuoted;
                continue;
            }
            if (byte == '\n') ++line_;
            Append(record, static_cast<char>(byte));
            continue;
        }
        if (state == State::QuoteInQuoted && byte == '"') {
            Append(record, '"');
            state = State::Quoted;
            continue;
        }
        if (byte == '\n') {
            record.lastLine = line_++;
            return true;
        }
        // The LF ends the record on the next turn; a CR without one is kept as text.
        if (byte == '\r' && input_.Peek() == '\n') continue;
        if (IsSeparator(byte)) {
            // Separators count towards the limit too, so a run of them cannot add fields without
            // end.
            if (Keep(record)) record.fields.emplace_back();
            state = State::FieldStart;
        } else if (byte == '"' && state == State::FieldStart) {
            state = State::Quoted;
            quoteLine = line_;
        } else {
            // Text after a closing quote joins the field: `"a"b` gives `ab`.
            Append(record, static_cast<char>(byte));
            state = State::Unquoted;
        }
    }
    // A line break read last ends the file's last line rather than starting one.
    record.lastLine = previous == '\n' ? line_ - 1 : line_;
    if (state == State::Quoted) record.openQuoteLine = quoteLine;
    return true;
}
