#include "cli/common/WorkOrderHeading.h"

namespace {

std::string Field(const OrderRecord& record, CustomerField field) {
    const std::optional<std::string>& text = record.customer[std::size_t(field)];
    if (!text) return {};
    const std::size_t first = text->find_first_not_of(" \t\r\n"), last = text->find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text->substr(first, last - first + 1);
}

bool Digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string DayOf(const std::string& isoDate) {
    const std::string_view text(isoDate);
    if (text.size() < 10 || (text.size() > 10 && text[10] != 'T') || text[4] != '-' || text[7] != '-' ||
        !Digits(text.substr(0, 4)) || !Digits(text.substr(5, 2)) || !Digits(text.substr(8, 2)))
        return isoDate;
    return isoDate.substr(8, 2) + "." + isoDate.substr(5, 2) + "." + isoDate.substr(0, 4);
}

WorkOrderHeading WorkOrderHeadingOf(const OrderRecord& record) {
    WorkOrderHeading heading;
    heading.number = record.id;
    heading.date = DayOf(Field(record, CustomerField::Created));
    heading.customer = Field(record, CustomerField::Customer);
    heading.phone = Field(record, CustomerField::Phone);
    heading.status = Field(record, CustomerField::Status);
    heading.note = Field(record, CustomerField::Note);
    return heading;
}
