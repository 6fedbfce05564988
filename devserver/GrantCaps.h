// How much a ledger grant may add in one day: the most each reason label ("getType") may add to
// one kept value of one account between two midnights of the game's zone (UTC+8). Labels without
// rows of their own share the default label's rows and are counted together under it, so a
// client that invents labels gains nothing by it. A feature that adds a grant label adds its
// rows in GrantCaps.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace devserver {

class GrantCaps {
public:
    static constexpr std::string_view kDefaultLabel = "*";
    static constexpr int kAnyType = 0;  ///< a row for every entry type the label has no row for

    // The label a grant of `label` is counted under: its own when it has rows, else the default.
    static std::string_view Bucket(std::string_view label);
    // The most `bucket` may add to entry type `type` in one day.
    static std::int64_t Cap(std::string_view bucket, int type);
};

}  // namespace devserver
