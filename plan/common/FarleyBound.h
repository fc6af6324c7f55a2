#pragma once
// Farley's (1990) lower bound, which holds at any duals of the master LP, not only at its optimum, and so proves a
// bound while column generation is still far from the end. With y_i >= 0 the duals of the covering rows, d_i the
// demand, v_t the most a pattern of stock type t is worth at y (its pricing's upper bound), c_t the cost of new
// stock and r_t the count of a remnant type: a plan whose new stock costs N places pieces worth at most
// N max_t (v_t / c_t) on new stock and sum_t r_t v_t on remnants, and must place all d_i, so
//
//     N >= (sum_i d_i y_i - sum_t r_t v_t) / max(1, max_t v_t / c_t),
//
// the maximum over the new stock types: the duals scaled down until no new stock is worth more than it costs,
// less what the remnants could take at most.

#include <algorithm>

class FarleyBound {
public:
    // sum_i d_i y_i, what the duals make of the demand.
    explicit FarleyBound(double demandValue) : demandValue_(demandValue) {}

    // New stock costing `cost` whose patterns are worth at most `most`.
    void AddNewStock(double most, double cost) { ratio_ = std::max(ratio_, most / cost); }
    // `count` remnants whose patterns are worth at most `most` each.
    void AddRemnants(double count, double most) { remnantValue_ += count * most; }

    // The least any plan's new stock can cost.
    double Value() const { return (demandValue_ - remnantValue_) / ratio_; }

private:
    double demandValue_ = 0.0;
    double ratio_ = 1.0;
    double remnantValue_ = 0.0;
};
