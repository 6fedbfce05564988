/*
 * Prices an industry's next levels, picks how many one purchase buys and works out its coins per
 * second. The level comes from the player record, and the price starts from a cost base that is
 * looked up in the game root's cache first, then in the record, then computed from the row. The
 * pricing functions grow that base by the rate of the current level and apply the research and
 * card factors last. GetMaxLevelUp calls the batch price repeatedly to find the largest count the
 * coins cover. Missing root or player records give neutral or zero results.
 */
#include "economy/ObjectCap.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "cards/CardEffectManager.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "data/UpgradeMode.h"
#include "economy/GameManager.h"

namespace {

GameManager* CapRoot() {
    return GameManager::Instance();
}

PlayerData* CapPlayer() {
    GameManager* root = CapRoot();
    return root ? root->PlayerData.get() : nullptr;
}

std::shared_ptr<Config> CapSettings() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // Falls back to a default-built Config, so callers can read settings without a null test.
    return config ? config : std::make_shared<Config>();
}

std::string CapKindName(IntensifyType kind) {
    return EnumExtension::GetName(kind);
}

}  // namespace

std::string ObjectCap::GetIndustryName(int id) {
    if (id < 0 || id >= static_cast<int>(capNames.size())) return "";
    return LocalizationHelper::GetWord(capNames[static_cast<size_t>(id)]);
}

int ObjectCap::Level() const {
    PlayerData* player = CapPlayer();
    // Ids start at 1 and the level list at 0, so id 3 reads entry 2. An id outside the list counts
    // as level 0.
    if (!player || id < 1 || id > static_cast<int>(player->objectLevel.size())) return 0;
    return player->objectLevel[static_cast<size_t>(id - 1)];
}

float ObjectCap::GetCostAdd(int level) const {
    float rate = 1;
    for (const CostAdd& entry : costAdds) {
        // Stopping at the first entry above the level needs costAdds sorted by rising level. With
        // entries 10 at 1.5 and 50 at 1.2, level 9 gives 1, level 10 gives 1.5 and level 60 gives
        // 1.2.
        if (level < entry.level) break;
        rate = entry.add;
    }
    return rate;
}

BigNumber ObjectCap::CostBase(bool store) const {
    GameManager* root = CapRoot();
    const std::string key = GameManager::parseKey(id);
    // A cached or recorded base is returned without a look at the level, so it has to belong to
    // the current level already.
    if (root && root->industryCost)
        if (auto it = root->industryCost->find(key); it != root->industryCost->end()) return it->second;
    BigNumber base;
    PlayerData* player = CapPlayer();
    const std::string* stored = nullptr;
    if (player)
        if (auto it = player->industryCostData.find(key); it != player->industryCostData.end())
            stored = &it->second;
    if (stored) {
        base = BigNumber::Parse(*stored);
    } else {
        int level = Level();
        // The rate of the current level is applied to all levels below it as well: a first cost of
        // 100 at rate 1.5 gives 225 at level 2.
        base = BigNumber(costBase) * BigNumber::Pow(BigNumber(static_cast<double>(GetCostAdd(level))), level);
    }
    // With `store` false a price can be asked for without filling the cache.
    if (store && root) {
        if (!root->industryCost) root->industryCost.emplace();
        (*root->industryCost)[key] = base;
    }
    return base;
}

BigNumber ObjectCap::CostFactor(int cardLevel) const {
    CardEffectManager* cards = CardEffectManager::Instance();
    return BigNumber(cards->getCardReduce(id)) * cards->getCardLevelReduce(id, cardLevel);
}

BigNumber ObjectCap::getOtherEffect(IntensifyType kind) const {
    GameManager* root = CapRoot();
    const std::string name = CapKindName(kind);
    BigNumber effect(1, 0);
    // 1 leaves a product unchanged; the revolutionAdditon kind gets 0 instead when there is no
    // root.
    if (!root) return kind == IntensifyType::revolutionAdditon ? BigNumber::Zero() : effect;
    return effect * root->getIntensifyAdd(name, 0) * root->getIntensifyAdd(name, id);
}

