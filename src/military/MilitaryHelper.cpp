/*
 * Builds the military texts from fixed word keys, the military record and the upgrade conditions,
 * and passes them through localization.
 */
#include "military/MilitaryHelper.h"

#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"

std::string MilitaryHelper::GetName(int type, bool isNavy, int epoch) {
    if (type < 1 || type > 4) return "";
    // The type's own epoch may lag behind the player's; the player's, or 1 without a player,
    // serves when the record has no entry.
    if (epoch == -1) {
        GameManager* root = GameManager::Instance();
        const int playerEpoch = root && root->PlayerData ? root->PlayerData->epoch : 1;
        epoch = MilitaryData::Current()->SoldierTypeEpoch(type, playerEpoch);
    }
    static const char* const early[4] = {"步兵", "远程", "骑兵", "炮兵"};
    static const char* const modern[4] = {"步兵", "装甲", "飞机", "火炮"};
    static const char* const navy[4] = {"潜艇", "中型舰", "航母", "大型舰"};
    static const char* const later[4] = {"步兵", "弓兵", "骑兵", "炮兵"};
    const char* const* names = early;
    // Only epoch 7 splits by navy: type 3 is "航母" with it and "飞机" without. Epoch 6 ignores the
    // flag, and epochs below 6 keep the early names.
    if (epoch == 6 || (epoch == 7 && !isNavy))
        names = modern;
    else if (epoch == 7)
        names = navy;
    else if (epoch >= 8)
        names = later;
    return LocalizationHelper::GetWord(names[type - 1]);
}

// The condition list stores levels already lowered by one, so they compare directly with the
// stored level.
std::string MilitaryHelper::GetDontReachConditionTips(int type, bool isNavy) {
    MilitaryManager* military = MilitaryManager::Instance();
    military->ReadSoldierUpgradeConditionConfig();
    const int level = military->GetLevel(type, isNavy);
    for (const SoldierUpgradeConfig_CSV& c : military->soldierUpgradeConditionList)
        if (c.curSoldierType == type && c.curSoldierLevel == level)
            return LocalizationHelper::GetWord("请将x升到y级", GetName(c.targetSoldierType, isNavy, -1),
                                               c.targetSoldierLevel);
    return "";
}
