// The expedition's reward kinds, each with its description template, and one row of the reward
// table "Config/Expedition/ExpeditionReward".
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/EnumExtension.h"

enum class ExpeditionReward {
    None = 0,
    AddCount_Soldier1 = 1,
    AddCount_Soldier2 = 2,
    AddCount_Soldier3 = 3,
    AddCount_Soldier4 = 4,
    GetBuff_Soldier1 = 5,
    GetBuff_Soldier2 = 6,
    GetBuff_Soldier3 = 7,
    GetBuff_Soldier4 = 8,
    Diamond = 9,
    GiantPoint = 10,
    Iron = 11,
    Coin = 12,
};

std::span<const EnumMember<ExpeditionReward>> EnumMembers(ExpeditionReward);

struct ExpeditionRewardConfig {
    std::string id;
    ExpeditionReward rewardType = ExpeditionReward::None;
    int weight = 0;
    std::vector<double> coe_noAd;  ///< per epoch, entry e − 1
    std::vector<double> coe_ad;
    bool coeIsDecimal = false;  ///< a fraction shown as a percentage
    bool isBuff = false;        ///< listed by the buff overview
};