// Sums a geometric series starting at the base. With base 100, rate 1.5 and three levels, (1 -
// 3.375) / (1 - 1.5) is 4.75, so the sum is 475, the same as 100 + 150 + 225. The rate and the
// card factor are those of the current level for the whole batch, even if it passes the start of
// another costAdds entry.
BigNumber ObjectCap::getUpgradePower_New(int n) const {
    if (!CapPlayer()) return BigNumber::Zero();
    const int count = n == 0 ? 1 : n;
    const int level = Level();
    const BigNumber base = CostBase(true);
    BigNumber sum = base;
    if (count > 1) {
        const float r = GetCostAdd(level);
        if (r == 1.0f) {
            // Every level costs the base: the geometric sum would divide 0 by 0.
            sum = base * BigNumber(static_cast<double>(count));
        } else {
            const double rn = std::pow(static_cast<double>(r), count);
            const float oneMinusR = 1.0f - r;
            sum = base * BigNumber((1.0 - rn) / static_cast<double>(oneMinusR));
        }
    }
    return (sum * getOtherEffect(IntensifyType::levelUpReduce)) * CostFactor(level);
}

BigNumber ObjectCap::getUpgradePowerForLevel(int targetLevel) const {
    const int level = Level();
    const BigNumber base = CostBase(false);
    const BigNumber rate(static_cast<double>(GetCostAdd(level)));
    // A target below the current level divides the growth out again: base 225 at level 2 and rate
    // 1.5 gives 100 for level 0. The card factor is taken at the target level, not the current
    // one.
    BigNumber price = targetLevel >= level ? base * BigNumber::Pow(rate, targetLevel - level)
                                           : base / BigNumber::Pow(rate, level - targetLevel);
    return price * getOtherEffect(IntensifyType::levelUpReduce) * CostFactor(targetLevel);
}

BigNumber ObjectCap::getUpgradePower(int targetLevel) const {
    const int level = Level();
    int steps = targetLevel == -1 ? 0 : targetLevel - level;
    // A target below the current level is priced as the current level. Unlike
    // getUpgradePowerForLevel, the card factor stays at the current level too.
    if (steps < 0) steps = 0;
    const BigNumber base = CostBase(true);
    const BigNumber rate(static_cast<double>(GetCostAdd(level)));
    return base * BigNumber::Pow(rate, steps) * getOtherEffect(IntensifyType::levelUpReduce) *
           CostFactor(level);
}

BigNumber ObjectCap::getPowerAdd() const {
    GameManager* root = CapRoot();
    if (!root) return BigNumber::One();
    return root->getPowerObjectAdd(0) * root->getPowerObjectAdd(id);
}

double ObjectCap::getEquipmentPowerAdd() const {
    return GameManager::getEquipmentAdd(0) * GameManager::getEquipmentAdd(id);
}

BigNumber ObjectCap::getPowerPerSec() const {
    const int level = Level();
    GameManager* root = CapRoot();
    PlayerData* player = CapPlayer();
    // An industry at level 0 earns nothing, whatever its multipliers.
    if (level == 0 || !root || !player) return BigNumber::Zero();
    CardEffectManager* cards = CardEffectManager::Instance();
    BigNumber income(productBase * level);
    income *= getPowerAdd();
    income *= getEquipmentPowerAdd();
    income *= getOtherEffect(IntensifyType::product);
    // A boost of 1 or less is skipped, so a value of 0 here does not wipe out the income. The two
    // other guarded multipliers below work the same way, while the unguarded ones are applied even
    // at 0.
    if (player->industryMedicineAdd > 1) income *= static_cast<double>(player->industryMedicineAdd);
    income *= root->GetRevolutionBonus();
    income *= cards->getCardAddition(id) * cards->getCardLevelAddition(id);
    income *= player->industryRate;
    income *= player->getProjectEvolve(id);
    if (root->doubleBenefitEffect > 1) income *= root->doubleBenefitEffect;
    if (root->powerPerMult > BigNumber::One()) income *= root->powerPerMult;
    income *= root->getCardMoreAdditionEffect(id);
    income *= root->GetRevIndustryAddition(id);
    income *= player->GetRewardCoinAdd();
    return income;
}

