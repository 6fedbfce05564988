/*
 * Draws, values, grants and describes expedition rewards, and answers the screens' questions about
 * the current run. Nothing is stored here: the run comes from CrusadeManager's record, the reward
 * rows and weight sums from its tables, and the settings from GetExpeditionConfig. A reward goes
 * from a weighted draw of ids, through GetCoe for its epoch's value, to GetReward, which adds
 * soldiers at once and keeps the gift in the record. The reward table must be read before a draw,
 * and a run must be bound before a coefficient has a value.
 */
#include "military/ExpeditionHelper.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardEffectHelper.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionConfig.h"
#include "military/MilitaryHelper.h"
#include "military/MilitaryManager.h"
#include "military/SoldierConfig_AssetItem.h"
#include "warmap/WarData.h"

namespace {

// Bounds both redraw loops, so a table with too few usable rows ends in a fallback instead of an
// endless loop.
constexpr int kMaxRedraws = 100;

// Null until the record is loaded, so callers test the result before using it.
CrusadeSaveData* ExpeditionRun() {
    return CrusadeManager::Instance()->crusadeSave.get();
}

// Without a record the epoch is 0, which GetCoe treats as out of range and turns into a
// coefficient of 0.
int ExpeditionEpoch() {
    CrusadeSaveData* run = ExpeditionRun();
    return run ? run->ecoph : 0;
}

// Epoch 1 has only soldier groups 1 and 2.
bool ExpeditionGroupMissingInEpochOne(const std::string& id) {
    return ExpeditionEpoch() == 1 && (id == "3" || id == "4" || id == "7" || id == "8");
}

// Returns the first row whose running sum reaches r. With sums 10, 30, 60 a roll of 25 passes 10
// and stops at 30, giving the second row. The index runs beside the ordered map, so the sums must
// stay in the rows' table order. The result is empty when no sum reaches r, as with an empty
// table.
std::string ExpeditionWalkSections(int r) {
    const CrusadeManager* crusade = CrusadeManager::Instance();
    size_t i = 0;
    for (const auto& [id, row] : crusade->rewardConfig) {
        if (i < crusade->rewardWeightSection.size() && crusade->rewardWeightSection[i] >= r) return id;
        ++i;
    }
    return "";
}

// The upper bound of Range is exclusive; the + 1 lets the roll reach the total weight itself.
int ExpeditionRollWeight() {
    return engine::Random::Range(0, ExpeditionHelper::totalRewardWeight + 1);
}

// Types 1 to 8 name soldier groups 1 to 4; 0 for any other type.
int ExpeditionRewardGroup(ExpeditionReward type) {
    // Types 1 to 4 and 5 to 8 cover the same four groups, so types 2 and 6 both give group 2.
    const int t = static_cast<int>(type);
    if (t >= 1 && t <= 4) return t;
    if (t >= 5 && t <= 8) return t - 4;
    return 0;
}

// A coefficient as the texts show it: × 100 for a fraction, in double, then rounded up in float.
int ExpeditionShownNumber(const ExpeditionRewardConfig& row, double coe) {
    // The narrowing to float drops the tiny excess of the double product: 0.07 × 100 is slightly
    // above 7 in double and would round up to 8, but as a float it is exactly 7.
    const double shown = row.coeIsDecimal ? coe * 100 : coe;
    return static_cast<int>(std::ceil(static_cast<float>(shown)));
}

// Fills the reward type's description text with the soldier name and the number, in that order.
// The name depends on the epoch and on whether the next level is at sea, so the same reward can
// read differently later in a run. Types without a soldier group give an empty text.
std::string ExpeditionTemplate(const ExpeditionRewardConfig& row, const engine::NetFormat::Arg& number) {
    const int group = ExpeditionRewardGroup(row.rewardType);
    if (group == 0) return "";
    const std::string name =
        MilitaryHelper::GetName(group, CrusadeManager::Instance()->CurLevelInSea(), ExpeditionEpoch());
    const std::array<engine::NetFormat::Arg, 2> args{engine::NetFormat::Arg(name), number};
    return LocalizationHelper::GetWordList(EnumExtension::ToDescription(row.rewardType), args);
}

}  // namespace

