/*
 * Clears the day's mission counters and settles which epoch's hard expedition counts today, a
 * choice made on the first read and kept in the record until the next reset.
 */
#include "economy/MissionData.h"

#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"

SAVE_JSON_DATA_IMPL(MissionData)

void MissionData::ResetData() {
    dailyHarvestCarrotCounter = 0;
    dailyArenaBattleCounter = 0;
    dailyExpeditionWinCounter = 0;
    dailyRevolutionCounter = 0;
    dailySingleDrawCounter = 0;
    dailyDiffExpeditionWin = 0;
    DiffExpeditionTargetEpoch = 0;
    industryLevelUpCount = 0;
    findCardCount = 0;
    finishAllDailyMissionCount = 0;
    watchADCount = 0;
    skipADCount = 0;
    GameManager::Save(true);
}

int MissionData::getDiffExpeditionTargetEpoch() {
    GameManager* root = GameManager::Instance();
    const int epoch = root && root->PlayerData ? root->PlayerData->epoch : 0;
    // 0 means not chosen yet, so a chosen epoch stays until ResetData clears it. With the player
    // in epoch 5 the draw is among 3, 4 and 5.
    if (DiffExpeditionTargetEpoch == 0 && epoch > 2) {
        DiffExpeditionTargetEpoch = engine::Random::Range(3, epoch + 1);
        SetDirty();
    }
    return DiffExpeditionTargetEpoch;
}

std::string MissionData::getDiffExpeditionTargetEpochName() {
    const int target = getDiffExpeditionTargetEpoch();
    ConfigManager* tables = ConfigManager::Instance();
    if (target < 1 || !tables) return "";
    tables->ReadEpochConfig();
    if (static_cast<size_t>(target) > tables->epochConfig.size()) return "";
    // Epochs count from 1 and rows from 0, so epoch 3 reads row 2.
    return LocalizationHelper::GetWord(tables->epochConfig[static_cast<size_t>(target - 1)].name);
}
