// The coin carrots of the map: their placing and states at a build, the offline catch-up, which
// carrot grows, the growth and award times.
#include <cmath>

#include "cards/CardManager.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "net/NetTime.h"
#include "net/UnbiasedTime.h"
#include "platform/DirectConditionChecker.h"
#include "platform/DirectOutcomeManager.h"
#include "tutorial/GuideData.h"
#include "warmap/UI_Food.h"
#include "warmap/WarData.h"
#include "warmap/WarHelper.h"
#include "warmap/WarLevelFile.h"
#include "warmap/WarManager.h"

namespace {

// Null when there is no game manager, so the members that use it test the result before reading
// the record.
std::shared_ptr<WarData> FoodRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->getWarData() : nullptr;
}

// The sum of one coefficient of the active effects of a type, each cut toward zero first.
int EffectSum(int type, size_t coefficient) {
    // The cut happens per effect and not on the total: coefficients 1.9 and 1.9 add up to 2, not
    // 3. An effect whose list is too short for the asked coefficient adds nothing.
    int sum = 0;
    CardManager* cards = CardManager::Instance();
    if (!cards) return 0;
    for (const AdditionData& effect : cards->GetAdditionList(type))
        if (coefficient < effect.coe.size()) sum += static_cast<int>(effect.coe[coefficient]);
    return sum;
}

// Null for a key that does not parse, a tile without a carrot or an object without the component,
// so callers have to test it.
UI_Food* MapFood(const WarManager& map, const std::string& key) {
    auto rc = WarManager::GetFoodTransPos(key);
    engine::GameObject* obj = rc ? map.GetCurAreaFood(rc->first, rc->second) : nullptr;
    return obj ? obj->GetComponent<UI_Food>() : nullptr;
}

// A position with no entry in foodStateDict counts as unripe.
bool IsRipe(const WarData& record, const std::string& key) {
    auto it = record.foodStateDict.find(key);
    return it != record.foodStateDict.end() && it->second;
}

}  // namespace

