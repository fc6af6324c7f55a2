/*
 * Lays out the master problem's rows once, then builds columns and checks whole-number plans
 * against that layout. The constructor fixes the row numbers; SetBounds changes only right-hand
 * sides, so columns made by ColumnOf stay valid as demand shrinks.
 */
#include "plan/common/CoverRows.h"

#include <CoinFinite.hpp>

#include <algorithm>

CoverRows::CoverRows(const std::vector<std::int64_t>& demand, const std::vector<std::int64_t>& available)
    : count(int(demand.size())), types(int(demand.size())) {
    // Numbering goes on after the covering rows: with 3 piece types, available {-1, 4, 0} gives
    // remnantRow {-1, 3, 4} and 5 rows. A count of 0 still gets a row.
    for (const std::int64_t stock : available) remnantRow.push_back(stock >= 0 ? count++ : -1);
    lower.assign(std::size_t(count), -COIN_DBL_MAX);
    upper.assign(std::size_t(count), COIN_DBL_MAX);
    SetBounds(demand, available);
}

// Both vectors must keep the constructor's order and must not be longer than they were there.
void CoverRows::SetBounds(const std::vector<std::int64_t>& demand, const std::vector<std::int64_t>& available) {
    for (std::size_t i = 0; i < demand.size(); ++i) lower[i] = double(demand[i]);
    for (std::size_t t = 0; t < available.size(); ++t)
        if (remnantRow[t] >= 0) upper[std::size_t(remnantRow[t])] = double(std::max<std::int64_t>(available[t], 0));
}

CoverColumn ColumnOf(const CoverRows& rows, int stock,
                     const std::vector<std::pair<std::size_t, std::int64_t>>& counts) {
    CoverColumn column;
    for (const auto& [type, count] : counts) {
        column.rows.push_back(int(type));
        column.elements.push_back(double(count));
    }
    if (const int remnantRow = rows.remnantRow[std::size_t(stock)]; remnantRow >= 0) {
        column.rows.push_back(remnantRow);
        column.elements.push_back(1.0);
    }
    return column;
}

// Sums in whole numbers, so a solver's rounding error cannot hide a missing piece.
bool Covers(const CoverRows& rows, const std::vector<CoverColumn>& columns, const std::vector<std::int64_t>& cut) {
    std::vector<std::int64_t> sum(std::size_t(rows.count), 0);
    for (std::size_t j = 0; j < columns.size(); ++j)
        for (std::size_t k = 0; k < columns[j].rows.size(); ++k)
            sum[std::size_t(columns[j].rows[k])] += std::int64_t(columns[j].elements[k]) * cut[j];
    for (std::size_t r = 0; r < sum.size(); ++r) {
        if (int(r) < rows.types && double(sum[r]) < rows.lower[r]) return false;
        if (int(r) >= rows.types && double(sum[r]) > rows.upper[r]) return false;
    }
    return true;
}
