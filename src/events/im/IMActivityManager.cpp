/*
 * Runs the IM event's idle game: items bought with power yield power per second, raised by
 * milestones and Tindel cards, beside missions, a pass, gifts and a turntable. The record keeps
 * big numbers as text; ReadItemData parses them into live maps, the game works on those, and
 * SaveData writes them back. Start loads the tables first, then reads the record, then computes
 * PowerPerSec, and a replaced record needs the last two steps again. Mission progress counts for
 * the board in CurrentItemList, which GetCurMissions builds. Server purchases are granted through
 * the change journal.
 */
#include "events/im/IMActivityManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "boot/AssetsLoaderMgr.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"
#include "engine/core/StateDump.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMRankRewardBody.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/passes/ActivityManager.h"
#include "hub/AvatarFrameConfig.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "net/UnbiasedTime.h"
#include "platform/CounterHelper.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

// BuyIMDiamondGift submits under this name and the handler below is registered under it; the two
// must match for a purchase to be granted.
constexpr const char* kDiamondGiftAction = "imDiamondGift";

// The variable exists for its initializer, which registers the handler at program start. The
// handler returns true when an entry is settled and false to have it wait.
[[maybe_unused]] const bool kDiamondGiftRegistered = ChangeJournal::RegisterAction(
    kDiamondGiftAction, [](const PendingChange& change, const HttpEnvelope&, bool bought) {
        // Refused: the server spent nothing.
        if (!bought) return true;
        // A part that cannot be read is settled without a grant, as another try would read the
        // same text.
        IMDiamondGift gift;
        if (!engine::json::Read(change.part, gift, "IM diamond gift")) return true;
        IMActivityManager* im = IMActivityManager::Instance();
        // The event's record is read with the event; until then the entry waits.
        if (!im->ActivityData()) return false;
        // Key stands in for an unreadable kind in the counter text alone; the grant on the next
        // line still requires a real kind. The purchase is counted for the day either way.
        const IMRewardType type = gift.RewardType().value_or(IMRewardType::Key);
        if (gift.RewardType()) im->GainReward({type, gift.rewardCount});
        im->SendIMCounter("购买", std::string("购买-") + IMRewardTypeName(type), 0);
        im->RecorderDailyBuyGift(gift.giftId);
        return true;
    });

constexpr float kIMToastSeconds = 2.5f;
// The repair toast's lead; the toast is a diagnostic, not a player text.
constexpr const char* kIMEventTitle = "元宇宙活动";

std::string IMKey(int index) {
    return std::to_string(index);
}