// Splits at the first '-', so "3-12" gives row 3 and column 12. std::stoi throws on an empty or
// non-numeric half and on overflow; these cases come back as nullopt like a key without a dash.
std::optional<std::pair<int, int>> WarManager::GetFoodTransPos(const std::string& key) {
    const size_t at = key.find('-');
    if (at == std::string::npos) return std::nullopt;
    try {
        return std::make_pair(std::stoi(key.substr(0, at)), std::stoi(key.substr(at + 1)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// On the first showing of a level the carrots come from the level file; later builds place them
// again from the saved foodTransList. The first branch keeps its order: the sort reads the objects
// just placed, and the states are handed out by sorted position.
void WarManager::GenerateFood(bool isFirstShowWar) {
    std::shared_ptr<WarData> record = Record();
    if (!record) return;
    if (isFirstShowWar) {
        GenerateFoodFromConfig(*record);
        SortFoodList(*record);
        if (record->curWarLevel == 1)
            InitializeFoodState(*record);
        else
            UpdateFoodState(*record);
        SetFoodShow();
        record->lastHavestTime = PlayerData::Stamp(UnbiasedTime::Now());
        GameManager::Save(true);
        return;
    }
    // The number a carrot gets here is its list position plus one, so the saved order has to stay
    // as SortFoodList left it.
    for (size_t k = 0; k < record->foodTransList.size(); ++k)
        if (auto rc = GetFoodTransPos(record->foodTransList[k]))
            ShowObject(ObjectType::Food, rc->first, rc->second, "food" + std::to_string(k + 1),
                       static_cast<int>(k) + 1);
    // Coming back from a battle is not time spent offline, so that build skips the catch-up. The
    // flag is used up here and the next build counts the time away again.
    if (exitFromBattle) {
        exitFromBattle = false;
    } else {
        const double away = record->GetOfflineTime();
        const double growth = GetTotalGrowupTime();
        // One carrot ripens for each full growth time away, three at most. With a growth time of
        // 100 s, 250 s away gives 2 and 99 s gives 0.
        int ripen = away >= 3 * growth ? 3 : away >= 2 * growth ? 2 : away >= growth ? 1 : 0;
        for (const std::string& key : record->foodTransList) {
            // Three growth times ripen the whole list. Below that only an unripe carrot uses up
            // one of the count, in list order, so ripe ones in between cost nothing.
            if (ripen == 3) {
                record->changeFoodState(key, true, "WarManager|GenerateFood");
            } else if (ripen > 0 && !IsRipe(*record, key)) {
                record->changeFoodState(key, true, "WarManager|GenerateFood");
                --ripen;
            }
        }
    }
    // Has to follow the catch-up, because it picks sprites and the countdown from the states just
    // written.
    SetFoodShow();
}

// Keys are appended in file order and the list is not cleared here, so keys already in it stay in
// front. Without a level file the list stays as it is.
void WarManager::GenerateFoodFromConfig(WarData& record) {
    std::optional<WarLevelFile> file = WarLevelFile::Load(record.curWarLevel);
    if (!file) return;
    for (const WarLevelLine& line : file->lines) {
        const std::string& tag = line.tag();
        if (tag != "food1" && tag != "food2" && tag != "food3") continue;
        record.foodTransList.push_back(line.Key());
        ShowObject(ObjectType::Food, line.row, line.column, tag, WarLevelFile::FoodNumber(tag));
    }
}

// Orders the keys by the number in the tag of the carrot standing on each tile, so the objects
// must already be on the map. A key with no object counts as 0 and moves to the front.
void WarManager::SortFoodList(WarData& record) {
    auto number = [this](const std::string& key) {
        auto rc = GetFoodTransPos(key);
        engine::GameObject* obj = rc ? GetCurAreaFood(rc->first, rc->second) : nullptr;
        return obj ? WarLevelFile::FoodNumber(obj->tag()) : 0;
    };
    std::vector<std::string>& list = record.foodTransList;
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (number(list[j]) < number(list[i])) std::swap(list[i], list[j]);
}

// On level 1 the first carrot starts ripe and the others unripe; a position that already has a
// state keeps it.
void WarManager::InitializeFoodState(WarData& record) {
    for (size_t k = 0; k < record.foodTransList.size(); ++k)
        if (!record.foodStateDict.contains(record.foodTransList[k]))
            record.changeFoodState(record.foodTransList[k], k == 0, "WarManager|InitializeFoodState");
    // Set before the request below, since GetNextGrowupTimeS works out its answer from this stamp.
    record.foodGrowupBeginTime = PlayerData::Stamp(UnbiasedTime::Now());
    DirectOutcomeManager::Instance()->RequestByType(DirectOutcomeType::WarFood,
                                                    DirectFromType::InitializeFoodState,
                                                    std::to_string(GetNextGrowupTimeS()));
}

// Carries ripeness over to the new level by position, not by key: old states ripe, unripe, ripe
// make the first and third new carrots ripe. The old values follow the iteration order of
// foodStateDict and must be copied before the clear.
void WarManager::UpdateFoodState(WarData& record) {
    std::vector<bool> old;
    for (const auto& [key, ripe] : record.foodStateDict) old.push_back(ripe);
    record.foodStateDict.clear();
    GameManager::Save(true);
    for (size_t k = 0; k < record.foodTransList.size(); ++k)
        if (!record.foodStateDict.contains(record.foodTransList[k]))
            // A position the old level had no carrot for starts unripe.
            record.changeFoodState(record.foodTransList[k], k < old.size() && old[k],
                                   "WarManager|UpdateFoodState");
}

// Brings the first three carrots on the map in line with the record: ripe ones are flagged, unripe
// ones get their sprite reset, and one unripe carrot counts down.
void WarManager::SetFoodShow() {
    std::shared_ptr<WarData> record = Record();
    if (!record) return;
    const std::vector<std::string>& list = record->foodTransList;
    const size_t n = std::min<size_t>(list.size(), 3);
    // FoodAllGrowup also answers true for an empty state table, so each carrot's own state is
    // still tested before it is flagged.
    if (FoodAllGrowup()) {
        for (size_t k = 0; k < n; ++k)
            if (UI_Food* food = MapFood(*this, list[k]); food && IsRipe(*record, list[k]))
                food->IsGrowup = true;
        return;
    }
    bool counting = false;
    for (size_t k = 0; k < n; ++k) {
        UI_Food* food = MapFood(*this, list[k]);
        if (!food) continue;
        if (IsRipe(*record, list[k])) {
            food->IsGrowup = true;
            continue;
        }
        food->InitSprite();
        food->BeginCutdown = static_cast<int>(k) == record->foodIndex;
        counting = counting || food->BeginCutdown;
    }
    if (counting) return;
    // Reached when the carrot at foodIndex is ripe or has no object. The first unripe one counts
    // down instead, while foodIndex in the record keeps its value.
    for (size_t k = 0; k < n; ++k) {
        UI_Food* food = MapFood(*this, list[k]);
        if (food && !food->IsGrowup && !food->BeginCutdown) {
            food->BeginCutdown = true;
            return;
        }
    }
}

// The effects are in minutes and the result in seconds: a configured 7200 with effects of 5 and 10
// gives 6300. The result has no lower bound here; GetFoodGrowupRestTime copes with a negative
// duration.
int WarManager::GetTotalGrowupTime() {
    return Instance()->warConfig().foodGrowupTime - 60 * EffectSum(15, 0);
}

double WarManager::GetFoodGrowupRestTime(float duration, const std::string& beginTime) {
    const float since =
        static_cast<float>((UnbiasedTime::Now() - WarHelper::DecodeStamp(beginTime)).TotalSeconds());
    // For a duration of 600, 200 s elapsed leaves 400 and 700 s leaves 0. A begin stamp 50 s in
    // the future gives 600, not 650. The inner max keeps the upper bound from dropping below the
    // lower one, which std::clamp does not allow.
    return std::clamp(duration - since, 0.0f, std::max(duration, 0.0f));
}

// Answers 0 when there is no growth to wait for: the farm is locked, no record exists, foodIndex
// is outside the first three or the list, the carrot is ripe, or its time has run out.
int64_t WarManager::GetNextGrowupTimeS() {
    Fennick::LogMgr::LogNormal("GetNextGrowupTimeS 11111: ");
    if (!getUnlockFoodFarm()) return 0;
    std::shared_ptr<WarData> record = FoodRecord();
    if (!record) return 0;
    const int k = record->foodIndex;
    if (k < 0 || k > 2 || k >= static_cast<int>(record->foodTransList.size()) ||
        IsRipe(*record, record->foodTransList[k]))
        return 0;
    const double rest =
        GetFoodGrowupRestTime(static_cast<float>(GetTotalGrowupTime()), record->foodGrowupBeginTime);
    if (rest <= 0) return 0;
    // The remaining seconds are measured with UnbiasedTime, but the moment handed out is counted
    // from NetTime.
    const engine::DateTime at = NetTime::Now().AddSeconds(rest);
    Fennick::LogMgr::LogNormal("GetNextGrowupTimeS 222: ", at.ToString("yyyy/M/d H:mm:ss"));
    return Fennick::TimeUtils::ConvertDateTimeToUtc_10(at);
}

// Moves on from the current carrot, wrapping at the number of live ones, and stops at the first
// unripe one. From index 2 of three with only carrot 1 unripe it passes 0 and stops at 1.
void WarManager::GetNextFoodIndex() {
    std::shared_ptr<WarData> record = Record();
    const int n = LiveCount(foodList);
    if (!record || n <= 0) return;
    // At most one round: the callers call it only while some carrot is unripe.
    for (int step = 0; step < n; ++step) {
        record->foodIndex = (record->foodIndex + 1) % n;
        record->SetDirty();
        const int k = record->foodIndex;
        if (k >= static_cast<int>(record->foodTransList.size()) || !IsRipe(*record, record->foodTransList[k]))
            return;
    }
}

// Points foodIndex straight at the carrot with this key; an unknown key leaves it unchanged.
void WarManager::GetNextFoodIndex(const std::string& key) {
    std::shared_ptr<WarData> record = FoodRecord();
    if (!record) return;
    for (size_t k = 0; k < record->foodTransList.size(); ++k)
        if (record->foodTransList[k] == key) {
            record->foodIndex = static_cast<int>(k);
            record->SetDirty();
        }
}

// One hour in seconds plus the effects' minutes: effects of 10 and 5 give 4500.
int WarManager::GetFoodAwardTime() {
    return 3600 + 60 * EffectSum(16, 0);
}

// Reads the second coefficient of its effects, unlike the other times here, and is 0 without such
// effects.
int WarManager::GetFoodAwardTime_Prob() {
    return 60 * EffectSum(17, 1);
}

// Looks at no more than three states, and a single unripe one makes it false. No record or an
// empty table counts as all ripe.
bool WarManager::FoodAllGrowup() {
    std::shared_ptr<WarData> record = FoodRecord();
    if (!record) return true;
    int seen = 0;
    for (const auto& [key, ripe] : record->foodStateDict) {
        if (seen++ == 3) break;
        if (!ripe) return false;
    }
    return true;
}

void WarManager::Update() {
    if (foodList.empty()) return;
    GameManager* root = GameManager::Instance();
    // Carrots appear from an unlockCount of 7 on, the same limit OnArrival uses before it opens a
    // carrot's pop-up.
    const bool shown = root && root->GuideData && root->GuideData->unlockCount > 6;
    // SetActive is called only on a change, so repeated calls cost no more than the comparison.
    for (engine::Ref<engine::GameObject>& food : foodList)
        if (food && food->activeSelf() != shown) food->SetActive(shown);
}
