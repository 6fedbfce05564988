#include "events/im/IMRankRewardBody.h"

#include <charconv>

#include "core/LogMgr.h"

std::vector<RewardConfig> IMRankRewardInfo::getRewardConfig() const {
    std::vector<RewardConfig> out;
    for (const IMRankRewardItem& item : list) {
        if (item.type.empty()) continue;
        int amount = 0;
        const char* end = item.amount.data() + item.amount.size();
        auto [at, ec] = std::from_chars(item.amount.data(), end, amount);
        if (ec != std::errc() || at != end) {
            Fennick::LogMgr::LogError("IMRankRewardInfo: the amount is no whole number: " + item.amount);
            continue;
        }
        if (std::optional<RewardConfig> reward = RewardConfig::FromName(item.type, amount, item.param))
            out.push_back(*reward);
    }
    return out;
}