// The sum is made in 64 bits and then clamped: 2,000,000,000 plus 500,000,000 stays at
// 2,147,483,647 instead of wrapping to a negative balance.
int IMSaturatedAdd(int value, int64_t add) {
    const int64_t sum = static_cast<int64_t>(value) + add;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A multiplier text; an empty one (an entry made without Init) is the multiplier one.
BigNumber IMMultiplier(const std::string& text) {
    return text.empty() ? BigNumber::One() : BigNumber::Parse(text);
}

// A table that fails to load is logged and returned as null, so the methods reading the tables
// test the pointer first.
template <class T>
std::shared_ptr<T> LoadIMTable(const std::string& path) {
    auto table = AssetsLoaderMgr::Instance()->LoadAssetFromResources<T>(path);
    if (!table) Fennick::LogMgr::LogError("IMActivityManager: the table " + path + " does not load");
    return table;
}

// Entry i of the mission's parameters; 0 where the row has fewer.
float MissionValue(const IMMissionItem& mission, size_t i) {
    return i < mission.missionValue.size() ? mission.missionValue[i] : 0.0f;
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool Contains(const std::vector<int>& list, int level) {
    return std::find(list.begin(), list.end(), level) != list.end();
}

// The whole text as an int; none for anything else.
std::optional<int> ParseInt(const std::string& text) {
    // from_chars takes no leading space or plus sign and stops at the first foreign character, so
    // "12" gives 12 while "12a", "+3" and an empty text give none.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// stof throws on text without a number and on values out of range, and it accepts trailing text;
// the used count turns "3x" into none as well.
std::optional<float> ParseFloat(const std::string& text) {
    try {
        size_t used = 0;
        const float value = std::stof(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

// ---- life

std::shared_ptr<IMActivityData> IMActivityManager::ActivityData() const {
    // Fetched anew on each call because ReloadIMActivityData can replace the record. Callers hold
    // the shared pointer while they work, and a null one means there is no event data yet.
    GameManager* root = GameManager::Instance();
    return root ? root->IMActivityData : nullptr;
}

void IMActivityManager::Start(bool isRefresh) {
    // Later calls do nothing unless they ask for a refresh. With no record isStart stays false, so
    // a later call can still do the start.
    if (isStart && !isRefresh) return;
    if (!ActivityData()) return;
    isStart = true;
    // The order matters: reading the record needs the cap table for base values, and the output
    // needs both the tables and the live maps.
    LoadAllConfig();
    ReadItemData();
    RecalOutputPerSec();
}

void IMActivityManager::LoadAllConfig() {
    TindelPoolConfig = LoadIMTable<IMTindelPoolConfig>(IMTindelPoolConfig::AssetPath);
    TindelConfig = LoadIMTable<IMTindelConfig>(IMTindelConfig::AssetPath);
    TindelLevelUpConfig = LoadIMTable<IMTindelLevelUpConfig>(IMTindelLevelUpConfig::AssetPath);
    TurntableConfig = LoadIMTable<IMTurntableConfig>(IMTurntableConfig::AssetPath);
    MissionConfig = LoadIMTable<IMMissionConfig>(IMMissionConfig::AssetPath);
    GlobalConfig = LoadIMTable<::IMGlobalConfig>(::IMGlobalConfig::AssetPath);
    // The member hides the type of the same name here, so the leading :: is needed to name the
    // type.
    IMObjectCapConfig = LoadIMTable<::IMObjectCapConfig>(::IMObjectCapConfig::AssetPath);
    BattlePassConfig = LoadIMTable<IMBattlePassConfig>(IMBattlePassConfig::AssetPath);
    AdGiftConfig = LoadIMTable<IMADGiftConfig>(IMADGiftConfig::AssetPath);
    MissionTypeConfig = LoadIMTable<IMMissionTypeConfig>(IMMissionTypeConfig::AssetPath);
    // Each item has its own milestone table under its index. One that fails stays as a null entry,
    // which ItemRows treats like no entry.
    IMObjectItemConfigDict.clear();
    for (int n = 1; n <= kItemCount; ++n)
        IMObjectItemConfigDict[n] = LoadIMTable<IMObjectItemConfig>(IMObjectItemConfig::AssetPath(n));
}

void IMActivityManager::ReadItemData() {
    std::shared_ptr<IMActivityData> record = ActivityData();
    // All live maps are emptied first; otherwise items and missions of a replaced record would
    // leak into the new one.
    ItemOutputDict.clear();
    ItemOutputShowDict.clear();
    ItemCostDict.clear();
    ItemLevelUpAdditionDict.clear();
    ItemLastLevelDict.clear();
    missionProgressDict.clear();
    // Marks which record the maps belong to. SaveData compares this with the current record before
    // copying anything back.
    liveRecord_ = record;
    if (!record) return;
    for (const auto& [key, entry] : record->objectDataDict) {
        const IMObjectCap* cap = nullptr;
        try {
            // stoi throws on a key that is not a number. Such an entry gets no cap row, so its
            // stored texts are used but no base values are filled in.
            cap = GetItemConfigByIndex(std::stoi(key));
        } catch (const std::exception&) {
        }
        // An empty text means the value was never computed, so the cap row's base output takes its
        // place; the cost below works likewise.
        if (!entry.output.empty())
            ItemOutputDict[key] = BigNumber::Parse(entry.output);
        else if (cap)
            ItemOutputDict[key] = cap->OutputBase();
        ItemLastLevelDict[key] = entry.lastLevel;
        if (!entry.cost.empty())
            ItemCostDict[key] = BigNumber::Parse(entry.cost);
        else if (cap)
            ItemCostDict[key] = cap->CostBase();
        ItemLevelUpAdditionDict[key] = IMMultiplier(entry.levelUpAddition);
    }
    // An empty history marks a record that has not been started: both the lifetime and the
    // spendable power begin at startGold, or at 0 without the global table.
    if (record->historyOutput.empty()) {
        const int startGold = GlobalConfig ? GlobalConfig->startGold : 0;
        record->historyOutput = std::to_string(startGold);
        record->totalOutput = record->historyOutput;
    }
    if (record->expPoint == 0 && GlobalConfig) record->expPoint = GlobalConfig->startExpPoint;
    for (const auto& [id, progress] : record->newMissionProgress)
        missionProgressDict[id] = BigNumber::Parse(progress);
    // Parsed after the start values were filled in above, so a new record gets its start gold in
    // the live values too.
    HistoryPower = BigNumber::Parse(record->historyOutput);
    TotalPower = BigNumber::Parse(record->totalOutput);
    SaveData();
}

void IMActivityManager::RecalOutputPerSec() {
    // The bar starts at one, and the comparison is strict: an item must yield more than 1 to
    // become MaxOutputObjItem, and on a tie the lower index stays. If no item passes, the earlier
    // choice remains.
    BigNumber max = BigNumber::One();
    BigNumber sum;
    // One save for all ten items rather than one per item: the record ends the same.
    recalculating_ = true;
    for (int index = 1; index <= kItemCount; ++index) {
        if (GetItemLevel(index) < 1) continue;
        // This call does more than read: it advances the growth part and applies milestones just
        // reached, so this loop is also what brings all owned items up to date.
        const BigNumber out = GetItemOutput(index);
        ItemOutputShowDict[index] = out;
        if (out > max) {
            max = out;
            MaxOutputObjItem = index;
        }
        sum += out;
    }
    // While the flag is up GetItemOutput does not save; left up, later single calls would never
    // write their progress.
    recalculating_ = false;
    PowerPerSec = sum;
    SaveData();
}

// Reload, read, recalculate: in another order the live maps would still describe the old record.
void IMActivityManager::ResetData() {
    if (GameManager* root = GameManager::Instance()) root->ReloadIMActivityData();
    ReadItemData();
    RecalOutputPerSec();
}

void IMActivityManager::SaveData() {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return;
    // Live values read from another record (one replaced since) are never copied into this one.
    if (liveRecord_.lock() == record) {
        // Writes one live map into the item entries. A live key without an entry is logged and
        // passed over, so saving never creates an item.
        auto each = [&record](const auto& live, const char* error, auto&& store) {
            for (const auto& [key, value] : live) {
                auto it = record->objectDataDict.find(key);
                if (it == record->objectDataDict.end()) {
                    Fennick::LogMgr::LogError(std::string(error) + ": " + key);
                    continue;
                }
                store(it->second, value);
            }
        };
        each(ItemOutputDict, "SaveDataError_ItemOutputDict",
             [](ObjectData& e, const BigNumber& v) { e.output = v.ToString(); });
        each(ItemLastLevelDict, "SaveDataError_ItemLastLevelDict",
             [](ObjectData& e, int v) { e.lastLevel = v; });
        each(ItemCostDict, "SaveDataError_ItemCostDict",
             [](ObjectData& e, const BigNumber& v) { e.cost = v.ToString(); });
        each(ItemLevelUpAdditionDict, "SaveDataError_ItemLevelUpAdditionDict",
             [](ObjectData& e, const BigNumber& v) { e.levelUpAddition = v.ToString(); });
        // A stored text already of the live value keeps its form ("10" stays "10").
        if (BigNumber::Parse(record->historyOutput) != HistoryPower)
            record->historyOutput = HistoryPower.ToString();
        if (BigNumber::Parse(record->totalOutput) != TotalPower) record->totalOutput = TotalPower.ToString();
        // Rebuilt from the live map as a whole, so a mission erased there also disappears from the
        // record.
        std::map<std::string, std::string> progress;
        for (const auto& [id, value] : missionProgressDict) progress[id] = value.ToString();
        record->newMissionProgress = std::move(progress);
    }
    // Runs even when the live maps belong to another record: direct changes to this record, such
    // as keys or tickets, are still written.
    SaveDataMgr::Instance()->SavePlayerData(*record);
}

// ---- items

const IMObjectCap* IMActivityManager::GetItemConfigByIndex(int index) const {
    // Searches by row id, not by position. The pointer leads into the loaded table, so it must not
    // be kept across LoadAllConfig.
    if (!IMObjectCapConfig) return nullptr;
    for (const IMObjectCap& row : IMObjectCapConfig->itemList)
        if (row.id == index) return &row;
    return nullptr;
}

const std::vector<IMObjectItemConfigItem>* IMActivityManager::ItemRows(int index) const {
    auto it = IMObjectItemConfigDict.find(index);
    // Null also for an empty table, so a caller with a result can rely on at least one row;
    // GetItemOutput needs this for its index n - 1.
    if (it == IMObjectItemConfigDict.end() || !it->second || it->second->itemList.empty()) return nullptr;
    return &it->second->itemList;
}

int IMActivityManager::GetItemLevel(int index) const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return 0;
    auto it = record->objectDataDict.find(IMKey(index));
    return it == record->objectDataDict.end() ? 0 : it->second.level;
}

// Output is (growth + B × (level - 1)) × card multiplier × milestone multiplier. The call also
// brings growth, last level and milestones up to the current level and stores them, so it is not a
// plain getter.
BigNumber IMActivityManager::GetItemOutput(int index) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    const IMObjectCap* cap = GetItemConfigByIndex(index);
    const std::vector<IMObjectItemConfigItem>* rows = ItemRows(index);
    if (!record || !cap || !rows) {
        Fennick::LogMgr::LogError("IMActivityManager: item " + std::to_string(index) +
                                  " has no cap or milestone rows; its output is 0");
        return BigNumber::Zero();
    }
    const std::string key = IMKey(index);
    int level = GetItemLevel(index);
    if (level < 1) return BigNumber::Zero();
    // The number of milestone rows already applied. It is a copy, so the count raised in the loop
    // further down does not disturb it.
    const int k = record->objectLevelUpCount.try_emplace(key, 0).first->second;
    // A reference into the live map: the multiplication below changes the stored growth itself. An
    // item seen for the first time starts from its base output.
    BigNumber& growth = ItemOutputDict.try_emplace(key, cap->OutputBase()).first->second;
    int& lastLevel = ItemLastLevelDict.try_emplace(key, 0).first->second;

    const size_t n = rows->size();
    // The segment is the first row from k on whose level is still ahead, or the last row when none
    // is. With rows at 10, 25 and 50, k = 0 and level 12, that is the row of 25.
    size_t segment = n - 1;
    if (k >= 0 && static_cast<size_t>(k) < n) {
        for (size_t j = static_cast<size_t>(k); j < n; ++j)
            if ((*rows)[j].addLevel > level) {
                segment = j;
                break;
            }
        // A zero factor would wipe out the growth for good, so the last row is used instead.
        if ((*rows)[segment].outputA == 0) segment = n - 1;
    }
    const IMObjectItemConfigItem& seg = (*rows)[segment];

    // Growth is advanced by the levels gained since the last call. At level 15 with last level 10
    // that is 5 steps; an item never computed counts from level 1, whose growth is the base, so it
    // takes 14.
    int steps = lastLevel == 0 ? level - 1 : level - lastLevel;
    if (steps < 0) {
        // The stored level fell below the one the growth part was brought to: raise it back.
        record->objectDataDict[key].level -= steps;
        Fennick::SdkMgr::Instance()->showGameTips(std::string(kIMEventTitle) + "异常！_" + key + "_" +
                                                  std::to_string(level) + "_" + std::to_string(steps));
        level -= steps;
        steps = 0;
    }
    // With 0 steps the power is 1 and growth keeps its value, so calling again at the same level
    // does not compound it.
    growth = growth * BigNumber::Pow(BigNumber(static_cast<double>(seg.outputA)), steps);
    // Must follow the growth step at once: if the two got out of line, the same levels would be
    // multiplied in twice.
    lastLevel = level;

    const BigNumber value =
        (growth + seg.OutputB() * BigNumber(static_cast<double>(static_cast<float>(level - 1)))) *
        GetTindelAddition(index);

    // Applied before the output is formed below, so a milestone reached by this level already
    // counts in the returned value.
    BigNumber& multiplier = ItemLevelUpAdditionDict.try_emplace(key, BigNumber::One()).first->second;
    const std::string name = GetItemName(index);
    // Starts at the first row not yet applied and runs while the level has reached it. With rows
    // at 10, 25, 50 and 100, k = 1 and level 60, the rows of 25 and 50 are applied and the count
    // becomes 3, so neither is applied again.
    for (size_t j = static_cast<size_t>(std::max(k, 0)); j < n && level >= (*rows)[j].addLevel; ++j) {
        const IMObjectItemConfigItem& row = (*rows)[j];
        multiplier = multiplier * row.AddNum();
        record->objectLevelUpCount[key] += 1;
        TipManager::ShowNotification(
            LocalizationHelper::GetWord("x达到y级", name, row.addLevel),
            LocalizationHelper::GetWord("x收益提高y倍", name, Utils::GetNumberString(row.AddNum(), 1)), index,
            kIMToastSeconds);
    }
    const BigNumber output = value * multiplier;
    // Inside RecalOutputPerSec the save is left to the caller, which writes once after its loop.
    if (!recalculating_) SaveData();
    return output;
}

BigNumber IMActivityManager::GetLevelUpCost(int index, int& upLevel) {
    // The caller's number is an output: it receives how many levels the returned price buys. It is
    // set first so that early returns also leave it at one.
    upLevel = 1;
    const IMObjectCap* cap = GetItemConfigByIndex(index);
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!cap || !record) {
        Fennick::LogMgr::LogError("IMActivityManager: item " + std::to_string(index) +
                                  " has no cap row; its cost is 0");
        return BigNumber::Zero();
    }
    const int level = GetItemLevel(index);
    // An item not owned costs its base price for the first level, whatever the purchase mode.
    if (level < 1) return cap->CostBase();
    // The cached cost is the price of the next single level and already contains the growth of
    // earlier levels; a multi-level price is built from it.
    const BigNumber base = ItemCostDict.try_emplace(IMKey(index), cap->CostBase()).first->second;
    const BigNumber a(static_cast<double>(cap->costA));
    switch (record->upgradeMode) {
        case 0:
            upLevel = 1;
            break;
        case 1:
            upLevel = 10;
            break;
        case 2:
            upLevel = 100;
            break;
        default: {
            // Mode 3 aims at the first milestone above the level: at level 12 with rows at 10 and
            // 25 the gap is 13. Past the last row there is no gap and one level is bought.
            int gap = 0;
            if (const std::vector<IMObjectItemConfigItem>* rows = ItemRows(index))
                for (const IMObjectItemConfigItem& row : *rows)
                    if (row.addLevel > level) {
                        gap = row.addLevel - level;
                        break;
                    }
            if (gap <= 0) break;
            upLevel = ModeThreeLevels(base, a, gap);
            break;
        }
    }
    // base × (a^u − 1) / (a − 1), or base × u when a is 1; one level is the base itself.
    if (upLevel == 1) return base;
    // The general formula divides by a - 1, so a factor of one needs its own case.
    if (a == BigNumber::One()) return base * BigNumber(static_cast<double>(upLevel));
    // With base 100, a = 2 and three levels: 100 × (8 - 1) / 1 = 700, the same as 100 + 200 + 400.
    return base * (BigNumber::Pow(a, upLevel) - BigNumber::One()) / (a - BigNumber::One());
}

int IMActivityManager::ModeThreeLevels(const BigNumber& base, const BigNumber& a, int gap) const {
    // s(c) = base × (1 + a + … + a^c), the price of c + 1 levels; the purchase counts while
    // c < gap and the power covers s(c), so it ends at the first c with c == gap or s(c) > power.
    const BigNumber one = BigNumber::One();
    // The closed form needs real growth and a positive price; otherwise it would divide by zero or
    // take a logarithm that says nothing.
    if (a > one && base > BigNumber::Zero()) {
        auto s = [&](int c) { return base * (BigNumber::Pow(a, c + 1) - one) / (a - one); };
        // Start from the logarithm's estimate, then settle on the exact boundary.
        const BigNumber q = TotalPower * (a - one) / base + one;
        int c = 1;
        if (q > one) {
            // The logarithm comes from mantissa and exponent, so q may exceed the range of double.
            // Base 10, a = 2 and power 100 give q = 11 and an estimate of 2.46, floored to 2.
            const double est = (std::log10(q.Number) + q.Digits) / std::log10(a.ToDouble()) - 1;
            // A factor so near one that its logarithm is zero gives no finite estimate; the search
            // then starts from 1.
            if (std::isfinite(est))
                c = static_cast<int>(std::clamp(std::floor(est), 1.0, static_cast<double>(gap)));
        }
        while (c > 1 && !(TotalPower >= s(c - 1))) --c;
        while (c < gap && TotalPower >= s(c)) ++c;
        // In the example s(2) = 70 is covered and s(3) = 150 is not, so the result is 3 levels for
        // 70. The result is at least 1 even when that level cannot be paid; LevelUpItem tests the
        // price afterwards.
        return c;
    }
    // No geometric growth to solve: the purchase's own steps.
    int count = 0;
    // The sum runs one level ahead of the count. With base 10, a = 1, power 35 and gap 5 it reads
    // 20, 30, 40 at counts 1, 2, 3; 40 is too much, so 3 levels are bought for 30.
    BigNumber term = base;
    BigNumber sum = base;
    do {
        count += 1;
        term = term * a;
        sum = sum + term;
    } while (count < gap && TotalPower >= sum);
    return count;
}

// Price and level count come from one GetLevelUpCost call, so what is paid matches what is added.
// PowerPerSec does not change here; it follows at the next RecalOutputPerSec.
void IMActivityManager::LevelUpItem(int index, const std::function<void()>& callback) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    const IMObjectCap* cap = GetItemConfigByIndex(index);
    if (!record || !cap) {
        Fennick::LogMgr::LogError("IMActivityManager: item " + std::to_string(index) +
                                  " has no cap row; not bought");
        return;
    }
    int upLevel = 1;
    // Also sets upLevel, which the level, the next cost and the mission progress below all use.
    const BigNumber cost = GetLevelUpCost(index, upLevel);
    if (cost > TotalPower) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("能量不足"), kIMToastSeconds);
        return;
    }
    TotalPower -= cost;
    const std::string key = IMKey(index);
    // A first purchase creates the entry. Init has to run before the level is added, because it
    // sets the level to 0.
    auto [entry, added] = record->objectDataDict.try_emplace(key);
    if (added) entry->second.Init();
    entry->second.level += upLevel;
    auto it = ItemCostDict.find(key);
    // Moves the cached single-level price past the levels just bought: 100 with a = 2 and 3 levels
    // becomes 800, the price that follows 100, 200 and 400.
    if (it != ItemCostDict.end())
        it->second = it->second * BigNumber::Pow(BigNumber(static_cast<double>(cap->costA)), upLevel);
    else
        ItemCostDict[key] = cost;
    // Type "a" counts levels of one item and so gets its key; type "b" takes levels of any item.
    // Both come before the save so that it includes them.
    AddMissionProgress("a", BigNumber(static_cast<double>(upLevel)), {key});
    AddMissionProgress("b", BigNumber(static_cast<double>(upLevel)));
    SaveData();
    if (callback) callback();
}