// Prefers the settings the config manager already holds and loads the asset only when there are
// none; callers still check for null.
std::shared_ptr<ExpeditionConfig> ExpeditionHelper::GetExpeditionConfig() {
    if (ConfigManager* configs = ConfigManager::Instance())
        if (configs->expeditionConfig) return configs->expeditionConfig;
    return engine::Resources::Load<ExpeditionConfig>(ExpeditionConfig::AssetPath);
}

std::string ExpeditionHelper::GetRanRewardId() {
    std::string id = ExpeditionWalkSections(ExpeditionRollWeight());
    for (int tries = 0; ExpeditionGroupMissingInEpochOne(id) && tries < kMaxRedraws; ++tries) {
        const std::string again = ExpeditionWalkSections(ExpeditionRollWeight());
        // An empty redraw is ignored, so the last real id stays; when the tries run out that id is
        // returned even if its group is missing in epoch 1.
        if (!again.empty()) id = again;
    }
    return id;
}

// Draws up to three distinct ids, each mapped to whether it is an ad reward, then updates the
// record's count of draws without an ad and saves. Without a record the draw still works, but
// nothing is counted.
engine::OrderedMap<std::string, bool> ExpeditionHelper::GetTotalRanRewardId() {
    engine::OrderedMap<std::string, bool> drawn;
    std::shared_ptr<ExpeditionConfig> settings = ExpeditionHelper::GetExpeditionConfig();
    const int adProb = settings ? settings->adRewardProb : 0;
    bool adRolled = false;
    for (int k = 0; k < 3; ++k) {
        std::string id = GetRanRewardId();
        bool isAd = false;
        int redraws = 0;
        while (drawn.contains(id) && redraws < kMaxRedraws) {
            id = GetRanRewardId();
            ++redraws;
            if (!adRolled) isAd = adRolled = adProb >= engine::Random::Range(0, 100);
        }
        // A table with fewer than three drawable rows cannot give three distinct ids.
        if (drawn.contains(id)) {
            Fennick::LogMgr::LogError("远征奖励可抽取的配置不足三个");
            break;
        }
        drawn.insert_or_assign(id, isAd);
    }
    if (CrusadeSaveData* run = ExpeditionRun()) {
        // The counter spans calls. With mustAdRewardCount 3, three sets in a row without an ad
        // bring it to 1, 2, 3; the third resets it to 0 and has one of its rewards turned into an
        // ad reward. As the counter is raised before the comparison, a setting of 0 does not match
        // a counter that starts from 0.
        if (adRolled) {
            run->noAdRewardCounter = 0;
        } else if (++run->noAdRewardCounter == (settings ? settings->mustAdRewardCount : 0)) {
            run->noAdRewardCounter = 0;
            if (!drawn.empty()) {
                // Each drawn reward has the same chance to become the ad reward, whatever its
                // table weight.
                const int at = engine::Random::Range(0, static_cast<int>(drawn.size()));
                int i = 0;
                for (auto& [id, isAd] : drawn)
                    if (i++ == at) isAd = true;
            }
        }
        CrusadeManager::Instance()->Save();
    }
    return drawn;
}

// The pointer refers into the manager's table, so it must not be kept across a new reading of that
// table.
const ExpeditionRewardConfig* ExpeditionHelper::GetRewardConfig(const std::string& id) {
    const CrusadeManager* crusade = CrusadeManager::Instance();
    auto it = crusade->rewardConfig.find(id);
    if (it != crusade->rewardConfig.end()) return &it->second;
    Fennick::LogMgr::LogError("远征奖励配置id不存在：" + id);
    return nullptr;
}

