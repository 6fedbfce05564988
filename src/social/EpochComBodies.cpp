/*
 * Turns the competition's wire values into what the client works with: score kinds into analytics
 * names, day numbers into the three numbered state fields, and reward rows into reward configs.
 */
#include "social/EpochComBodies.h"

const char* ECTypeName(ECType type) {
    switch (type) {
        case ECType::Rev:
            return "Rev";
        case ECType::Tech:
            return "Tech";
        case ECType::Miracle:
            return "Miracle";
        case ECType::NextLevel:
            return "NextLevel";
    }
    // Reached only by a value cast from outside the four members.
    return "";
}

int EpochComLoginEntity::GetRewardState(int day) const {
    switch (day) {
        case 1:
            return rewardState_1;
        case 2:
            return rewardState_2;
        case 3:
            return rewardState_3;
        default:
            return 0;
    }
}

void EpochComLoginEntity::SetRewardState(int day, int state) {
    if (day == 1) rewardState_1 = state;
    if (day == 2) rewardState_2 = state;
    if (day == 3) rewardState_3 = state;
}

bool EpochComLoginEntity::AllClaimed() const {
    // An answer left at its defaults has all three states at 0, so it counts as unclaimed.
    return rewardState_1 == StateClaimed && rewardState_2 == StateClaimed && rewardState_3 == StateClaimed;
}

std::optional<RewardConfig> RewardEntity::GetReward() const {
    return RewardConfig::FromName(type, amount, param);
}