int IMActivityManager::ChangeUpGradeMode() {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return 0;
    // Cycles 0, 1, 2, 3 and back to 0, the modes GetLevelUpCost distinguishes.
    record->upgradeMode = record->upgradeMode + 1 >= 4 ? 0 : record->upgradeMode + 1;
    SaveData();
    return record->upgradeMode;
}

// The stage of the last milestone the level has reached. The loop stops at the first row ahead, so
// the rows must be sorted by addLevel. Below the first row, or without rows, it is 0.
int IMActivityManager::TargetStage(int index) const {
    const std::vector<IMObjectItemConfigItem>* rows = ItemRows(index);
    if (!rows) return 0;
    const int level = GetItemLevel(index);
    int stage = 0;
    for (const IMObjectItemConfigItem& row : *rows) {
        if (row.addLevel > level) break;
        stage = row.stage;
    }
    return stage;
}

int IMActivityManager::GetItemStage(int index) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return 1;
    // Asking for a stage creates the entry of an item not yet owned. It stays at level 0, so
    // GetUnlockItemCount does not count it.
    auto [entry, added] = record->objectDataDict.try_emplace(IMKey(index));
    if (added) {
        entry->second.Init();
        SaveData();
    }
    // Stages start at 1; an entry created without Init holds 0.
    if (entry->second.stage < 1) entry->second.stage = 1;
    return entry->second.stage;
}

bool IMActivityManager::CheckCanRevolution(int index) {
    if (GetItemLevel(index) == 0) return false;
    // An upgrade is open while the stored stage lags behind what the level has earned;
    // RevolutionItem closes the gap.
    return GetItemStage(index) < TargetStage(index);
}

int IMActivityManager::RevolutionItem(int index) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return 0;
    const int target = TargetStage(index);
    auto [entry, added] = record->objectDataDict.try_emplace(IMKey(index));
    if (added) entry->second.Init();
    // Jumps straight to the earned stage: an item at stage 1 that has earned stage 3 gets there in
    // one call.
    entry->second.stage = target;
    SaveData();
    return target;
}

// The share of the way from the last milestone to the next. With rows at 10 and 25, level 15 gives
// (15 - 10) / (25 - 10), about 0.33; past the last row the result is 0.
float IMActivityManager::GetItemProgress(int index) const {
    const std::vector<IMObjectItemConfigItem>* rows = ItemRows(index);
    if (!rows) return 0;
    const int level = GetItemLevel(index);
    int prev = 0;
    for (const IMObjectItemConfigItem& row : *rows) {
        if (level < row.addLevel)
            return static_cast<float>(level - prev) / static_cast<float>(row.addLevel - prev);
        prev = row.addLevel;
    }
    return 0;
}

// Uses the count of applied rows as the index of the next one: with 2 applied, the third row's
// multiplier is returned. Zero means no milestone is left.
BigNumber IMActivityManager::GetNextLevelUpAddition(int index) const {
    const std::vector<IMObjectItemConfigItem>* rows = ItemRows(index);
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!rows || !record) return BigNumber::Zero();
    auto it = record->objectLevelUpCount.find(IMKey(index));
    const int applied = it == record->objectLevelUpCount.end() ? 0 : it->second;
    if (applied < 0 || static_cast<size_t>(applied) >= rows->size()) return BigNumber::Zero();
    return (*rows)[static_cast<size_t>(applied)].AddNum();
}

// Index 0 is the name for all items together and 1 to 10 are single items, so the table must have
// kItemCount + 1 entries.
std::string IMActivityManager::GetItemName(int index) {
    static constexpr const char* kNames[] = {"全部", "人口", "农业", "工业", "交通", "能源",
                                             "政治", "医疗", "娱乐", "文化", "科研"};
    if (index < 0 || index > kItemCount) return "Null";
    return LocalizationHelper::GetWord(kNames[index]);
}

std::string IMActivityManager::GetItemUnlockName(int index) {
    static constexpr const char* kUnlocks[] = {"解锁农业", "解锁工业", "解锁交通", "解锁能源", "解锁政治",
                                               "解锁医疗", "解锁娱乐", "解锁文化", "解锁科研"};
    // Item 1 has no unlock text, so the table starts at item 2 and the index is shifted by two.
    if (index < 2 || index > kItemCount) return "";
    return LocalizationHelper::GetWord(kUnlocks[index - 2]);
}

std::shared_ptr<engine::Sprite> IMActivityManager::GetItemIcon(int index) {
    return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(TipManager::ObjectIconPath +
                                                                std::to_string(index));
}

// ---- Tindel cards

