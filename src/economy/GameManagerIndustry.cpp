// The game root's industry levels: a purchase or an advance applied to the record and the cost
// cache, its side rewards (iron, daily counts, the first unlock's steps, free levels) and the
// milestones the new levels reach.
#include <algorithm>
#include <optional>

#include "cards/CardEffectManager.h"
#include "cards/CardUtils.h"
#include "core/EnumExtension.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/AllLevelUp.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectLevelAdd.h"
#include "hub/ClueManager.h"
#include "hub/DailyMissionManager.h"
#include "platform/Counter.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/TipManager.h"
#include "ui/TipsMgr.h"

namespace {

// Raises an industry's level or takes its waiting milestone, and feeds the bonuses that follow
// into the power multipliers. UpgradeObjectLevel is the main path: industryUpgrade moves the
// record and the cached cost first, because the later checks read the new levels, and then levelUp
// below 1 means an advance while anything higher is a purchase. Both branches grant through
// UnlockIndustryLevelUp, and bonuses shared by all industries go through UnlockAllLevelUp. Ids
// count from 1 and are stored at id - 1; a missing table row comes back as null and grants
// nothing.
const ObjectCap* UpgradeCap(int id) {
    ConfigManager* tables = ConfigManager::Instance();
    if (!tables || !tables->ObjectCaps || id < 1 || id > static_cast<int>(tables->ObjectCaps->size()))
        return nullptr;
    return &(*tables->ObjectCaps)[static_cast<size_t>(id - 1)];
}

std::shared_ptr<ObjectLevelAdd> UpgradeMilestone(int id, int level) {
    ConfigManager* tables = ConfigManager::Instance();
    return tables ? tables->GETObjectLevelAdd(id, level) : nullptr;
}

// "x收益提高y倍": who profits and by how much.
std::string UpgradeGainText(int target, const std::string& factor) {
    return LocalizationHelper::GetWord("x收益提高y倍", ObjectCap::GetIndustryName(target), factor);
}

void UpgradeAllLevelNotice(int level, const AllLevelUp& taken) {
    TipManager::ShowNotification(
        LocalizationHelper::GetWord("全部产业达到x级", level),
        UpgradeGainText(taken.targetIndustry, Utils::GetNumberString(BigNumber(taken.addNum), 2)), 0, 2.5f);
}

void UpgradeLuckyTip(const std::string& text, int effectType) {
    TipsMgr::ShowLuckyTips(text, CardUtils::Instance()->GetEffectGiantId(effectType).value_or(CardCache{}));
}

}  // namespace

void GameManager::industryUpgrade(int id, int level) {
    if (!PlayerData || id < 1 || id > static_cast<int>(PlayerData->objectLevel.size())) return;
    int& current = PlayerData->objectLevel[static_cast<size_t>(id - 1)];
    // Copied before the addition, because current is a reference and GetCostAdd needs the old
    // level.
    const int before = current;
    current += level;
    const ObjectCap* cap = UpgradeCap(id);
    if (!cap || !industryCost) return;
    // The cached cost is scaled, not rebuilt: 100 at a rate of 1.1 becomes 121 after two levels,
    // and a level of 0 leaves it unchanged.
    auto cached = industryCost->find(parseKey(id));
    if (cached == industryCost->end()) return;
    // The rate of the level before the purchase prices all its levels.
    cached->second =
        cached->second * BigNumber::Pow(BigNumber(static_cast<double>(cap->GetCostAdd(before))), level);
}