int ObjectCap::getUpgradeLable() const {
    PlayerData* player = CapPlayer();
    if (!player) return static_cast<int>(AddLable::intensify);
    // Comes first, so during a revolution an industry not yet in the success cache shows evolution
    // even when a milestone is waiting.
    if (player->inRevolution &&
        std::find(player->RevolutionSucCache.begin(), player->RevolutionSucCache.end(), id) ==
            player->RevolutionSucCache.end())
        return static_cast<int>(AddLable::evolution);
    if (ConfigManager* tables = ConfigManager::Instance())
        if (auto row = tables->GETNextObjectLevelUp(id, player->getIndustryUnlock(id));
            row && Level() >= row->proLevel)
            return static_cast<int>(row->proAddLable);
    return static_cast<int>(AddLable::intensify);
}

int ObjectCap::GetLevelLimit() const {
    GameManager* root = CapRoot();
    return levelLimit + (root ? root->GetEpochLevelLimit() : 0) +
           CardEffectManager::Instance()->GetIndustryLevelLimit(id);
}

// The answer is not a promise that the player can pay. The fixed modes return their count without
// looking at the coins, and Max returns 1 with its price when not even one level is affordable, so
// the caller has to compare the cost with the coins. Level 0 returns 0, yet still sets the price
// of one level.
int ObjectCap::GetMaxLevelUp(BigNumber& cost) const {
    const int level = Level();
    PlayerData* player = CapPlayer();
    auto one = [&] {
        cost = getUpgradePower_New(1);
        return 1;
    };
    if (level == 0 || !player) {
        cost = getUpgradePower_New(1);
        return 0;
    }
    int fixed = 0;
    switch (player->UpgradeMode) {
        case UpgradeMode::Single:
            fixed = 1;
            break;
        case UpgradeMode::Ten:
            fixed = 10;
            break;
        case UpgradeMode::Hundred:
            fixed = 100;
            break;
        case UpgradeMode::Max:
            break;
    }
    if (fixed > 0) {
        cost = getUpgradePower_New(fixed);
        return fixed;
    }

    std::shared_ptr<Config> settings = CapSettings();
    ConfigManager* tables = ConfigManager::Instance();
    const int unlock = player->getIndustryUnlock(id);
    // The root exists here, because the player record was reached through it.
    const BigNumber& coins = CapRoot()->curPower;
    int reach = settings->maxLevelUp;
    if (tables) {
        std::shared_ptr<ObjectLevelAdd> next = settings->useMaxTotalConfig
                                                   ? tables->GETNextAdvanceObject(id, unlock)
                                                   : tables->GETNextObjectLevelUp(id, unlock);
        // With the milestone at 25 and the level at 18, reach is 7. If the level is already at or
        // past the milestone, reach is 0 or less; that is priced as one level and ends in the
        // fallback to one level at the bottom.
        if (next) reach = next->proLevel - level;
    }
    if (!settings->useMaxTotalConfig) reach = std::min(reach, settings->maxLevelUp);

    int answer = 0;
    if (BigNumber all = getUpgradePower_New(reach); all <= coins) {
        answer = reach;
        cost = all;
    } else if (getUpgradePower_New(1) > coins) {
        return one();
    } else {
        int lo = 0, hi = reach;
        // Halving works because the price grows with the count. `lo` only moves to affordable
        // counts and `hi` to unaffordable ones. With a reach of 10 and coins for 6, the tries are
        // 5, 7 and 6, leaving `lo` at 6 and `hi` at 7.
        while (hi - lo > 1) {
            int mid = lo + (hi - lo) / 2;
            if (getUpgradePower_New(mid) <= coins)
                lo = mid;
            else
                hi = mid;
        }
        if (BigNumber c = getUpgradePower_New(hi); c <= coins) {
            answer = hi;
            cost = c;
        } else if (BigNumber c2 = getUpgradePower_New(lo); c2 <= coins) {
            answer = lo;
            cost = c2;
        }
        if (settings->useMaxTotalConfig && answer > 0 && tables) {
            // The purchase ends exactly on the last milestone within reach.
            const int found = answer;
            int from = unlock;
            // From level 18 with 20 levels affordable and milestones at 25, 30 and 50, the answer
            // goes to 7, then 12, and stops because 38 is below 50. If no milestone is within
            // reach, the count found by the search stands.
            for (auto row = tables->GETNextObjectLevelUp(id, from); row && level + found >= row->proLevel;
                 row = tables->GETNextObjectLevelUp(id, from)) {
                answer = row->proLevel - level;
                cost = getUpgradePower_New(answer);
                from = row->proLevel;
            }
        }
    }
    if (answer < 1) return one();
    return answer;
}