BigNumber IMActivityManager::GetTindelAddition(const IMTindelItem& kind, int level) {
    // levelAdd holds the exponents, level 1 at position 0. With addBottom 2 and exponents {1, 3,
    // 5}, level 2 gives 2^3 = 8. A level outside the list gives the neutral multiplier one.
    if (level < 1 || static_cast<size_t>(level) > kind.levelAdd.size()) return BigNumber::One();
    const BigNumber m = BigNumber::Pow(BigNumber(static_cast<double>(kind.addBottom)),
                                       kind.levelAdd[static_cast<size_t>(level - 1)]);
    // A card never lowers an item's output, even if its row works out below one.
    return m > BigNumber::One() ? m : BigNumber::One();
}

BigNumber IMActivityManager::GetTindelAddition(int index) const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record || !TindelConfig) return BigNumber::One();
    for (const IMTindelCardInfo& card : record->tindelCardList) {
        auto kind = std::find_if(TindelConfig->itemList.begin(), TindelConfig->itemList.end(),
                                 [&card](const IMTindelItem& row) { return row.tindelId == card.tindelId; });
        if (kind == TindelConfig->itemList.end()) continue;
        // The first owned card that boosts the item decides; further cards for the same item are
        // not multiplied in. Cards of a kind not in the table are passed over.
        if (kind->addObj == index) return GetTindelAddition(*kind, card.level);
    }
    return BigNumber::One();
}

const IMTindelItem* IMActivityManager::GetTindelItemById(const std::string& tindelId) const {
    if (!TindelConfig) return nullptr;
    for (const IMTindelItem& row : TindelConfig->itemList)
        if (row.tindelId == tindelId) return &row;
    return nullptr;
}

// Counts levels above 0, not entries, since GetItemStage can create entries for items not yet
// bought.
int IMActivityManager::GetUnlockItemCount() const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return 0;
    return static_cast<int>(std::count_if(record->objectDataDict.begin(), record->objectDataDict.end(),
                                          [](const auto& entry) { return entry.second.level > 0; }));
}

// Draws one card id by weight among the pool rows whose needItem the player has reached. An empty
// text means that no row qualified, so callers must test for it.
std::string IMActivityManager::GetCardRandom() {
    const int unlocked = GetUnlockItemCount();
    std::vector<const IMTindelPoolItem*> eligible;
    if (TindelPoolConfig)
        for (const IMTindelPoolItem& row : TindelPoolConfig->itemList)
            if (row.needItem <= unlocked) eligible.push_back(&row);
    if (eligible.empty()) {
        Fennick::LogMgr::LogError("IMActivityManager: no card pool row allows " + std::to_string(unlocked) +
                                  " unlocked items; nothing is drawn");
        return "";
    }
    std::vector<int> weights;
    weights.reserve(eligible.size());
    for (const IMTindelPoolItem* row : eligible) weights.push_back(row->weight);
    // The weights were gathered in the order of the eligible rows, so the drawn index fits both
    // lists. The list is not empty here, so WeightedIndex's fallback of 0 is a valid entry.
    return eligible[static_cast<size_t>(WeightedIndex(weights))]->tindelId;
}

// Adds drawn cards to the collection: a known card gains one copy and a new one is entered at
// level 1. The same id twice in one list therefore enters the card and then adds a copy.
void IMActivityManager::SaveCards(const std::vector<std::string>& ids) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return;
    for (const std::string& id : ids) {
        auto owned = std::find_if(record->tindelCardList.begin(), record->tindelCardList.end(),
                                  [&id](const IMTindelCardInfo& card) { return card.tindelId == id; });
        if (owned != record->tindelCardList.end())
            ++owned->cardCount;
        else {
            IMTindelCardInfo card;
            card.tindelId = id;
            card.level = 1;
            card.cardCount = 0;
            record->tindelCardList.push_back(std::move(card));
        }
    }
    // Emptied after the loop, so ids may refer to an entry of this very list.
    record->tindelCardTempList.clear();
    // A new card can multiply its item's output, so the power per second has to be computed again.
    RecalOutputPerSec();
    SaveData();
}

// Answers 1 for an owned card and 0 otherwise; the number of copies is not looked at.
int IMActivityManager::CheckChipCount(const std::string& tindelId) const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return 0;
    return std::any_of(record->tindelCardList.begin(), record->tindelCardList.end(),
                       [&tindelId](const IMTindelCardInfo& card) { return card.tindelId == tindelId; })
               ? 1
               : 0;
}

// Rows are keyed by the level to reach, so a card at level 3 reads the row of level 4. {-1, -1}
// says there is no such row.
IMCardLevelUpCondition IMActivityManager::GetLevelUpCondition(int level) const {
    if (TindelLevelUpConfig)
        for (const IMTindelLevelUpItem& row : TindelLevelUpConfig->itemList)
            if (row.level == level + 1) return {row.cardCount, row.expCount};
    return {-1, -1};
}

bool IMActivityManager::CardAtItsEnd(const IMTindelCardInfo& card) const {
    // A kind outside the table has no cap to reach; its level-up row still decides.
    const IMTindelItem* kind = GetTindelItemById(card.tindelId);
    // levelAdd has one entry per level, so its size is the top level: with 5 entries a card at
    // level 5 is at its end.
    if (kind && card.level >= static_cast<int>(kind->levelAdd.size())) return true;
    const IMCardLevelUpCondition need = GetLevelUpCondition(card.level);
    return need.cardCount == -1 && need.expPoint == -1;
}

// Tests the end of the card, then experience, then copies, and changes nothing until all three
// pass.
void IMActivityManager::LevelUpCard(const std::string& tindelId, const std::function<void()>& callback) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return;
    auto card = std::find_if(record->tindelCardList.begin(), record->tindelCardList.end(),
                             [&tindelId](const IMTindelCardInfo& c) { return c.tindelId == tindelId; });
    if (card == record->tindelCardList.end()) return;
    // Past the cap or the table the requirement would be {-1, -1}: a gain of experience and a
    // level the multipliers do not know.
    if (CardAtItsEnd(*card)) {
        Fennick::LogMgr::LogError("IMActivityManager: card " + tindelId + " at level " +
                                  std::to_string(card->level) + " cannot level up further");
        return;
    }
    const IMCardLevelUpCondition need = GetLevelUpCondition(card->level);
    if (record->expPoint < need.expPoint) {
        Fennick::LogMgr::LogError("经验点数量不足");
        return;
    }
    if (card->cardCount < need.cardCount) {
        Fennick::LogMgr::LogError("卡片数量不足");
        return;
    }
    // This is paid before the progress calls and the save below, so the stored record never has
    // the new level without its price.
    record->expPoint -= need.expPoint;
    card->level += 1;
    // Copied because the callback may change the card list and leave the iterator dangling; the
    // counter after it still needs the level.
    const int level = card->level;
    // Type "f" counts level-ups of the card for one item, "g" level-ups of any card, and "h" the
    // experience spent.
    AddMissionProgress("f", BigNumber::One(), {tindelId});
    AddMissionProgress("g", BigNumber::One());
    AddMissionProgress("h", BigNumber(static_cast<double>(need.expPoint)));
    // The card's multiplier depends on its level, so the output is renewed before the callback
    // shows it.
    RecalOutputPerSec();
    SaveData();
    if (callback) callback();
    SendIMCounter("升级-" + tindelId, "升级-伟Tindel等级", level);
}

bool IMActivityManager::CheckTindelCanLevelup(const std::string& tindelId) const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return false;
    for (const IMTindelCardInfo& card : record->tindelCardList) {
        // The end test must come first: past the end the requirement is {-1, -1}, which any count
        // would satisfy.
        if (card.tindelId != tindelId || CardAtItsEnd(card)) continue;
        const IMCardLevelUpCondition need = GetLevelUpCondition(card.level);
        if (card.cardCount >= need.cardCount && record->expPoint >= need.expPoint) return true;
    }
    return false;
}

// True at the first card that can be paid for; cards at their end are passed over for the same
// reason as in CheckTindelCanLevelup.
bool IMActivityManager::CheckHasTindelCanLevelup() const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return false;
    for (const IMTindelCardInfo& card : record->tindelCardList) {
        if (CardAtItsEnd(card)) continue;
        const IMCardLevelUpCondition need = GetLevelUpCondition(card.level);
        if (card.cardCount >= need.cardCount && record->expPoint >= need.expPoint) return true;
    }
    return false;
}

// Draws an index with a chance in proportion to its weight. For {10, 0, 30} the total is 40: r
// from 0 to 9 gives index 0, r from 10 to 39 gives index 2, and index 1 cannot come up.
int IMActivityManager::WeightedIndex(const std::vector<int>& weights) {
    int64_t total = 0;
    // A negative weight counts as zero here and in the loop below; the two must agree, or the
    // running sum would not end at the total.
    for (int w : weights) total += std::max(w, 0);
    const int r =
        engine::Random::Range(0, static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += std::max(weights[i], 0);
        if (r < running) return static_cast<int>(i);
    }
    // Reached when no weight is positive, also for an empty list. The caller must make sure that
    // index 0 exists before using it.
    return 0;
}

void IMActivityManager::SendIMCounter(const std::string& type, const std::string& text, int value) {
    // Keeps a local copy of what was sent, with the same type, text and value.
    sentCounters.push_back({type, text, value});
    std::shared_ptr<IMActivityData> record = ActivityData();
    // groupID is taken from the last successful ActivityLogin, so counters sent after it carry the
    // player's current group.
    CounterHelper::Track("activityRemake", {{"arenaID", groupID},
                                            {"beType", type},
                                            {"bePro", text},
                                            {"bePro1", value},
                                            {"ifHaveBattlePass", record && record->isGoldBP}});
}