// Returns whether a milestone was taken, not whether the level changed: a purchase that reaches
// none gives false.
bool GameManager::UpgradeObjectLevel(int id, int levelUp) {
    if (!PlayerData) return false;
    const int before = PlayerData->getIndustryLevel(id);
    industryUpgrade(id, levelUp);
    DailyMissionManager* daily = DailyMissionManager::Instance();
    if (before != 0) {
        PlayerData->GainBudget(levelUp, "升级获取");
        if (const int k = CardEffectManager::Instance()->getMoreIronBlock(id); k > 0) {
            PlayerData->GainBudget(k, "伟人技能获取");
            UpgradeLuckyTip(LocalizationHelper::GetWord("额外获取x铁块", k), 54);
        }
        // Industries 1 to 10 map to mission types 2 to 11; any other id falls back to 0.
        const int kind = id >= 1 && id <= 10 ? id + 1 : 0;
        daily->SaveDailyMissionData(static_cast<DailyMissonType>(kind), levelUp);
        daily->SaveDailyMissionData(DailyMissonType::完成n次升级, levelUp);
    } else {
        // Clue values start at 0 with industry 2, so id 5 reaches clue 3.
        if (id >= 2 && id <= 10) ClueManager::Instance()->ReachCondition(static_cast<ClueType>(id - 2), true);
        Counter::OnSystemUnlock(parseKey(id), "");
        if (GuideData) GuideData->unlockCount += 1;
        Save(true);
        GuideManager::Instance()->CheckReachCondition();
        Counter::onEvent(
            "project_unlock",
            Counter::Properties{{"project_id", id},
                                {"cumulative_time", static_cast<long long>(PlayerData->inGameTime) / 60}});
    }

    BigNumber saved = BigNumber::Zero();
    const int next = before + levelUp;
    bool result = false;
    // An advance adds no level: with levelUp 0, next equals before, and the search runs from the
    // last recorded milestone up to the level already held.
    if (levelUp < 1) {
        daily->SaveDailyMissionData(DailyMissonType::完成n次进阶, 1);
        PlayerData->levelUpTimes += 1;
        EquipmentManager::Instance()->CheckUnlockByType(UnLockType::LevelUp);
        bool found = false;
        for (int level = PlayerData->getIndustryUnlock(id) + 1; level <= next; ++level) {
            std::shared_ptr<ObjectLevelAdd> milestone = UpgradeMilestone(id, level);
            if (!milestone) continue;
            // The pending advance or breakthrough is taken, whatever its label; the next one waits.
            if (found) break;
            found = true;
            // Must come before CheckIndustryUnlock, which may move the mark higher; afterwards,
            // this call would pull it back down.
            UnlockIndustryLevelUp(id, level);
            // Grants the plain milestones held back behind this one. With advances at 200 and 300,
            // a plain milestone at 250 and level 320, taking 200 also takes 250 here and stops at
            // 300; the outer loop then breaks at 250.
            CheckIndustryUnlock(id, milestone->proLevel, next);
            const std::string label =
                LocalizationHelper::GetWord(EnumExtension::ToDescription(milestone->proAddLable));
            TipManager::ShowNotification(
                ObjectCap::GetIndustryName(id) + LocalizationHelper::GetWord("x成功", label),
                UpgradeGainText(milestone->proAddType, Utils::GetNumberString(milestone->GetProAddNum(), 2)),
                milestone->proAddType, 2.5f);
        }
        result = found;
    } else {
        CardEffectManager* cards = CardEffectManager::Instance();
        cards->CheckCardMoreAddition(id);
        const ObjectCap* cap = UpgradeCap(id);
        ConfigManager* tables = ConfigManager::Instance();
        bool allUnlocked = false;
        for (int level = before + 1; level <= next; ++level) {
            // Each level is tested on its own and priced at the level below it: going from 10 to
            // 13 uses the prices at 10, 11 and 12.
            if (cards->getCardUpgradeRandom(id) && cap)
                saved = saved + cap->getUpgradePowerForLevel(level - 1);
            std::shared_ptr<AllLevelUp> all = tables ? tables->GETAllLevelUp(level) : nullptr;
            if (!all) continue;
            const bool everyIndustry =
                std::all_of(PlayerData->objectLevel.begin(), PlayerData->objectLevel.end(),
                            [level](int l) { return l >= level; });
            if (!everyIndustry) continue;
            if (std::shared_ptr<AllLevelUp> taken = UnlockAllLevelUp(level)) {
                allUnlocked = true;
                UpgradeAllLevelNotice(level, *taken);
            }
        }
        // CheckIndustryUnlock has to stand left of ||: with allUnlocked first, a true value would
        // skip the call and this industry's own milestones.
        result = CheckIndustryUnlock(id, before, next) || allUnlocked;
    }

    if (saved > BigNumber::Zero()) {
        UpgradeLuckyTip(LocalizationHelper::GetWord("此次升级共节省x", Utils::GetNumberString(saved, 2)), 4);
        GetPower(saved);
    }
    Counter::OnButtonEvent("升级", saved > BigNumber::Zero() ? "true" : "false", 0);
    if (result) ReCalculatePower();
    return result;
}

