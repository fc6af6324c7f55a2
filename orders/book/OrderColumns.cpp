/*
 * Builds the column lists, assignments and bound values for the book's statements, and turns the
 * rows they return back into orders and versions. Everything walks kColumns: Names and Values pick
 * entries by the same Use bits in the same order, so the nth value belongs to the nth name.
 * Reading works by position too, so a row must be selected with the matching list: ReadColumns for
 * OrderFromRow, the version columns for VersionFromRow, HoldsValues and SameInputs. The
 * conversions of status, dates and times at the end serve the table's entries as well as callers
 * elsewhere.
 */
#include "orders/book/OrderColumns.h"

#include "orders/book/AgreedQuoteText.h"
#include "orders/book/BookSchema.h"
#include "platform/Cp1251.h"
#include "platform/qt/Cp1251Text.h"

#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>

namespace {

// Which statements write a column; every column is read.
enum Use : unsigned {
    Entered = 1,    // by add and import
    Saved = 2,      // by save
    Versioned = 4,  // and in order_versions
    Input = 8,      // one of the order's inputs, which decide whether an agreed quote holds
};

// One entry both writes and reads its column, so the two directions stay together. `value` may be
// null only where `uses` is 0, since Values calls it for any column whose bits match; `read` is
// called without a check and must be set.
struct Column {
    const char* name;
    // A set of Use bits; 0 marks a column that the statements made here read but do not write.
    unsigned uses;
    int since;  // the first schema that holds it
    QVariant (*value)(const OrderRow& row);
    void (*read)(BookOrder& order, const QVariant& value);
};

// A text that does not convert gives an empty string, not a partial one.
std::string ToWindows1251(const QString& text) {
    return cp1251::FromUtf8(text.toStdString()).value_or(std::string());
}

// An absent total becomes a null that still carries its type, so it is bound as NULL and stays
// distinct from a total of 0.
QVariant TotalValue(const std::optional<qint64>& total) {
    return total ? QVariant(*total) : QVariant(QMetaType(QMetaType::LongLong));
}

QVariant AgreedValue(const std::optional<AgreedQuote>& agreed) {
    return agreed ? QVariant(AgreedQuoteText(*agreed)) : QVariant(QMetaType(QMetaType::QString));
}

constexpr unsigned kCustomerField = Entered | Saved | Versioned;
// Input goes together with Versioned: SameInputs looks for inputs only among the version columns,
// so an input without Versioned would never be compared.
constexpr unsigned kInputField = Entered | Saved | Versioned | Input;

// A text the book keeps as it is.
template <QString BookOrder::*field>
QVariant Text(const OrderRow& row) {
    return row.order.*field;
}

// The field is a template argument, so each instance is a plain function whose address fits the
// table's pointers. A NULL reads as an empty text.
template <QString BookOrder::*field>
void ReadText(BookOrder& order, const QVariant& value) {
    order.*field = value.toString();
}

// An input the window holds in Windows-1251 and the book in UTF-8.
template <std::string TOrderInputs::*field>
QVariant InputText(const OrderRow& row) {
    return FromCp1251(row.order.inputs.*field);
}

template <std::string TOrderInputs::*field>
void ReadInputText(BookOrder& order, const QVariant& value) {
    order.inputs.*field = ToWindows1251(value.toString());
}

// In the order of the first schema's table, then what later schemas added.
const std::array<Column, 24> kColumns{{
    {"number", Entered, 1, Text<&BookOrder::number>, ReadText<&BookOrder::number>},
    {"created", Entered, 1, [](const OrderRow& row) -> QVariant { return row.created; },
     [](BookOrder& order, const QVariant& value) { order.created = FromMilliseconds(value); }},
    {"changed", Entered | Saved, 1, [](const OrderRow& row) -> QVariant { return row.changed; },
     [](BookOrder& order, const QVariant& value) { order.changed = FromMilliseconds(value); }},
    {"customer", kCustomerField, 1, Text<&BookOrder::customer>, ReadText<&BookOrder::customer>},
    {"phone", kCustomerField, 1, Text<&BookOrder::phone>, ReadText<&BookOrder::phone>},
    {"address", kCustomerField, 1, Text<&BookOrder::address>, ReadText<&BookOrder::address>},
    {"note", kCustomerField, 1, Text<&BookOrder::note>, ReadText<&BookOrder::note>},
    {"status", Entered | Saved, 1, [](const OrderRow& row) -> QVariant { return int(row.order.status); },
     [](BookOrder& order, const QVariant& value) { order.status = StatusFromValue(value); }},
    {"profile", kInputField, 1, InputText<&TOrderInputs::ProfileText>, ReadInputText<&TOrderInputs::ProfileText>},
    {"schlegel", kInputField, 1, [](const OrderRow& row) -> QVariant { return row.order.inputs.UseShlegel ? 1 : 0; },
     [](BookOrder& order, const QVariant& value) { order.inputs.UseShlegel = value.toInt() != 0; }},
    {"width_text", kInputField, 1, InputText<&TOrderInputs::WidthText>, ReadInputText<&TOrderInputs::WidthText>},
    {"height_text", kInputField, 1, InputText<&TOrderInputs::HeightText>, ReadInputText<&TOrderInputs::HeightText>},
    {"doors", kInputField, 1, InputText<&TOrderInputs::DoorsText>, ReadInputText<&TOrderInputs::DoorsText>},
    {"middle_frames", kInputField, 1, InputText<&TOrderInputs::MiddleFramesText>,
     ReadInputText<&TOrderInputs::MiddleFramesText>},
    {"fill", kInputField, 1, [](const OrderRow& row) -> QVariant { return row.order.inputs.FillWidth; },
     [](BookOrder& order, const QVariant& value) { order.inputs.FillWidth = value.toInt(); }},
    {"version", Entered | Saved, 1, [](const OrderRow& row) -> QVariant { return row.order.version; },
     [](BookOrder& order, const QVariant& value) { order.version = value.toLongLong(); }},
    {"in_bin", Entered, 1, [](const OrderRow& row) -> QVariant { return row.order.inBin ? 1 : 0; },
     [](BookOrder& order, const QVariant& value) { order.inBin = value.toInt() != 0; }},
    {"total", Entered | Saved | Versioned, kFirstSchemaWithTotal,
     [](const OrderRow& row) -> QVariant { return TotalValue(row.order.total); },
     [](BookOrder& order, const QVariant& value) {
         // A NULL leaves the total unset; converted without this check it would become 0, a real
         // amount.
         if (!value.isNull()) order.total = value.toLongLong();
     }},
    {"agreed_quote", Entered | Saved, kFirstSchemaWithAgreedQuote,
     [](const OrderRow& row) -> QVariant { return AgreedValue(row.agreed); },
     [](BookOrder& order, const QVariant& value) {
         // NULL covers both an order without an agreed quote and a book whose schema lacks the
         // column; either way the field stays unset.
         if (!value.isNull()) order.agreed = AgreedQuoteFromText(value.toString());
     }},
    {"colour", kInputField, kFirstSchemaWithDesign, InputText<&TOrderInputs::ColourText>,
     ReadInputText<&TOrderInputs::ColourText>},
    {"design", kInputField, kFirstSchemaWithDesign, InputText<&TOrderInputs::DesignText>,
     ReadInputText<&TOrderInputs::DesignText>},
    // Only read here: payments and the dates' own changes write them.
    {"paid", 0, kFirstSchemaWithPayments, nullptr,
     [](BookOrder& order, const QVariant& value) { order.paid = value.toLongLong(); }},
    {"due", 0, kFirstSchemaWithPayments, nullptr,
     [](BookOrder& order, const QVariant& value) { order.due = DueFromText(value.toString()); }},
    {"install", 0, kFirstSchemaWithPayments, nullptr,
     [](BookOrder& order, const QVariant& value) { order.install = InstallFromText(value.toString()); }},
}};

// A column is taken when it shares any bit with `use`. With Saved and the suffix " = ?" the list
// begins "changed = ?, customer = ?".
QString Names(unsigned use, const QString& prefix = {}, const QString& suffix = {}) {
    QStringList names;
    for (const Column& column : kColumns)
        if (column.uses & use) names << prefix + QLatin1String(column.name) + suffix;
    return names.join(QStringLiteral(", "));
}

// The filter must stay the same as in Names, or values would be bound to the wrong columns. It
// also keeps the null `value` of paid, due and install from being called, as their `uses` of 0
// matches nothing.
QVariantList Values(unsigned use, const OrderRow& row) {
    QVariantList values;
    for (const Column& column : kColumns)
        if (column.uses & use) values << column.value(row);
    return values;
}

// The zero times are never written: neither created nor changed is Versioned. The row refers to
// `order` and its agreed quote without copying them, so it must not outlive the order.
OrderRow VersionRow(const BookOrder& order) {
    return {order, 0, 0, order.agreed};
}

}  // namespace