void IMActivityManager::SendIMCounter(const std::string& type, int rank) {
    // This overload reports a rank: it goes out as imRank and is kept with an empty text.
    sentCounters.push_back({type, "", rank});
    std::shared_ptr<IMActivityData> record = ActivityData();
    CounterHelper::Track("activityRemake", {{"arenaID", groupID},
                                            {"beType", type},
                                            {"imRank", rank},
                                            {"ifHaveBattlePass", record && record->isGoldBP}});
}

// ---- event server

nlohmann::ordered_json IMActivityManager::LoginBody(
    const std::string& activityID, const std::optional<std::map<std::string, std::string>>& extra,
    std::string& extraText) {
    // extra travels as JSON text inside the body, not as a nested object. No map gives an empty
    // text, while an empty map gives "{}". The text is also handed back because the tracking call
    // reuses it.
    extraText.clear();
    if (extra) {
        nlohmann::ordered_json doc = nlohmann::ordered_json::object();
        for (const auto& [k, v] : *extra) doc[k] = v;
        extraText = doc.dump();
    }
    GameManager* root = GameManager::Instance();
    std::shared_ptr<PlayerData> player = root ? root->PlayerData : nullptr;
    // Without a player the portrait and frame are sent as empty texts, so the login itself still
    // goes through.
    return {{"activityId", activityID},
            {"extra", extraText},
            {"name", Utils::GetUserName()},
            {"avatar", player ? player->portraitPath : ""},
            {"avatarFrame", player ? player->GetCurAvatarFrame() : ""}};
}

void IMActivityManager::ActivityLogin(const std::string& activityID,
                                      std::function<void(std::optional<IMActivityPlayerInfo>)> callback,
                                      const std::optional<std::map<std::string, std::string>>& extra) {
    std::string extraText;
    nlohmann::ordered_json body = LoginBody(activityID, extra, extraText);
    MonoExtension::Post<IMActivityPlayerInfo>(
        HttpUtils::RunnerOf(nullptr), ApiService::LoginIMActivity, std::move(body),
        [this, activityID, extraText, callback](const ResponseBody<IMActivityPlayerInfo>& r) {
            // A failed login is reported as an empty optional, and neither groupID nor the game
            // data is touched.
            if (!r.IsSuccess()) {
                if (callback) callback(std::nullopt);
                return;
            }
            const IMActivityPlayerInfo info = r.data;
            groupID = info.groupId;
            // The record is reloaded, read and recalculated before the callback runs, so a screen
            // updated there shows the new group's game and not the old one.
            if (info.newGroup) {
                // A new instance of the event: its game starts afresh before anyone sees the reply.
                if (GameManager* game = GameManager::Instance()) game->ReloadIMActivityData();
                ReadItemData();
                RecalOutputPerSec();
            }
            CounterHelper::Track("activityLogin", {{"activityId", activityID},
                                                   {"extra", extraText},
                                                   {"groupId", info.groupId},
                                                   {"rank", info.rank},
                                                   {"newGroup", info.newGroup}});
            if (callback) callback(info);
            // The push comes last, after the callback, so the save that goes out is the one of the
            // new group.
            if (info.newGroup)
                if (AccountManager* account = AccountManager::Instance())
                    account->PushSaveData(true, nullptr, kNewGroupPushReason);
        },
        true, true, true);
}

void IMActivityManager::LoadIMRankList(const std::string& activityId,
                                       std::function<void(const IMRankBody&)> callback) {
    MonoExtension::Get<IMRankBody>(
        HttpUtils::RunnerOf(nullptr), ApiService::LoadIMRankList, {{"activityId", activityId}},
        [callback](const ResponseBody<IMRankBody>& r) {
            // A failure ends silently here: the callback is not run, unlike in ActivityLogin, so
            // callers should not wait for it.
            if (r.IsSuccess() && callback) callback(r.data);
        },
        true, true, true);
}

void IMActivityManager::SubmitIMActivityResult(const std::string& activityId,
                                               const nlohmann::ordered_json& result,
                                               std::function<void(bool)> callback) {
    ActivityManager* activities = ActivityManager::Instance();
    std::shared_ptr<GameActivityEntity> activity =
        activities ? activities->GetActivityByID(activityId) : nullptr;
    // An activity that is unknown or has run out sends nothing and does not run the callback
    // either.
    if (!activity || activity->expireTime <= 0) return;
    nlohmann::ordered_json body = {{"activityId", activityId}, {"activityResult", result}};
    MonoExtension::PostRaw(
        HttpUtils::RunnerOf(nullptr), ApiService::SubmitIMActivity, std::move(body),
        [callback](const HttpEnvelope& e) {
            if (callback) callback(e.code == ResultCode::Success);
        },
        true, false, true);
}

// The score is the power per second, not the power collected. It is sent as big-number text, which
// also carries values beyond a JSON number's range.
nlohmann::ordered_json IMActivityManager::IMScoreResult() const {
    return {{"result", PowerPerSec.ToString()}};
}

void IMActivityManager::LoadIMRankRewardList(const std::string& activityId) {
    // The bands are loaded once and kept; the flag holds back a second request while the first is
    // under way.
    if (_rankConfigs || rankRewardLoading_) return;
    rankRewardLoading_ = true;
    MonoExtension::Get<IMRankRewardBody>(
        HttpUtils::RunnerOf(nullptr), ApiService::LoadIMRankReward, {{"activityId", activityId}},
        [this](const ResponseBody<IMRankRewardBody>& r) {
            // Lowered on failure too, so that a later call can try again.
            rankRewardLoading_ = false;
            if (!r.IsSuccess()) return;
            // Created even when the server sends no bands: GetRankRewardConfig tells loaded but
            // empty from not loaded by this.
            _rankConfigs.emplace();
            for (const IMRankRewardInfo& band : r.data.rewards)
                _rankConfigs->emplace_back(band.rank, band.getRewardConfig());
        },
        false, true, false);
}

void IMActivityManager::ReceiveIMRankReward(const std::string& activityId, std::function<void(bool)> callback,
                                            const std::string& action, nlohmann::ordered_json part) {
    // Submitted through the journal with the caller's action and part, like the diamond gifts; the
    // callback tells whether the change was made.
    ChangeJournal::Instance()->Submit(ApiService::ReceiveIMRankReward, {{"activityId", activityId}}, action,
                                      std::move(part), [callback](bool made, const HttpEnvelope&) {
                                          if (callback) callback(made);
                                      });
}

// An empty optional means that the state could not be fetched, which is different from a state
// saying there is nothing to claim.
void IMActivityManager::CheckIMRankReward(const std::string& activityId,
                                          std::function<void(std::optional<IMRewardState>)> callback) {
    MonoExtension::Get<IMRewardState>(
        HttpUtils::RunnerOf(nullptr), ApiService::CheckIMRankReward, {{"activityId", activityId}},
        [callback](const ResponseBody<IMRewardState>& r) {
            if (!callback) return;
            if (r.IsSuccess())
                callback(r.data);
            else
                callback(std::nullopt);
        },
        false, true, false);
}

void IMActivityManager::BuyIMDiamondGift(const IMDiamondGift& gift, std::function<void(bool)> callback) {
    // The server checks the limit and spends the diamonds; the journal grants on its success,
    // whether or not the store is still open.
    ChangeJournal::Instance()->Submit(ApiService::BuyDiamondGift, {{"giftId", gift.giftId}},
                                      kDiamondGiftAction, engine::json::Write(gift),
                                      [callback](bool made, const HttpEnvelope&) {
                                          if (callback) callback(made);
                                      });
}

void IMActivityManager::GetIMDiamondGifts(
    std::function<void(std::optional<std::vector<IMDiamondGift>>)> callback) {
    MonoExtension::Get<std::vector<IMDiamondGift>>(
        HttpUtils::RunnerOf(nullptr), ApiService::GetIMActivityDiamondGifts, {},
        [callback](const ResponseBody<std::vector<IMDiamondGift>>& r) {
            if (!callback) return;
            if (r.IsSuccess())
                callback(r.data);
            else
                callback(std::nullopt);
        },
        true, true, true);
}

// Nothing at all means the bands are not loaded yet; an empty list means the rank earns no reward.
std::optional<std::vector<RewardConfig>> IMActivityManager::GetRankRewardConfig(int rank) const {
    if (!_rankConfigs) return std::nullopt;
    std::vector<RewardConfig> out;
    // A band's number is its last rank, and the bands must come in rising order. With bands 1, 3
    // and 10, rank 2 falls into the band of 3 and rank 11 into none.
    auto band = std::find_if(_rankConfigs->begin(), _rankConfigs->end(),
                             [rank](const auto& b) { return b.first >= rank; });
    if (band != _rankConfigs->end()) out = band->second;
    // First place adds an avatar frame on top of its band, as long as the player still lacks one
    // of the group.
    if (rank == 1)
        if (std::optional<RewardConfig> frame = FirstUnownedFrame(kFrameGroup)) out.push_back(*frame);
    return out;
}

std::optional<RewardConfig> IMActivityManager::FirstUnownedFrame(const std::string& group) {
    GameManager* root = GameManager::Instance();
    std::shared_ptr<PlayerData> player = root ? root->PlayerData : nullptr;
    ConfigManager* configs = ConfigManager::Instance();
    if (!player || !configs || !configs->AvatarFrameConfig) return std::nullopt;
    // The frames are tried in the order the group lists them, so repeated wins hand out one after
    // another until all are owned.
    const auto& owned = player->UnLockedAvatarFrame;
    for (const AvatarFrame& frame : configs->AvatarFrameConfig->GetAllAFByGroup(group))
        if (std::find(owned.begin(), owned.end(), frame.id) == owned.end())
            return RewardConfig(GameRewardType::AvatarFrame, 1, std::to_string(frame.id));
    return std::nullopt;
}

