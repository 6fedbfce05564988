// Rewards as the screens show them (the icon of a kind in either style, the tip text and the
// amount text) and granted. The grant of each kind comes with the economy's reward work.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "ui/UISystemType.h"

namespace engine {
class Sprite;
}

class RewardH {
public:
    // The kind's description ("金币"); its name for a kind without one.
    static std::string GetDescription(GameRewardType type);
    // The fixed icon path of a kind and style; empty when it has none or needs data.
    static std::string GetIconPath(GameRewardType type, UISystemType uiType);
    // Null, with "没有此类型奖励：" + kind, for a kind or style without a picture.
    static std::shared_ptr<engine::Sprite> GetIcon(const RewardConfig& config, UISystemType uiType);
    // The localized tip: description + "tips", "noAD_des" for SkipAdTime.
    static std::string GetDes(GameRewardType type);
    static std::string GetAmount(const RewardConfig& config, bool usePrefix);
    // Grants the list, combined by kind, under the source label, then re-reads the server-kept
    // counters. gainFromServer: the server already credited its server-kept kinds for this claim.
    // So far the kinds the reward helper knows are granted (diamonds through the ledger, coins,
    // iron and new cards locally).
    static void GainMulti(const std::vector<RewardConfig>& list, const std::string& getType,
                          bool gainFromServer = false);
};
