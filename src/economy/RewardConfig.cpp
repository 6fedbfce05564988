/*
 * Builds rewards from text, either a kind's name or a reward map's value, with unreadable text
 * ending in no reward or in an amount of 0.
 */
#include "economy/RewardConfig.h"

#include <charconv>

#include "core/EnumExtension.h"
#include "core/LogMgr.h"

std::optional<RewardConfig> RewardConfig::FromName(std::string_view typeName, int amount, std::string param) {
    // Member names only: a number is no name.
    if (std::optional<GameRewardType> type = EnumExtension::FromName<GameRewardType>(typeName))
        return RewardConfig(*type, amount, std::move(param));
    Fennick::LogMgr::LogError("RewardConfig: no reward kind named ", std::string(typeName));
    return std::nullopt;
}

RewardConfig RewardConfig::FromValueText(GameRewardType type, const std::string& value) {
    if (type == GameRewardType::Giant) return RewardConfig(type, 1, value);
    int amount = 0;
    // from_chars leaves amount alone when no number leads the text and stops at the first other
    // character: 12a gives 12.
    std::from_chars(value.data(), value.data() + value.size(), amount);
    return RewardConfig(type, amount);
}