void IMActivityManager::SendObjectLevelResult() {
    const engine::DateTime now = NetTime::Now();
    // A call inside the waiting time is dropped, not queued; the next call after it sends the
    // score of that moment.
    if (now - lastSendTime < engine::TimeSpan::FromSeconds(kSubmitThrottleSeconds)) return;
    // Set before the request, so a submit that fails also uses up the waiting time.
    lastSendTime = now;
    // The login after a successful submit fetches the rank that includes the new score; the main
    // panel takes it if it is open.
    SubmitIMActivityResult(kActivityId, IMScoreResult(), [this](bool ok) {
        if (!ok) return;
        ActivityLogin(kActivityId, [](std::optional<IMActivityPlayerInfo> info) {
            if (!info) return;
            if (UIMgr* mgr = UIMgr::HeldInstance())
                if (UI_IMMainPanel* main = mgr->FindUI<UI_IMMainPanel>();
                    main && main->gameObject()->activeSelf())
                    main->SetPlayerRank(info->rank);
        });
    });
}

// ---- turntable

void IMActivityManager::UseTurnTable(const std::function<void()>& callback, int costCount) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return;
    // A cost of zero would be a free spin, and a negative one would add keys in the subtraction
    // below.
    if (costCount < 1) {
        Fennick::LogMgr::LogError("IMActivityManager: a spin costs at least one key, not " +
                                  std::to_string(costCount));
        return;
    }
    // The keys must cover the whole cost, not only one of them: the count never goes negative.
    if (record->keyCount < costCount) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("转盘钥匙数量不足"), kIMToastSeconds);
        return;
    }
    // Keys are taken and saved before the callback runs, so the spin it starts is already paid
    // for.
    record->keyCount -= costCount;
    // Type "c" counts keys spent, not spins: one spin at a cost of 5 adds 5.
    AddMissionProgress("c", BigNumber(static_cast<double>(costCount)));
    SendIMCounter("抽奖", "抽奖-转盘", 0);
    SaveData();
    if (callback) callback();
}

// The weights keep the table's order, so the result indexes itemList directly. An absent or empty
// table also gives 0, so the caller must check that there are rows.
int IMActivityManager::GetTurnTableItemRandom() {
    std::vector<int> weights;
    if (TurntableConfig)
        for (const IMTurntableItem& row : TurntableConfig->itemList) weights.push_back(row.weight);
    return WeightedIndex(weights);
}

// ---- missions

const IMMissionItem* IMActivityManager::MissionById(const std::string& missionId) const {
    if (!MissionConfig) return nullptr;
    for (const IMMissionItem& row : MissionConfig->itemList)
        if (row.missionId == missionId) return &row;
    return nullptr;
}

const IMMissionTypeItem* IMActivityManager::GetIMMissionType(const std::string& type) const {
    if (!MissionTypeConfig) return nullptr;
    for (const IMMissionTypeItem& row : MissionTypeConfig->itemList)
        if (row.missionType == type) return &row;
    return nullptr;
}

// Goes from an item to the card kind that boosts it, the first one in the table if there are
// several.
const IMTindelItem* IMActivityManager::KindForItem(int index) const {
    if (!TindelConfig) return nullptr;
    for (const IMTindelItem& row : TindelConfig->itemList)
        if (row.addObj == index) return &row;
    return nullptr;
}

// Adds the amount to the board missions of one type. For "a" the first extra is an item key and
// for "f" a card id, and the mission counts when it is about that item; other types ignore extra.
void IMActivityManager::AddMissionProgress(const std::string& type, const BigNumber& amount,
                                           const std::vector<std::string>& extra, bool saveImme) {
    const std::string first = extra.empty() ? std::string() : extra.front();
    for (const IMMissionItem& mission : CurrentItemList) {
        if (mission.missionType != type) continue;
        if (type == "a") {
            // The key is text and the parameter a float, so "3" is parsed and compared with 3.0. A
            // text that is not a number matches no mission.
            const std::optional<float> item = ParseFloat(first);
            if (!item || *item != MissionValue(mission, 0)) continue;
        } else if (type == "f") {
            // A card id outside the table boosts no item.
            const IMTindelItem* kind = GetTindelItemById(first);
            if (!kind || kind->addObj != static_cast<int>(MissionValue(mission, 0))) continue;
        }
        // Progress is added to an existing entry and never creates one; AddNewMissionIntoList
        // makes the entry when the mission joins the board.
        auto entry = missionProgressDict.find(mission.missionId);
        if (entry != missionProgressDict.end()) entry->second += amount;
    }
    if (saveImme) SaveData();
}

// Returns whether stored progress exists and sets value in both cases, to zero when there is none.
bool IMActivityManager::GetMissionProgress(const std::string& missionId, BigNumber& value,
                                           bool showTips) const {
    auto entry = missionProgressDict.find(missionId);
    if (entry != missionProgressDict.end()) {
        value = entry->second;
        return true;
    }
    value = BigNumber::Zero();
    if (showTips) TipManager::ShowNotification("使用默认任务信息:" + missionId, kIMToastSeconds);
    return false;
}

std::string IMActivityManager::GetMissionDesc(const std::string& type) const {
    const IMMissionTypeItem* row = GetIMMissionType(type);
    return row ? row->MissionDescLocalization() : std::string();
}

// Fills in progress and target and returns the text to show. Some types report the stored count,
// others read the present state of items or cards, so those are already advanced when the mission
// appears.
std::string IMActivityManager::GetMissionInfo(const IMMissionItem& mission, BigNumber& current,
                                              BigNumber& target) const {
    current = BigNumber::Zero();
    target = BigNumber::Zero();
    BigNumber stored;
    // A stored entry is required even for the types that do not use its amount.
    if (!GetMissionProgress(mission.missionId, stored)) return "获取信息失败";
    const std::string& type = mission.missionType;
    // Leaves exactly the letters a to j, so the default branch of the switch stands for c, d, g
    // and h.
    if (type.size() != 1 || type[0] < 'a' || type[0] > 'j') return "获取描述失败";
    const IMMissionTypeItem* typeRow = GetIMMissionType(type);
    const std::string key = typeRow ? typeRow->missionDesc : std::string();
    const float x = MissionValue(mission, 0);
    const float y = MissionValue(mission, 1);
    const int xi = static_cast<int>(x);
    const int yi = static_cast<int>(y);
    auto desc = [&key](const auto&... args) {
        return key.empty() ? std::string() : LocalizationHelper::GetWord(key, args...);
    };
    // The stored count is the rule; the branches for b, e, f and i replace it with live values.
    current = stored;
    switch (type[0]) {
        case 'a':
            target = BigNumber(static_cast<double>(y));
            return GetItemName(xi) + desc(yi);
        case 'b': {
            int levels = 0;
            for (int index = 1; index <= kItemCount; ++index) levels += GetItemLevel(index);
            current = BigNumber(static_cast<double>(levels));
            target = BigNumber(static_cast<double>(x));
            return desc(xi);
        }
        case 'e': {
            std::shared_ptr<IMActivityData> record = ActivityData();
            current = BigNumber(static_cast<double>(record ? record->tindelCardList.size() : 0));
            target = BigNumber(static_cast<double>(x));
            return desc(xi);
        }
        case 'f': {
            // The mission names an item, so the card kind is looked up through it. A card not
            // owned yet shows level 0.
            const IMTindelItem* kind = KindForItem(xi);
            int level = 0;
            std::string name;
            if (kind) {
                if (std::shared_ptr<IMActivityData> record = ActivityData())
                    for (const IMTindelCardInfo& card : record->tindelCardList)
                        if (card.tindelId == kind->tindelId) {
                            level = card.level;
                            break;
                        }
                if (const GodCard* giant = CardUtils::Instance()->GetCardByID(kind->tindelId, false))
                    name = giant->GetCardName();
            }
            current = BigNumber(static_cast<double>(level));
            target = BigNumber(static_cast<double>(y));
            return desc(name, yi);
        }
        case 'i':
            current = BigNumber(static_cast<double>(GetItemLevel(xi)));
            target = BigNumber(static_cast<double>(y));
            // Reaching level 1 is the same as buying the item, so the unlock text is shown instead
            // of a level target.
            if (y == 1) return GetItemUnlockName(xi);
            return desc(GetItemName(xi), y);
        case 'j':
            // The target is given as X times ten to the Y, since it can exceed a float: X = 5 and
            // Y = 6 mean 5,000,000.
            target = BigNumber(static_cast<double>(x)) * BigNumber::Pow(BigNumber(10.0), yi);
            return desc(Utils::GetNumberString(target, 1));
        default:  // "c", "d", "g", "h": the stored count of X
            target = BigNumber(static_cast<double>(x));
            return desc(xi);
    }
}

std::string IMActivityManager::GetMissionIconPath(const IMMissionItem& mission) {
    const std::string& type = mission.missionType;
    const int x = static_cast<int>(MissionValue(mission, 0));
    if (type == "a" || type == "i") return std::string(TipManager::ObjectIconPath) + std::to_string(x);
    // Icon 0 belongs to all items together, matching index 0 in GetItemName.
    if (type == "b") return std::string(TipManager::ObjectIconPath) + "0";
    if (type == "c") return "Sprites/IMMissionIcon/Turntable";
    if (type == "d") return "Sprites/IMMissionIcon/FindCard";
    if (type == "e" || type == "f" || type == "g") return "Sprites/IMMissionIcon/Tindel";
    if (type == "h") return "Sprites/IMMissionIcon/ExpPoint";
    if (type == "j") return "Sprites/IMRewardIcon/Gold";
    return "";
}