// Grants the plain milestones above curLevel up to nextLevel and stops at the first advance or
// breakthrough. The range is the only guard against a second grant, so curLevel must not lie below
// milestones already taken.
bool GameManager::CheckIndustryUnlock(int id, int curLevel, int nextLevel) {
    bool unlocked = false;
    for (int level = curLevel + 1; level <= nextLevel; ++level) {
        std::shared_ptr<ObjectLevelAdd> milestone = UpgradeMilestone(id, level);
        if (!milestone) continue;
        if (milestone->proAddLable == AddLable::levelUp || milestone->proAddLable == AddLable::getThough)
            break;
        UnlockIndustryLevelUp(id, level);
        unlocked = true;
        TipManager::ShowNotification(
            LocalizationHelper::GetWord("x达到y级", ObjectCap::GetIndustryName(id), milestone->proLevel),
            UpgradeGainText(milestone->proAddType, Utils::GetNumberString(milestone->GetProAddNum(), 2)),
            milestone->proAddType, 2.5f);
    }
    return unlocked;
}

// Does not test whether the milestone was taken before: a second call with the same index
// multiplies its bonus in again.
void GameManager::UnlockIndustryLevelUp(int id, int index) {
    if (!PlayerData) return;
    PlayerData->setIndustryUnlock(id, index);
    if (std::shared_ptr<ObjectLevelAdd> milestone = UpgradeMilestone(id, index))
        powerObjectAddMultiply(milestone->proAddType, milestone->GetProAddNum());
}

// allLevelUnlock only rises here, so levels must be taken in ascending order: once 100 is taken,
// 50 gives null. A level without a row also gives null and leaves the mark alone.
std::shared_ptr<AllLevelUp> GameManager::UnlockAllLevelUp(int level) {
    if (!PlayerData || PlayerData->allLevelUnlock >= level) return nullptr;
    ConfigManager* tables = ConfigManager::Instance();
    std::shared_ptr<AllLevelUp> milestone = tables ? tables->GETAllLevelUp(level) : nullptr;
    if (!milestone) return nullptr;
    PlayerData->allLevelUnlock = level;
    powerObjectAddMultiply(milestone->targetIndustry, BigNumber(static_cast<double>(milestone->addNum)));
    return milestone;
}

// Takes the shared bonuses that the lowest industry already allows. With levels 120, 60 and 90 and
// the mark at 25, rows from 26 to 60 are taken and later ones skipped.
void GameManager::CatchUpAllLevelUps() {
    // On an empty list min_element returns end(), which must not be dereferenced.
    if (!PlayerData || PlayerData->objectLevel.empty()) return;
    ConfigManager* tables = ConfigManager::Instance();
    if (!tables) return;
    const int lowest = *std::min_element(PlayerData->objectLevel.begin(), PlayerData->objectLevel.end());
    const int highest = *std::max_element(PlayerData->objectLevel.begin(), PlayerData->objectLevel.end());
    for (int level = PlayerData->allLevelUnlock + 1; level <= highest; ++level) {
        if (level > lowest || !tables->GETAllLevelUp(level)) continue;
        if (std::shared_ptr<AllLevelUp> taken = UnlockAllLevelUp(level)) UpgradeAllLevelNotice(level, *taken);
    }
}