// The lists hold one entry per epoch from epoch 1, so epoch 3 reads entry 2. An unknown id, an
// epoch of 0 or one past the list gives 0. The card effect's multiplier is applied here, so texts
// and granted amounts both include it.
double ExpeditionHelper::GetCoe(const std::string& id, bool isAd) {
    const ExpeditionRewardConfig* row = GetRewardConfig(id);
    if (!row) return 0;
    const std::vector<double>& list = isAd ? row->coe_ad : row->coe_noAd;
    const int epoch = ExpeditionEpoch();
    if (epoch < 1 || static_cast<size_t>(epoch) > list.size()) return 0;
    return list[static_cast<size_t>(epoch - 1)] * CardEffectHelper::GetExpeditionRewardM();
}

void ExpeditionHelper::GetReward(const std::string& id, bool isAd) {
    const ExpeditionRewardConfig* row = GetRewardConfig(id);
    if (!row) return;  // logged; the shipped table names every id it draws
    const int type = static_cast<int>(row->rewardType);
    if (type == 0) {
        Fennick::LogMgr::LogError("空奖励");
        return;
    }
    // Types above 8 are neither granted nor kept by this method.
    if (type > 8) return;
    const double coe = GetCoe(id, isAd);
    // Soldier types grant whole soldiers, rounded up: a coefficient of 12.3 adds 13. The numeric
    // reward type doubles as the group number. AddSoldiers does not save by itself; the GainReward
    // call below does.
    if (type <= 4)
        CrusadeManager::Instance()->AddSoldiers(static_cast<SoldierGroupType>(type),
                                                static_cast<int>(std::ceil(static_cast<float>(coe))));
    // The unrounded coefficient is stored, so a later change of the card multiplier or epoch does
    // not alter rewards already kept.
    if (CrusadeSaveData* run = ExpeditionRun()) run->GainReward(id, isAd, coe);
}

// Shows what the reward would give now, in the ad or the normal colour. An unknown id leaves the
// coloured text empty.
std::string ExpeditionHelper::GetRewardDes(const std::string& id, bool isAd) {
    const ExpeditionRewardConfig* row = GetRewardConfig(id);
    const std::string inner =
        row ? ExpeditionTemplate(*row, ExpeditionShownNumber(*row, GetCoe(id, isAd))) : "";
    return std::string("<color=") + (isAd ? "#D34B10" : "#000000") + ">" + inner + "</color>";
}

// Takes the number as it is to be shown: the caller has already turned a fraction into a
// percentage, and nothing is rounded here. An unknown id is not logged, unlike in the other
// overload.
std::string ExpeditionHelper::GetRewardDes(const std::string& id, double coe) {
    const CrusadeManager* crusade = CrusadeManager::Instance();
    auto it = crusade->rewardConfig.find(id);
    if (it == crusade->rewardConfig.end()) return "";
    return ExpeditionTemplate(it->second, coe);
}

std::string ExpeditionHelper::GetRewardDes_All() {
    CrusadeSaveData* run = ExpeditionRun();
    if (!run) return "";
    engine::OrderedMap<std::string, double> sums;
    for (const CrusadeLevelGift& gift : run->curGifts) {
        const CrusadeManager* crusade = CrusadeManager::Instance();
        auto it = crusade->rewardConfig.find(gift.giftID);
        if (it == crusade->rewardConfig.end() || !it->second.isBuff) continue;
        // Equal ids add up to one line, already in display units: fractions of 0.05 and 0.1 show
        // as about 15. Lines follow the order in which each id was first gained.
        sums[gift.giftID] += it->second.coeIsDecimal ? gift.coe * 100 : gift.coe;
    }
    std::string text;
    for (const auto& [id, sum] : sums) text += (text.empty() ? "" : "\n") + GetRewardDes(id, sum);
    return text;
}

