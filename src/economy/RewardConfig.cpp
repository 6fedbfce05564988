#include "economy/RewardConfig.h"

#include "core/LogMgr.h"

std::optional<RewardConfig> RewardConfig::FromName(std::string_view typeName, int amount, std::string param) {
    // Member names only: a number is no name.
    for (const EnumMember<GameRewardType>& m : EnumMembers(GameRewardType{}))
        if (m.name == typeName) return RewardConfig(m.value, amount, std::move(param));
    Fennick::LogMgr::LogError("RewardConfig: no reward kind named ", std::string(typeName));
    return std::nullopt;
}
