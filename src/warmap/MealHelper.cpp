/*
 * Decides which meal is open, whether its entrance shows, and what a claim pays. ShowEntrance
 * checks the unlock rule first, then asks GetMealType for the open window, then looks at that
 * meal's flag in the saved record. BuildRewardMap works on the row it is given and changes no
 * saved state. Both the index and the row list of the meal table are used, so Init must have run
 * on it.
 */
#include "warmap/MealHelper.h"

#include <algorithm>
#include <cmath>

#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "net/NetTime.h"
#include "warmap/MealData.h"
#include "warmap/WarData.h"

namespace {

const char* MealTypeName(MealType type) {
    switch (type) {
        case MealType::Breakfast:
            return "Breakfast";
        case MealType::Dinner:
            return "Dinner";
        default:
            return "Null";
    }
}

}  // namespace

const EachMealConfig* MealHelper::GetMealConfig(MealType type) {
    ConfigManager* tables = ConfigManager::Instance();
    if (tables && tables->mealConfig) {
        auto it = tables->mealConfig->mealDict.find(type);
        if (it != tables->mealConfig->mealDict.end()) return it->second;
    }
    Fennick::LogMgr::LogError(std::string("饭的配置不存在：") + MealTypeName(type));
    return nullptr;
}

MealType MealHelper::GetMealType() {
    ConfigManager* tables = ConfigManager::Instance();
    if (!tables || !tables->mealConfig) return MealType::Null;
    const int hour = NetTime::Now().Hour();
    // The table's order, not the type's: the earlier row wins where windows overlap.
    for (const EachMealConfig& row : tables->mealConfig->mealConfig) {
        auto it = tables->mealConfig->mealDict.find(row.type);
        // A row counts only if the index points at it. A second Breakfast row is skipped here, so
        // its window never opens a meal that GetMealConfig would answer with the first row.
        if (it == tables->mealConfig->mealDict.end() || it->second != &row) continue;
        // The end hour is excluded: a window of 7 to 10 holds hours 7, 8 and 9. One written as 22
        // to 2 holds no hour.
        if (row.startTime <= hour && hour < row.endTime) return row.type;
    }
    return MealType::Null;
}

std::string MealHelper::PositionText(MealType type) {
    switch (type) {
        case MealType::Breakfast:
            return "干饭_早饭";
        case MealType::Dinner:
            return "干饭_晚饭";
        default:
            return "";
    }
}

std::string MealHelper::RewardReason(MealType type) {
    switch (type) {
        case MealType::Breakfast:
            return GetRewardType::ADFinish_Breakfast;
        case MealType::Dinner:
            return GetRewardType::ADFinish_Dinner;
        default:
            return "";
    }
}

bool MealHelper::ShowEntrance(std::string* label) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->MealData) return false;
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // unlockAll is enough without a war record; the level rule needs both the record and the
    // config.
    const bool unlocked =
        (config && config->unlockAll) ||
        (root->WarData && config && root->WarData->curWarLevel >= config->unlockMealCondition);
    if (!unlocked) return false;
    switch (GetMealType()) {
        case MealType::Breakfast:
            if (root->MealData->finishBreakfast) return false;
            if (label) *label = "早饭";
            return true;
        case MealType::Dinner:
            if (root->MealData->finishDinner) return false;
            if (label) *label = "晚饭";
            return true;
        default:
            return false;
    }
}

namespace {

// Adds to the entry of the same kind or appends a new one. A first value is kept as its text; only
// a second one turns it into a whole-number sum.
void AddMealAmount(RewardHelper::RewardMap& map, GameRewardType kind, const std::string& value) {
    // Cards are ids: each one is its own entry.
    if (kind != GameRewardType::Giant) {
        for (auto& [k, v] : map) {
            if (k != kind) continue;
            double a = 0, b = 0;
            engine::NetFormat::TryParseDouble(v, a);
            engine::NetFormat::TryParseDouble(value, b);
            v = engine::NetFormat::Int(static_cast<int64_t>(a + b));
            return;
        }
    }
    map.emplace_back(kind, value);
}

}  // namespace

RewardHelper::RewardMap MealHelper::BuildRewardMap(const EachMealConfig& meal, double multi,
                                                   int mealDiamond) {
    RewardHelper::RewardMap map;
    // Truncated on its own before any row is added: 5 diamonds at 1.5 give 7. A diamond row of 10
    // then adds 15, for one entry of 22. A bonus of 0 makes no entry.
    const int64_t bonus = static_cast<int64_t>(mealDiamond * multi);
    if (bonus != 0) AddMealAmount(map, GameRewardType::Diamond, engine::NetFormat::Int(bonus));
    for (const EachRewardConfig& row : meal.rewardConfig) {
        if (row.rewardType == GameRewardType::Coin || row.rewardType == GameRewardType::Diamond) {
            double amount = 0;
            if (!engine::NetFormat::TryParseDouble(row.coe, amount))
                Fennick::LogMgr::LogError("MealHelper: the amount is no number: " + row.coe);
            AddMealAmount(map, row.rewardType, engine::NetFormat::Int(static_cast<int64_t>(amount * multi)));
        } else {
            // Other kinds ignore the multiplier.
            AddMealAmount(map, row.rewardType, row.coe);
        }
    }
    return map;
}