std::shared_ptr<engine::Sprite> ExpeditionHelper::GetRewardIcon(const std::string& id) {
    const ExpeditionRewardConfig* row = GetRewardConfig(id);
    const ExpeditionReward type = row ? row->rewardType : ExpeditionReward::None;
    // Group rewards use the icon of the first soldier kind shown for the group in this epoch, on
    // land or at sea; the remaining types use the fixed sprites below, with the head icon as
    // fallback.
    if (const int group = ExpeditionRewardGroup(type)) {
        const std::vector<std::string> shown = MilitaryManager::Instance()->GetShowId(
            group, ExpeditionEpoch(), CrusadeManager::Instance()->CurLevelInSea());
        if (shown.empty()) return nullptr;
        const EachSoldierConfig_AssetItem* asset =
            MilitaryManager::Instance()->GetSoldierAssetItemConfigById(shown.front());
        return asset ? asset->GetIconByLocalize() : nullptr;
    }
    const char* path = "Sprites/Main/main_headicon";
    if (type == ExpeditionReward::Diamond) path = "Sprites/Global/ui_diamond";
    if (type == ExpeditionReward::GiantPoint) path = "Sprites/Card/GiantList/giantlist_giantpoint";
    if (type == ExpeditionReward::Iron) path = "Sprites/Global/ui_iron";
    if (type == ExpeditionReward::Coin) path = "Sprites/Global/ui_coin";
    return LocalizationHelper::GetLocalizeRes<engine::Sprite>(path);
}

int ExpeditionHelper::GetExpeditionPointCount(int level) {
    std::shared_ptr<ExpeditionConfig> settings = ExpeditionHelper::GetExpeditionConfig();
    if (!settings) return 0;
    // The difficulty comes from the manager's current choice, so the points can be shown before a
    // run is bound.
    const std::vector<int>& points =
        CrusadeManager::Instance()->CurDifficulty() == ExpeditionDifficulty::Common
            ? settings->expeditionPointCount_common
            : settings->expeditionPointCOunt_difficult;
    if (level < 1 || static_cast<size_t>(level) > points.size()) return 0;
    return points[static_cast<size_t>(level - 1)];
}

// Maps the unit type seen in the last battle to its deaths, in the order of the bound groups. It
// reads the manager's counts, which remain after the deaths are taken off the army, so it also
// works on the result screen.
engine::OrderedMap<std::string, int> ExpeditionHelper::GetSoldierLossCount() {
    engine::OrderedMap<std::string, int> losses;
    const CrusadeManager* crusade = CrusadeManager::Instance();
    CrusadeSaveData* run = ExpeditionRun();
    if (!run) return losses;
    for (const CrusadeUseSoldiers& used : run->useSoldiers) {
        const auto group = static_cast<SoldierGroupType>(used.groupType);
        const int lost = crusade->GetSoldierLostCount(group);
        if (lost == 0) continue;
        auto it = crusade->soldierBattle.find(group);
        losses.insert_or_assign(it == crusade->soldierBattle.end() ? "" : it->second, lost);
    }
    return losses;
}

// Inverse of the buff half of ExpeditionRewardGroup: group 2 gives type 6.
ExpeditionReward ExpeditionHelper::GetSoldierGiftExID(int group) {
    if (group < 1 || group > 4) return ExpeditionReward::None;
    return static_cast<ExpeditionReward>(group + 4);
}

bool ExpeditionHelper::HaveSoldier() {
    CrusadeSaveData* run = ExpeditionRun();
    // No army bound yet counts as having soldiers, so CanBattle does not refuse a player who has
    // still to bind a run.
    if (!run || run->useSoldiers.empty()) return true;
    for (const CrusadeUseSoldiers& used : run->useSoldiers)
        if (used.soldierCount != 0) return true;
    return false;
}

