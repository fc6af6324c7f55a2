/*
 * Turns CSV records into rows of UTF-8 text. Both constructors read the header at once, so the
 * columns are known before the first call to Next, which carries on from the same reader. A header
 * that cannot be read throws, while a data row that cannot be read is returned with its error and
 * no fields. Header and rows pass through the one record_, which each read overwrites.
 */
#include "tables/CsvTable.h"

#include "platform/Cp1251.h"
#include "tables/EncodingDetection.h"
#include "tables/TextFile.h"
#include "tables/Utf8Check.h"

#include <algorithm>

namespace {

// A record that is too long or ends inside a quote never counts as empty, even with blank fields;
// otherwise NextRecord would skip it and its error would be lost.
bool IsEmptyRow(const CsvRecord& record) {
    if (record.tooLong || record.openQuoteLine != 0) return false;
    for (const std::string& field : record.fields)
        if (!field.empty()) return false;
    return true;
}

bool IsUtf8Row(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& field) { return IsUtf8(field); });
}

// A quote left open takes the rest of the file into its field, so the rows after it are lost:
// the message says where it opened and how much went unread.
LineError OpenQuoteError(const CsvRecord& record) {
    const std::int64_t unread = record.lastLine - record.line + 1;
    const std::string first = std::to_string(record.line), last = std::to_string(record.lastLine);
    const std::string opened = std::to_string(record.openQuoteLine);
    const std::string lines =
        unread == 1 ? "line " + first + " was" : std::to_string(unread) + " lines, " + first + " to " + last + ", were";
    const std::string russianLines =
        unread == 1 ? "не прочитана строка " + first : "не прочитаны строки с " + first + " по " + last;
    return {"the quote opened on line " + opened + " is not closed before the file ends: " + lines + " not read",
            "кавычка, открытая в строке " + opened + ", не закрыта до конца файла: " + russianLines};
}

LineError TooLongRowError() {
    const std::string mebibytes = std::to_string(kLongestRecord >> 20);
    return {"the row is longer than " + mebibytes + " MiB; it was skipped",
            "строка длиннее " + mebibytes + " МиБ и пропущена"};
}

}  // namespace

// input_ is declared before reader_ and utf8_, so it already exists when they are initialised from
// it; reordering the members would break this.
CsvTable::CsvTable(std::istream& in, InputEncoding encoding)
    : input_(std::make_unique<EncodedInput>(in, encoding)),
      reader_(input_->bytes(), kLongestRecord),
      utf8_(input_->utf8()) {
    ReadHeader();
}

CsvTable::CsvTable(ByteInput& bytes, bool utf8) : reader_(bytes, kLongestRecord), utf8_(utf8) {
    ReadHeader();
}

// Defined here because the header only forward-declares EncodedInput, and unique_ptr needs the
// complete type to delete it.
CsvTable::~CsvTable() = default;

bool CsvTable::NextRecord() {
    do {
        if (!reader_.Next(record_)) return false;
    } while (IsEmptyRow(record_));
    return true;
}

void CsvTable::Refuse(const std::string& message) const {
    throw TextFileError("line " + std::to_string(record_.line) + ": " + message);
}

void CsvTable::ReadHeader() {
    // A file with nothing but empty rows leaves columns_ empty and headerLine_ at 0.
    if (!NextRecord()) return;
    headerLine_ = record_.line;
    if (record_.tooLong) Refuse("the header row is longer than 1 MiB");
    if (record_.openQuoteLine != 0)
        Refuse("the quote opened on line " + std::to_string(record_.openQuoteLine) +
               " is not closed before the file ends");
    for (const std::string& field : record_.fields) {
        std::optional<std::string> name = DecodedText(field, utf8_);
        if (!name) Refuse(NotUtf8Message("header row"));
        columns_.push_back(std::move(*name));
    }
}

bool CsvTable::Next(CsvTableRow& row) {
    if (!NextRecord()) return false;
    row.line = record_.line;
    row.fields.clear();
    row.error.reset();
    row.tooLong = false;
    if (record_.openQuoteLine != 0) {
        row.error = OpenQuoteError(record_);
    } else if (record_.tooLong) {
        row.error = TooLongRowError();
        row.tooLong = true;
    } else if (utf8_ && !IsUtf8Row(record_)) {
        // One malformed field refuses the whole row, so the caller never gets part of it.
        row.error = NotUtf8Error("row");
    } else if (utf8_) {
        row.fields.swap(record_.fields);  // checked whole just above; the reader refills its own next time
    } else {
        for (const std::string& field : record_.fields) row.fields.push_back(cp1251::ToUtf8(field));
    }
    return true;
}