QString Placeholders(qsizetype count) {
    return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", "));
}

// A missing column is selected as NULL instead of being left out, so every schema gives the same
// number of columns and OrderFromRow can go by position.
QString ReadColumns(int schema) {
    QStringList names;
    for (const Column& column : kColumns)
        names << (schema >= column.since ? QLatin1String(column.name) : QLatin1String("NULL"));
    return names.join(QStringLiteral(", "));
}

BookOrder OrderFromRow(const QSqlQuery& row, int first) {
    BookOrder order;
    // Entry i is read from column first + i; with `first` 2, number comes from column 2 and
    // created from column 3. The statement must therefore select all of ReadColumns without a gap.
    for (std::size_t i = 0; i < kColumns.size(); ++i) kColumns[i].read(order, row.value(first + int(i)));
    return order;
}

const QString& EnteredColumns() {
    // Built once and kept, since the list does not depend on the schema: it names the columns of
    // later schemas too, so it fits only a book that holds them.
    static const QString names = Names(Entered);
    return names;
}

QVariantList EnteredValues(const OrderRow& row) {
    return Values(Entered, row);
}

const QString& SavedAssignments() {
    // The placeholders follow the table's order, so SavedValues must be bound first to last, with
    // values for a WHERE clause after them.
    static const QString assignments = Names(Saved, {}, QStringLiteral(" = ?"));
    return assignments;
}

