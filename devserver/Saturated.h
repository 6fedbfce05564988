// Totals of what clients report (damage, event scores): a sum stops at its stated maximum instead
// of overflowing, so a kept total stays a number every later read and ranking can use.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace devserver {

// total + add within [0, max]; each part is first brought into that range (a negative or NaN one
// counts as 0), so no step of the sum can leave it.
inline std::int64_t SaturatedSum(std::int64_t total, std::int64_t add, std::int64_t max) {
    total = std::clamp<std::int64_t>(total, 0, max);
    add = std::clamp<std::int64_t>(add, 0, max);
    return add > max - total ? max : total + add;
}

inline double SaturatedSum(double total, double add, double max) {
    auto within = [max](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, max); };
    total = within(total);
    add = within(add);
    return add > max - total ? max : total + add;
}

}  // namespace devserver