std::shared_ptr<engine::Sprite> IMActivityManager::GetMissionIcon(const IMMissionItem& mission) {
    const std::string path = GetMissionIconPath(mission);
    return path.empty() ? nullptr : AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(path);
}

// Rebuilds the board from the record's ids and returns the shared list itself, so the next call or
// a new mission changes what the caller holds.
const std::vector<IMMissionItem>& IMActivityManager::GetCurMissions() {
    CurrentItemList.clear();
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return CurrentItemList;
    // With no current and no finished mission the game is new and gets its first three.
    // AddNewMissionIntoList fills CurrentItemList itself, so the list is returned without the loop
    // below.
    if (record->curMissionIdList.empty() && record->finishMissionIdList.empty()) {
        for (int i = 0; i < 3; ++i) AddNewMissionIntoList(nullptr);
        return CurrentItemList;
    }
    // The order of the ids is the order on the board; an id that the table does not have is left
    // out.
    for (const std::string& id : record->curMissionIdList)
        if (const IMMissionItem* row = MissionById(id)) CurrentItemList.push_back(*row);
    return CurrentItemList;
}

void IMActivityManager::FinishMission(const IMMissionItem& finishing) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return;
    // A copy: the row may live in the board list, which the new mission grows.
    const IMMissionItem mission = finishing;
    // Refuses a second finish of the same mission, which would count twice toward the pass.
    if (Contains(record->finishMissionIdList, mission.missionId)) {
        Fennick::LogMgr::LogError("IMActivityManager: mission " + mission.missionId + " is finished already");
        return;
    }
    // The id must be in the finished list before the next steps: the pass counts that list, and
    // the choice of a new mission excludes what is in it. The reward is separate, in
    // AddMissionReward.
    record->finishMissionIdList.push_back(mission.missionId);
    missionProgressDict.erase(mission.missionId);
    auto& cur = record->curMissionIdList;
    // CurrentItemList keeps the finished row for now, because AddNewMissionIntoList looks up its
    // place there.
    cur.erase(std::remove(cur.begin(), cur.end(), mission.missionId), cur.end());
    SendIMCounter("完成任务", "完成任务-主线任务", 0);
    CheckBattlePassUnlock();
    AddNewMissionIntoList(&mission);
    SaveData();
}

void IMActivityManager::AddMissionReward(const IMMissionItem& mission) {
    IMRewardConfig reward;
    reward.rewardType = mission.rewardType;
    reward.rewardCount = mission.rewardValue;
    GainReward(reward);
}

// Picks the next mission in table order among those neither finished nor on the board. A finished
// mission passes on its place and, through its type, a wish for the same or for another group;
// without one the first allowed row is taken.
void IMActivityManager::AddNewMissionIntoList(const IMMissionItem* finished) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record || !MissionConfig) return;
    auto groupOf = [this](const IMMissionItem& m) -> const std::string* {
        const IMMissionTypeItem* row = GetIMMissionType(m.missionType);
        return row ? &row->missionGroup : nullptr;
    };
    std::vector<const IMMissionItem*> candidates;
    for (const IMMissionItem& row : MissionConfig->itemList)
        if (!Contains(record->finishMissionIdList, row.missionId) &&
            !Contains(record->curMissionIdList, row.missionId))
            candidates.push_back(&row);

    // The place on the board to refill; -1 appends instead.
    int slot = -1;
    const IMMissionTypeItem* finishedType = nullptr;
    const std::string* finishedGroup = nullptr;
    if (finished) {
        for (size_t i = 0; i < CurrentItemList.size(); ++i)
            if (CurrentItemList[i].missionId == finished->missionId) {
                slot = static_cast<int>(i);
                break;
            }
        finishedType = GetIMMissionType(finished->missionType);
        if (finishedType) finishedGroup = &finishedType->missionGroup;
    }

    std::optional<std::string> preferred;
    // One of the groups that differ from the finished one is drawn, each with the same chance
    // whatever its number of missions, since a group enters the list once.
    if (finishedType && finishedType->addDiffFirst) {
        std::vector<std::string> groups;
        for (const IMMissionItem* c : candidates) {
            const std::string* g = groupOf(*c);
            if (g && *g != finishedType->missionGroup && !Contains(groups, *g)) groups.push_back(*g);
        }
        if (!groups.empty())
            preferred =
                groups[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(groups.size())))];
    }

    // Groups that a board mission (other than the finished one) keeps to itself.
    std::vector<std::string> closed;
    // A type without canRepeat allows no second mission of its group on the board. The finished
    // mission is left out of this, or it would block its own group.
    for (const IMMissionItem& onBoard : CurrentItemList) {
        if (finished && onBoard.missionId == finished->missionId) continue;
        const IMMissionTypeItem* row = GetIMMissionType(onBoard.missionType);
        if (row && !row->canRepeat) closed.push_back(row->missionGroup);
    }

    const IMMissionItem* taken = nullptr;
    const IMMissionItem* fallback = nullptr;
    for (const IMMissionItem* c : candidates) {
        const std::string* g = groupOf(*c);
        if (g && Contains(closed, *g)) continue;
        // The first allowed row is kept for the case that no row meets a wish; with no finished
        // mission it is the answer at once.
        if (!fallback) fallback = c;
        if (!finished) break;
        // Both wishes are tested row by row, so when a type sets both, the row that comes first in
        // the table wins.
        if (finishedType && finishedType->addSameFirst && g && finishedGroup && *g == *finishedGroup) {
            taken = c;
            break;
        }
        if (preferred && g && *g == *preferred) {
            taken = c;
            break;
        }
    }
    if (!taken) taken = fallback;
    // No candidate is left, so the board shrinks by one.
    if (!taken) return;

    auto& cur = record->curMissionIdList;
    // Two finishes before the board is rebuilt can name a slot past the shorter id list.
    if (slot < 0 || static_cast<size_t>(slot) > cur.size())
        cur.push_back(taken->missionId);
    else
        cur.insert(cur.begin() + slot, taken->missionId);
    // This zero entry is what lets AddMissionProgress count for the mission.
    missionProgressDict[taken->missionId] = BigNumber::Zero();
    const IMMissionItem row = *taken;
    // Appended at the end here, while the id above went to the finished one's place; the next
    // GetCurMissions brings the list into the order of the ids.
    CurrentItemList.push_back(row);
    SaveData();
}

// ---- event pass

void IMActivityManager::CheckBattlePassUnlock() {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record || !BattlePassConfig) return;
    // At the top level there is nothing more to unlock, and the stored state stays as it is.
    if (record->unlockBPLevel >= BattlePassConfig->maxLevel) return;
    int64_t n = static_cast<int64_t>(record->finishMissionIdList.size());
    int level = 0;
    // UpgradeTask is the number of missions for that level alone, so it is taken off before the
    // next row. With 2, 2 and 3 required and 5 finished, 3 and then 1 remain, and the level is 2.
    for (const IMBattlePassMission& row : BattlePassConfig->BattlePassMissions)
        if (n >= row.UpgradeTask) {
            n -= row.UpgradeTask;
            level = row.level;
        }
    // Compared with the old level, so it has to come before the level is overwritten. A check that
    // brings no new level clears the flag.
    record->hasUnlockLevel = record->unlockBPLevel < level;
    record->unlockBPLevel = level;
    if (UIMgr* mgr = UIMgr::HeldInstance())
        if (UI_IMMainPanel* main = mgr->FindUI<UI_IMMainPanel>(); main && main->gameObject()->activeSelf())
            main->RefreshProgress();
}

bool IMActivityManager::HasClaimBOReward(int level, BattlePassType type) const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return false;
    return Contains(type == BattlePassType::Gold ? record->bpGoldRewardList : record->bpRewardList, level);
}

// Tests level and earlier claims; whether the gold pass was bought is not part of it.
bool IMActivityManager::CanClaimBPReward(int level, BattlePassType type) const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return false;
    return level <= record->unlockBPLevel && !HasClaimBOReward(level, type);
}

// Books the claim and hands out no reward itself. False means that it was claimed before or that
// there is no record. Whether the level is unlocked is answered by CanClaimBPReward, which belongs
// before this call.
bool IMActivityManager::ClaimBPReward(int level, BattlePassType type) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record || HasClaimBOReward(level, type)) return false;
    (type == BattlePassType::Gold ? record->bpGoldRewardList : record->bpRewardList).push_back(level);
    SaveData();
    return true;
}

// True as soon as one unlocked level has something open; the gold row counts only with the gold
// pass.
bool IMActivityManager::CheckBPReward() const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return false;
    for (int level = 1; level <= record->unlockBPLevel; ++level) {
        if (!Contains(record->bpRewardList, level)) return true;
        if (record->isGoldBP && !Contains(record->bpGoldRewardList, level)) return true;
    }
    return false;
}

// ---- gifts and rewards

const IMADGiftItem* IMActivityManager::AdGiftRow(const std::string& giftId) const {
    if (AdGiftConfig)
        for (const IMADGiftItem& gift : AdGiftConfig->itemList)
            if (gift.giftId == giftId) return &gift;
    Fennick::LogMgr::LogError("找不到对应礼包Id");
    return nullptr;
}

