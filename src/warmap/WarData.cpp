/*
 * Keeps the campaign record's timing rules, its reset and its diamond-carrot slots. Times are
 * stored as text stamps of UnbiasedTime and decoded when an elapsed time is needed; most changes
 * here end in Save, which picks the writing route.
 */
#include "warmap/WarData.h"

#include <algorithm>

#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "net/UnbiasedTime.h"
#include "ui/UIMgr.h"
#include "warmap/UI_War.h"
#include "warmap/WarConfig.h"
#include "warmap/WarManager.h"

SAVE_JSON_DATA_IMPL(WarData)

void WarData::Save() {
    GameManager* root = GameManager::Instance();
    // Compared by address: a record other than the root's own is written directly, since a save
    // through the root would not cover it.
    if (root && root->getWarData().get() == this)
        GameManager::Save(true);
    else
        SaveDataMgr::Instance()->SavePlayerData(*this);
}

void WarData::SyncLastHavestCarrotTime() {
    lastHavestCarrotTime = PlayerData::Stamp(UnbiasedTime::Now());
    Save();
}

double WarData::GetHavestCarrotCoolTime(double defaultValue) const {
    UIMgr* screens = UIMgr::HeldInstance();
    if (lastHavestCarrotTime.empty() || !screens || !screens->FindUI<UI_War>()) return defaultValue;
    const float cool = static_cast<float>(WarManager::Instance()->warConfig().havestCarrotCoolTime);
    const float since = static_cast<float>(
        (UnbiasedTime::Now() - PlayerData::DecodeStamp(lastHavestCarrotTime)).TotalSeconds());
    // With a cool-down of 60, 45 seconds since the harvest leave 15, and 100 leave 0. A stamp 10
    // seconds ahead of now would give 70 and is held at 60. The inner max keeps the upper bound
    // from falling below the lower, which clamp does not allow.
    return std::clamp(cool - since, 0.0f, std::max(cool, 0.0f));
}

double WarData::GetOfflineTime() {
    if (lastHavestTime.empty()) {
        lastHavestTime = PlayerData::Stamp(UnbiasedTime::Now());
        Save();
        return 40000;
    }
    return (UnbiasedTime::Now() - PlayerData::DecodeStamp(lastHavestTime)).TotalSeconds();
}

void WarData::ClearSaveData() {
    curArea = "1-2";
    areaOccupyDict.clear();
    areaShowDict.clear();
    enemyTransDict.clear();
    foodTransList.clear();
    foodTimeDict.clear();
    foodDoubleTransList.clear();
    diamondMineTransDict.clear();
    ironMineTransDict.clear();
    miracleTransDict.clear();
    areaOutlineList.clear();
    curBattleArea.clear();
    Save();
}

void WarData::AddDiamondCarrotCount() {
    // Seeding does not end the call: the first one goes on to add DiamondCarrot_2, leaving three
    // slots.
    if (diamondCarrot_state.empty()) {
        diamondCarrot_state["DiamondCarrot_0"] = true;
        diamondCarrot_state["DiamondCarrot_1"] = false;
        growingDiamondCarrotIndex = 1;
        lastHavestDiamondCarrotTime = PlayerData::Stamp(UnbiasedTime::Now());
    }
    // With slots 1 and 2 the search starts at 2, finds it taken and settles on 3.
    size_t n = diamondCarrot_state.size();
    while (diamondCarrot_state.contains("DiamondCarrot_" + std::to_string(n))) ++n;
    diamondCarrot_state["DiamondCarrot_" + std::to_string(n)] = false;
    Save();
}

void WarData::changeFoodState(const std::string& foodTrans, bool b, const std::string& from) {
    Fennick::LogMgr::LogNormal("changeFoodState foodTrans:", foodTrans, "b", b ? "True" : "False", "from",
                               from);
    // Changes memory only; a caller that wants the state kept must save.
    foodStateDict[foodTrans] = b;
}
