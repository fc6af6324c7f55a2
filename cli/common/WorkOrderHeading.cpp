/*
 * Fills a work order's heading from an order record, trimming each customer field and writing its
 * two dates as DD.MM.YYYY. A time in UTC is first moved to the local time zone; other dates keep
 * the day they are written with. A missing field becomes empty text, which DayOf gives back as it
 * is.
 */
#include "cli/common/WorkOrderHeading.h"

#include <ctime>

namespace {

std::string Field(const OrderRecord& record, CustomerField field) {
    const std::optional<std::string>& text = record.customer[std::size_t(field)];
    if (!text) return {};
    const std::size_t first = text->find_first_not_of(" \t\r\n"), last = text->find_last_not_of(" \t\r\n");
    // Text of blanks alone has no character to keep and gives an empty string.
    return first == std::string::npos ? std::string() : text->substr(first, last - first + 1);
}

// The C library's UTC and local time conversions, which the Windows one spells its own way.
std::time_t FromUtc(std::tm& utc) {
#ifdef _WIN32
    return _mkgmtime(&utc);
#else
    return timegm(&utc);
#endif
}

bool ToLocal(std::time_t at, std::tm& local) {
#ifdef _WIN32
    // Windows takes the two arguments in the opposite order and returns zero for success.
    return localtime_s(&local, &at) == 0;
#else
    return localtime_r(&at, &local) != nullptr;
#endif
}

bool Digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string DayOf(const std::string& isoDate) {
    const std::string_view text(isoDate);
    // The length is tested first because the indexes and substr calls after it need ten
    // characters.
    if (text.size() < 10 || (text.size() > 10 && text[10] != 'T') || text[4] != '-' || text[7] != '-' ||
        !Digits(text.substr(0, 4)) || !Digits(text.substr(5, 2)) || !Digits(text.substr(8, 2)))
        return isoDate;
    // A time in UTC falls on the day it is here, which near midnight is not the day it has in UTC.
    if (text.size() == 20 && text.back() == 'Z' && text[13] == ':' && text[16] == ':' && Digits(text.substr(11, 2)) &&
        Digits(text.substr(14, 2)) && Digits(text.substr(17, 2))) {
        std::tm utc{};
        // tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11. With local
        // time three hours ahead, "2026-12-03T22:30:00Z" comes out as 04.12.2026.
        utc.tm_year = std::stoi(isoDate.substr(0, 4)) - 1900;
        utc.tm_mon = std::stoi(isoDate.substr(5, 2)) - 1;
        utc.tm_mday = std::stoi(isoDate.substr(8, 2));
        utc.tm_hour = std::stoi(isoDate.substr(11, 2));
        utc.tm_min = std::stoi(isoDate.substr(14, 2));
        utc.tm_sec = std::stoi(isoDate.substr(17, 2));
        const std::time_t at = FromUtc(utc);
        std::tm local{};
        char day[16];
        if (at != std::time_t(-1) && ToLocal(at, local) && std::strftime(day, sizeof day, "%d.%m.%Y", &local))
            return day;
    }
    // Reached by a plain date, a time with an offset, and a UTC time that could not be converted.
    return isoDate.substr(8, 2) + "." + isoDate.substr(5, 2) + "." + isoDate.substr(0, 4);
}

WorkOrderHeading WorkOrderHeadingOf(const OrderRecord& record) {
    WorkOrderHeading heading;
    heading.number = record.id;
    heading.date = DayOf(Field(record, CustomerField::Created));
    heading.customer = Field(record, CustomerField::Customer);
    heading.phone = Field(record, CustomerField::Phone);
    heading.status = Field(record, CustomerField::Status);
    heading.due = DayOf(Field(record, CustomerField::Due));
    heading.note = Field(record, CustomerField::Note);
    return heading;
}