// Sets maxCount to the daily limit and returns what is left of it: with 5 a day and 2 claims the
// result is 3. An unknown gift gives 0 for both.
int IMActivityManager::GetAdGiftLeaveCount(const std::string& giftId, int& maxCount) const {
    maxCount = 0;
    std::shared_ptr<IMActivityData> record = ActivityData();
    const IMADGiftItem* row = AdGiftRow(giftId);
    if (!row) return 0;
    maxCount = row->dailyCount;
    if (!record) return row->dailyCount;
    auto entry = record->AdGiftDict.find(giftId);
    return entry == record->AdGiftDict.end() ? row->dailyCount : row->dailyCount - entry->second.watchCount;
}

// Seconds until the next claim; zero or less means ready. With a cd of 60 and a claim 20 seconds
// ago, 40 remain, and after 100 seconds the result is -40.
double IMActivityManager::GetAdGiftColdTime(const std::string& giftId) const {
    const IMADGiftItem* row = AdGiftRow(giftId);
    if (!row) return 0;
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return 0;
    auto entry = record->AdGiftDict.find(giftId);
    if (entry == record->AdGiftDict.end()) return 0;
    const double since = (UnbiasedTime::Now() - entry->second.watchTime).TotalSeconds();
    return static_cast<double>(row->cd) - since;
}

void IMActivityManager::BuyAdGift(const IMADGiftItem& gift, bool noAd) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return;
    const std::optional<int> value = ParseInt(gift.rewardValue);
    if (!value)
        Fennick::LogMgr::LogError("IMActivityManager: ad gift " + gift.giftId + " has no whole reward value");
    if (gift.rewardType == "Ticket")
        AddTicket(value.value_or(0));
    else if (gift.rewardType == "Key")
        AddKey(value.value_or(0));
    // The first claim of the day creates the entry, since ResetDaily empties the dictionary.
    AdGiftData& entry = record->AdGiftDict[gift.giftId];
    entry.watchCount += 1;
    // A claim without a video counts toward the daily limit but starts no waiting time. If none
    // was made through a video, watchTime is still the minimum date and the gift reads as ready.
    if (!noAd) entry.watchTime = UnbiasedTime::Now();
    SaveData();
}

std::shared_ptr<engine::Sprite> IMActivityManager::GetAdGiftIcon(const IMADGiftItem& gift) {
    if (gift.rewardType == "Ticket")
        return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder("Sprites/IMRewardIcon/Ticket_big");
    if (gift.rewardType == "Key")
        return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder("Sprites/IMRewardIcon/Key_big");
    return nullptr;
}

void IMActivityManager::GainReward(const IMRewardConfig& config) {
    switch (config.rewardType) {
        case IMRewardType::Key:
            AddKey(config.rewardCount);
            break;
        case IMRewardType::ExpPoint:
            // An experience reward is given in minutes: at 40 points a minute a count of 30 adds
            // 1200. The product is made in 64 bits and then clamped by AddExpPoint.
            AddExpPoint(static_cast<int64_t>(ExpPointPerMin()) * config.rewardCount);
            break;
        case IMRewardType::Ticket:
            AddTicket(config.rewardCount);
            break;
        // The other kinds have icons or prefabs here but no balance in this record, so they add
        // nothing.
        default:
            break;
    }
}

void IMActivityManager::GainMultReward(const std::vector<IMRewardConfig>& configs) {
    for (const IMRewardConfig& config : configs) GainReward(config);
}

// A gift without an entry was not bought today; ResetDaily clears the counts.
int IMActivityManager::GetDailyBuyGiftCount(const std::string& giftId) const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return 0;
    auto entry = record->giftDailyBuyCountDict.find(giftId);
    return entry == record->giftDailyBuyCountDict.end() ? 0 : entry->second;
}

namespace {
// The kinds' names in the three icon and template tables; each table lists only some kinds.
std::string RewardKindPath(const char* prefix, IMRewardType type,
                           std::initializer_list<IMRewardType> listed) {
    // A kind not in the list gives an empty path before the switch is reached, so each table can
    // offer fewer kinds than the enum has.
    if (std::find(listed.begin(), listed.end(), type) == listed.end()) return "";
    switch (type) {
        case IMRewardType::Key:
            return std::string(prefix) + "Key";
        case IMRewardType::ExpPoint:
            return std::string(prefix) + "ExpPoint";
        case IMRewardType::Ticket:
            return std::string(prefix) + "Ticket";
        case IMRewardType::Gold:
            return std::string(prefix) + "Gold";
        case IMRewardType::Diamond:
            return std::string(prefix) + "Diamond";
    }
    return "";
}
}  // namespace

std::string IMActivityManager::GetRewardIconPath(IMRewardType type) {
    using enum IMRewardType;
    // Key gives "Sprites/IMRewardIcon/Key"; Diamond is not listed and gives an empty path, for
    // which GetRewardIcon returns null.
    return RewardKindPath("Sprites/IMRewardIcon/", type, {Key, ExpPoint, Ticket, Gold});
}

std::string IMActivityManager::GetGiftRewardIconPath(IMRewardType type) {
    using enum IMRewardType;
    // Gold and Diamond have no gift icon, so both give an empty path.
    return RewardKindPath("Sprites/IMRewardIcon/Gift_", type, {Key, ExpPoint, Ticket});
}

std::string IMActivityManager::GetRewardItemPrefab(IMRewardType type) {
    using enum IMRewardType;
    return RewardKindPath("Prefabs/RewardItem/", type, {Key, ExpPoint, Ticket, Gold, Diamond});
}

std::shared_ptr<engine::Sprite> IMActivityManager::GetRewardIcon(IMRewardType type) {
    const std::string path = GetRewardIconPath(type);
    return path.empty() ? nullptr : AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(path);
}

std::shared_ptr<engine::Sprite> IMActivityManager::GetGiftRewardIcon(IMRewardType type) {
    const std::string path = GetGiftRewardIconPath(type);
    return path.empty() ? nullptr : AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(path);
}

// ---- currencies

void IMActivityManager::AddPower(const BigNumber& power, bool save) {
    // The two sums part ways when power is spent: LevelUpItem lowers TotalPower, while
    // HistoryPower just grows here.
    HistoryPower += power;
    TotalPower += power;
    // The texts are renewed even without a save, so that readers of the record see the current
    // amounts.
    if (std::shared_ptr<IMActivityData> record = ActivityData()) {
        record->historyOutput = HistoryPower.ToString();
        record->totalOutput = TotalPower.ToString();
    }
    AddMissionProgress("j", power);
    if (save) SaveData();
}

void IMActivityManager::AddKey(int64_t count) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return;
    // Clamped at the range of int, so a huge reward cannot turn the balance negative.
    record->keyCount = IMSaturatedAdd(record->keyCount, count);
    SaveData();
}

void IMActivityManager::AddExpPoint(int64_t points) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return;
    record->expPoint = IMSaturatedAdd(record->expPoint, points);
    SaveData();
}

void IMActivityManager::AddTicket(int64_t count) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return;
    record->ticketCount = IMSaturatedAdd(record->ticketCount, count);
    SaveData();
}

// Counts one purchase for today; the first one creates the entry at 0 and raises it to 1.
void IMActivityManager::RecorderDailyBuyGift(const std::string& giftId) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return;
    ++record->giftDailyBuyCountDict[giftId];
    SaveData();
}

int IMActivityManager::ExpPointPerMin() const {
    const float n = GlobalConfig ? GlobalConfig->expPointN : 0.0f;
    // Written as a negation so that a value that is not a number is caught too, not just zero and
    // below.
    if (!(n > 0)) {
        Fennick::LogMgr::LogError("IMActivityManager: expPointN is not positive; no experience per minute");
        return 0;
    }
    // Experience follows the exponent of the power, not the power itself, so it grows slowly. With
    // 10 digits and n = 2: 10 / 2.5 = 4, squared 16, halved 8 points a minute.
    const float d = static_cast<float>(PowerPerSec.Digits);
    const float ratio = d / 2.5f;
    // Capped before the cast, because converting a double outside the range of int is undefined.
    const double value = std::min<double>(std::ceil((ratio * ratio) / n), std::numeric_limits<int>::max());
    int perMin = static_cast<int>(value);
    std::shared_ptr<IMActivityData> record = ActivityData();
    // The potion doubles the rate: 8 becomes 16.
    if (record && record->potionDouble()) perMin = IMSaturatedAdd(perMin, perMin);
    return perMin;
}

void IMActivityManager::RegisterStateDump() {
    engine::StateDump::Register("imActivity", [] {
        GameManager* root = GameManager::Instance();
        std::shared_ptr<IMActivityData> record = root ? root->IMActivityData : nullptr;
        // Without a record the dump is the text "null".
        if (!record) return nlohmann::ordered_json(nullptr).dump();
        IMActivityManager* im = Instance();
        nlohmann::ordered_json items = nlohmann::ordered_json::object();
        // Counts from 1 to 10 rather than walking the map, whose text keys would put "10" before
        // "2".
        for (int index = 1; index <= kItemCount; ++index)
            if (auto it = record->objectDataDict.find(IMKey(index)); it != record->objectDataDict.end())
                items[it->first] = it->second.level;
        nlohmann::ordered_json out = {{"totalOutput", record->totalOutput},
                                      {"historyOutput", record->historyOutput},
                                      {"powerPerSec", im->PowerPerSec.ToString()},
                                      {"expPoint", record->expPoint},
                                      {"keyCount", record->keyCount},
                                      {"ticketCount", record->ticketCount},
                                      {"upgradeMode", record->upgradeMode},
                                      {"items", items},
                                      {"rewardClaimState", record->rewardClaimState}};
        return out.dump();
    });
}
