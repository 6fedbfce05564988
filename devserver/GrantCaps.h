// How much a ledger grant may add in one server day (ServerDay): the most each reason label
// ("getType") may add to each kept value of one account. A label grants only the entry types it
// has rows for; an "any type" row bounds the sum of everything the label adds that day. Labels
// without rows of their own share the default label's rows and are counted together under it, so
// a client that invents labels gains nothing by it. Every label the client sends has its rows in
// GrantCaps.cpp (a spend-only label one "any type" row of 0); a test walks the client for them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace devserver {

class GrantCaps {
public:
    static constexpr std::string_view kDefaultLabel = "*";
    static constexpr int kAnyType = 0;  ///< a row bounding the sum over every type of its label

    // The label a grant of `label` is counted under: its own when it has rows, else the default.
    static std::string_view Bucket(std::string_view label);
    // The most `bucket` may add to entry type `type` in one day: its row, else 0.
    static std::int64_t Cap(std::string_view bucket, int type);
    // The most `bucket` may add over all types together in one day, when it has such a row.
    static std::optional<std::int64_t> TotalCap(std::string_view bucket);
    // The most every label together may add to `type` in one day: what a forged client can reach.
    static std::int64_t DailyMaximum(int type);
};

}  // namespace devserver
