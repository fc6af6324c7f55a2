#include "tables/CsvReader.h"

bool CsvReader::IsSeparator(int byte) {
    if (separator_ == 0 && (byte == ',' || byte == ';')) separator_ = static_cast<char>(byte);
    return separator_ != 0 && byte == separator_;  // a zero byte is text, not the separator not yet seen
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
    if (cut_) SkipRestOfRecord();
    if (input_.Peek() == ByteInput::kEnd) return false;
    record.line = line_;
    record.fields.assign(1, std::string());
    record.tooLong = false;
    record.openQuoteLine = 0;
    recordSize_ = 0;
    state_ = State::FieldStart;
    quoteLine_ = 0;
    previous_ = ByteInput::kEnd;
    Read(record, true);
    return true;
}

// A record that never ends (a device, an endless pipe) must not hold the reader: it is given back
// the moment it is too long, and its rest is passed over when the next record is asked for.
void CsvReader::SkipRestOfRecord() {
    CsvRecord rest;
    rest.fields.assign(1, std::string());
    Read(rest, false);
    cut_ = false;
}

void CsvReader::Read(CsvRecord& record, bool stopWhenTooLong) {
    for (int byte = input_.Get(); byte != ByteInput::kEnd; previous_ = byte, byte = input_.Get()) {
        if (Take(record, byte)) return;
        if (record.tooLong && stopWhenTooLong) {
            cut_ = true;
            record.lastLine = line_;
            return;
        }
    }
    // A line break read last ends the file's last line rather than starting one.
    record.lastLine = previous_ == '\n' ? line_ - 1 : line_;
    if (state_ == State::Quoted) record.openQuoteLine = quoteLine_;
}

bool CsvReader::Take(CsvRecord& record, int byte) {
    if (state_ == State::Quoted) {
        if (byte == '"') state_ = State::QuoteInQuoted;
        else {
            if (byte == '\n') ++line_;
            Append(record, static_cast<char>(byte));
        }
        return false;
    }
    if (state_ == State::QuoteInQuoted && byte == '"') {
        Append(record, '"');
        state_ = State::Quoted;
        return false;
    }
    if (byte == '\n') {
        record.lastLine = line_++;
        return true;
    }
    if (byte == '\r' && input_.Peek() == '\n') return false;
    if (IsSeparator(byte)) {
        if (Keep(record)) record.fields.emplace_back();
        state_ = State::FieldStart;
    } else if (byte == '"' && state_ == State::FieldStart) {
        state_ = State::Quoted;
        quoteLine_ = line_;
    } else {
        Append(record, static_cast<char>(byte));
        state_ = State::Unquoted;
    }
    return false;
}