QVariantList SavedValues(const OrderRow& row) {
    return Values(Saved, row);
}

QString VersionColumns(const QString& prefix) {
    return Names(Versioned, prefix);
}

// Keeps the positions of VersionColumns at any schema, so VersionFromRow reads both lists alike.
// The prefix goes on real columns only, as "v.NULL" would not be valid SQL.
QString VersionReadColumns(int schema, const QString& prefix) {
    QStringList names;
    for (const Column& column : kColumns)
        if (column.uses & Versioned)
            names << (schema >= column.since ? prefix + QLatin1String(column.name) : QStringLiteral("NULL"));
    return names.join(QStringLiteral(", "));
}

QVariantList VersionValues(const BookOrder& order) {
    return Values(Versioned, VersionRow(order));
}

int TotalAmongVersionColumns() {
    int index = 0;
    for (const Column& column : kColumns) {
        // The name is tested before counting, so the result is the number of version columns ahead
        // of total: four of the customer's and seven inputs from profile to fill give 11. Status,
        // version and in_bin are passed over, as no version keeps them.
        if (QLatin1String(column.name) == QLatin1String("total")) return index;
        if (column.uses & Versioned) ++index;
    }
    return -1;
}

OrderVersion VersionFromRow(const QSqlQuery& row, int first) {
    // The entries can only read into a BookOrder, so a temporary one takes the row and its fields
    // are copied over. A new input arrives with `inputs`; any other new version column needs a
    // copy of its own below.
    BookOrder order;
    int index = first;
    for (const Column& column : kColumns)
        if (column.uses & Versioned) column.read(order, row.value(index++));
    OrderVersion version;
    version.customer = order.customer;
    version.phone = order.phone;
    version.address = order.address;
    version.note = order.note;
    version.inputs = order.inputs;
    version.total = order.total;
    return version;
}

bool HoldsValues(const QSqlQuery& row, int first, const QVariantList& values) {
    // Compared as texts, since a driver may return another type than the one bound: a stored
    // 64-bit 1 matches an int 1. Nullness is compared apart, because a NULL and an empty text both
    // convert to an empty string.
    for (int i = 0; i < values.size(); ++i) {
        const QVariant stored = row.value(first + i);
        if (stored.isNull() != values[i].isNull() || stored.toString() != values[i].toString()) return false;
    }
    return true;
}

bool SameInputs(const QSqlQuery& row, int first, const BookOrder& order) {
    const OrderRow versionRow = VersionRow(order);
    int index = first;
    for (const Column& column : kColumns) {
        if (!(column.uses & Versioned)) continue;
        // The position advances for every version column, before the ones that are not inputs are
        // skipped. The customer's four fields thus take up first to first + 3, and profile is
        // compared at first + 4.
        const int at = index++;
        if (!(column.uses & Input)) continue;
        if (!HoldsValues(row, at, {column.value(versionRow)})) return false;
    }
    return true;
}

OrderStatus StatusFromValue(const QVariant& value) {
    // Clamped at both ends, so the cast yields a known status: -1 reads as the first, and so does
    // a value that is no number, which converts to 0.
    return OrderStatus(std::clamp(value.toInt(), 0, kOrderStatusCount - 1));
}

QString DueText(const std::optional<QDate>& due) {
    return due ? due->toString(Qt::ISODate) : QStringLiteral("");
}

QString InstallText(const std::optional<QDateTime>& install) {
    // Seconds are dropped: 10:30:45 is kept as 10:30 and reads back as 10:30:00. The format must
    // stay the same as in InstallFromText.
    return install ? install->toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QStringLiteral("");
}

std::optional<QDate> DueFromText(const QString& text) {
    // Whatever does not parse as a real date, such as "2027-02-30", reads as no date instead of
    // failing.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDateTime> InstallFromText(const QString& text) {
    const QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    return time.isValid() ? std::optional(time) : std::nullopt;
}

QDateTime FromMilliseconds(const QVariant& value) {
    // The count is taken as UTC and then shown in local time, so the moment itself does not depend
    // on the desk's time zone.
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC).toLocalTime();
}