bool ExpeditionHelper::CanBattle() {
    GameManager* root = GameManager::Instance();
    const int warLevel = root && root->WarData ? root->WarData->curWarLevel : 0;
    const std::shared_ptr<Config> config = ConfigManager::GetConfig();
    std::shared_ptr<ExpeditionConfig> settings = ExpeditionHelper::GetExpeditionConfig();
    // The level index is one past levelCount once all are passed: with 20 levels, index 20 may
    // still fight and 21 may not. Missing settings refuse the battle.
    return config && settings && warLevel >= config->unlockExpeditionCondition &&
           settings->levelCount >= CrusadeManager::Instance()->CrusadeLevelIndex() && HaveSoldier();
}

bool ExpeditionHelper::IsPassLevel() {
    std::shared_ptr<ExpeditionConfig> settings = ExpeditionHelper::GetExpeditionConfig();
    return settings && CrusadeManager::Instance()->CrusadeLevelIndex() > settings->levelCount;
}

bool ExpeditionHelper::ClaimAllTreasure() {
    CrusadeSaveData* run = ExpeditionRun();
    if (!run || run->treasureState.empty()) return false;
    // Only state 0 blocks; levels marked -1, without a treasure, count as settled.
    for (const auto& [level, state] : run->treasureState)
        if (state == 0) return false;
    return true;
}

bool ExpeditionHelper::HaveUnClaimTreasure() {
    CrusadeSaveData* run = ExpeditionRun();
    if (!run || run->treasureState.empty()) return false;
    for (int k = 1; k <= run->crusadeLevelIndex; ++k) {
        auto it = run->treasureState.find(std::to_string(k));
        if (it != run->treasureState.end() && it->second == 0) return false;
    }
    return true;
}

bool ExpeditionHelper::HavePassLevelReward() {
    const std::optional<ExpeditionPassLevelGiant> giant = GetPassLevelGiant();
    std::shared_ptr<CardData> cards = CardData::Current();
    // The giant is on offer only while the player does not own it, so owning it ends the reward
    // even though the pass flag stays set.
    return giant && giant->passed && cards && !cards->giantStar.contains(giant->giantId);
}

// Picks the giant by the chosen difficulty and the run's epoch. Common epochs 3 to 6 share one
// giant and one flag, so passing any of them counts for all four; difficult runs have a giant only
// in epochs 6 and 7. Other combinations give none.
std::optional<ExpeditionPassLevelGiant> ExpeditionHelper::GetPassLevelGiant() {
    CrusadeSaveData* run = ExpeditionRun();
    if (!run) return std::nullopt;
    const ExpeditionDifficulty difficulty = CrusadeManager::Instance()->CurDifficulty();
    const int epoch = run->ecoph;
    if (difficulty == ExpeditionDifficulty::Common && epoch >= 3 && epoch <= 6)
        return ExpeditionPassLevelGiant{"59", run->firstPassCommonDifficulty, "通过时代3 4 5 6普通远征"};
    if (difficulty == ExpeditionDifficulty::Common && epoch == 7)
        return ExpeditionPassLevelGiant{"70", run->firstPassEpoch7Common, "通过时代7普通远征"};
    if (difficulty == ExpeditionDifficulty::Difficult && epoch == 6)
        return ExpeditionPassLevelGiant{"58", run->firstPassDifficultDifficulty, "通过时代6困难远征"};
    if (difficulty == ExpeditionDifficulty::Difficult && epoch == 7)
        return ExpeditionPassLevelGiant{"71", run->firstPassEpoch7Difficulty, "通过时代7困难远征"};
    return std::nullopt;
}

std::string ExpeditionHelper::GetExpeditionPointText(int points, int bonus) {
    // The bonus is shown apart and not added in: 50 points with a bonus of 5 read +50(+5), the
    // bracket in red.
    if (bonus == 0) return "+" + std::to_string(points);
    return engine::NetFormat::Format("+{0}<color={1}>(+{2})</color>", points, "#FF0000", bonus);
}
