/*
 * Reads reward amounts sent as text or integers and turns a band's entries into RewardConfig
 * values.
 */
#include "events/im/IMRankRewardBody.h"

#include <charconv>

#include "core/LogMgr.h"

bool engine::JsonAdapter<IMRewardAmount>::Read(const nlohmann::ordered_json& in, IMRewardAmount& value) {
    if (in.is_string()) {
        value.text = in.get<std::string>();
        return true;
    }
    if (in.is_number_integer()) {
        value.text = in.dump();
        return true;
    }
    // Fractions, booleans and null are refused, and value stays untouched.
    return false;
}

std::vector<RewardConfig> IMRankRewardInfo::getRewardConfig() const {
    std::vector<RewardConfig> out;
    for (const IMRankRewardItem& item : list) {
        if (item.type.empty()) continue;
        int amount = 0;
        const std::string& text = item.amount.text;
        const char* end = text.data() + text.size();
        auto [at, ec] = std::from_chars(text.data(), end, amount);
        // The whole text must be a number that fits an int: "12" passes, while "12a", "1.5" and an
        // empty text are logged and skipped.
        if (ec != std::errc() || at != end) {
            Fennick::LogMgr::LogError("IMRankRewardInfo: the amount is no whole number: " + text);
            continue;
        }
        if (std::optional<RewardConfig> reward = RewardConfig::FromName(item.type, amount, item.param))
            out.push_back(*reward);
    }
    return out;
}
