#include "events/im/IMActivityManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>
#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/core/StateDump.h"
#include "events/im/IMActivityData.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"

namespace {

constexpr float kIMToastSeconds = 2.5f;
// The repair toast's lead; the toast is a diagnostic, not a player text.
constexpr const char* kIMEventTitle = "元宇宙活动";

std::string IMKey(int index) {
    return std::to_string(index);
}

int IMSaturatedAdd(int value, int64_t add) {
    const int64_t sum = static_cast<int64_t>(value) + add;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A multiplier text; an empty one (an entry made without Init) is the multiplier one.
BigNumber IMMultiplier(const std::string& text) {
    return text.empty() ? BigNumber::One() : BigNumber::Parse(text);
}

template <class T>
std::shared_ptr<T> LoadIMTable(const std::string& path) {
    auto table = AssetsLoaderMgr::Instance()->LoadAssetFromResources<T>(path);
    if (!table) Fennick::LogMgr::LogError("IMActivityManager: the table " + path + " does not load");
    return table;
}

}  // namespace

// ---- life

std::shared_ptr<IMActivityData> IMActivityManager::ActivityData() const {
    GameManager* root = GameManager::Instance();
    return root ? root->IMActivityData : nullptr;
}

void IMActivityManager::Start(bool isRefresh) {
    if (isStart && !isRefresh) return;
    if (!ActivityData()) return;
    isStart = true;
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
    IMObjectCapConfig = LoadIMTable<::IMObjectCapConfig>(::IMObjectCapConfig::AssetPath);
    BattlePassConfig = LoadIMTable<IMBattlePassConfig>(IMBattlePassConfig::AssetPath);
    AdGiftConfig = LoadIMTable<IMADGiftConfig>(IMADGiftConfig::AssetPath);
    MissionTypeConfig = LoadIMTable<IMMissionTypeConfig>(IMMissionTypeConfig::AssetPath);
    IMObjectItemConfigDict.clear();
    for (int n = 1; n <= kItemCount; ++n)
        IMObjectItemConfigDict[n] = LoadIMTable<IMObjectItemConfig>(IMObjectItemConfig::AssetPath(n));
}

void IMActivityManager::ReadItemData() {
    std::shared_ptr<IMActivityData> record = ActivityData();
    ItemOutputDict.clear();
    ItemOutputShowDict.clear();
    ItemCostDict.clear();
    ItemLevelUpAdditionDict.clear();
    ItemLastLevelDict.clear();
    missionProgressDict.clear();
    liveRecord_ = record;
    if (!record) return;
    for (const auto& [key, entry] : record->objectDataDict) {
        const IMObjectCap* cap = nullptr;
        try {
            cap = GetItemConfigByIndex(std::stoi(key));
        } catch (const std::exception&) {
        }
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
    if (record->historyOutput.empty()) {
        const int startGold = GlobalConfig ? GlobalConfig->startGold : 0;
        record->historyOutput = std::to_string(startGold);
        record->totalOutput = record->historyOutput;
    }
    if (record->expPoint == 0 && GlobalConfig) record->expPoint = GlobalConfig->startExpPoint;
    for (const auto& [id, progress] : record->newMissionProgress)
        missionProgressDict[id] = BigNumber::Parse(progress);
    HistoryPower = BigNumber::Parse(record->historyOutput);
    TotalPower = BigNumber::Parse(record->totalOutput);
    SaveData();
}

void IMActivityManager::RecalOutputPerSec() {
    BigNumber max = BigNumber::One();
    BigNumber sum;
    // One save for all ten items rather than one per item: the record ends the same.
    recalculating_ = true;
    for (int index = 1; index <= kItemCount; ++index) {
        if (GetItemLevel(index) < 1) continue;
        const BigNumber out = GetItemOutput(index);
        ItemOutputShowDict[index] = out;
        if (out > max) {
            max = out;
            MaxOutputObjItem = index;
        }
        sum += out;
    }
    recalculating_ = false;
    PowerPerSec = sum;
    SaveData();
}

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
        std::map<std::string, std::string> progress;
        for (const auto& [id, value] : missionProgressDict) progress[id] = value.ToString();
        record->newMissionProgress = std::move(progress);
    }
    SaveDataMgr::Instance()->SavePlayerData(*record);
}

// ---- items

const IMObjectCap* IMActivityManager::GetItemConfigByIndex(int index) const {
    if (!IMObjectCapConfig) return nullptr;
    for (const IMObjectCap& row : IMObjectCapConfig->itemList)
        if (row.id == index) return &row;
    return nullptr;
}

const std::vector<IMObjectItemConfigItem>* IMActivityManager::ItemRows(int index) const {
    auto it = IMObjectItemConfigDict.find(index);
    if (it == IMObjectItemConfigDict.end() || !it->second || it->second->itemList.empty()) return nullptr;
    return &it->second->itemList;
}

int IMActivityManager::GetItemLevel(int index) const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return 0;
    auto it = record->objectDataDict.find(IMKey(index));
    return it == record->objectDataDict.end() ? 0 : it->second.level;
}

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
    const int k = record->objectLevelUpCount.try_emplace(key, 0).first->second;
    BigNumber& growth = ItemOutputDict.try_emplace(key, cap->OutputBase()).first->second;
    int& lastLevel = ItemLastLevelDict.try_emplace(key, 0).first->second;

    const size_t n = rows->size();
    size_t segment = n - 1;
    if (k >= 0 && static_cast<size_t>(k) < n) {
        for (size_t j = static_cast<size_t>(k); j < n; ++j)
            if ((*rows)[j].addLevel > level) {
                segment = j;
                break;
            }
        if ((*rows)[segment].outputA == 0) segment = n - 1;
    }
    const IMObjectItemConfigItem& seg = (*rows)[segment];

    int steps = lastLevel == 0 ? level - 1 : level - lastLevel;
    if (steps < 0) {
        // The stored level fell below the one the growth part was brought to: raise it back.
        record->objectDataDict[key].level -= steps;
        Fennick::SdkMgr::Instance()->showGameTips(std::string(kIMEventTitle) + "异常！_" + key + "_" +
                                                  std::to_string(level) + "_" + std::to_string(steps));
        level -= steps;
        steps = 0;
    }
    growth = growth * BigNumber::Pow(BigNumber(static_cast<double>(seg.outputA)), steps);
    lastLevel = level;

    const BigNumber value =
        (growth + seg.OutputB() * BigNumber(static_cast<double>(static_cast<float>(level - 1)))) *
        GetTindelAddition(index);

    BigNumber& multiplier = ItemLevelUpAdditionDict.try_emplace(key, BigNumber::One()).first->second;
    const std::string name = GetItemName(index);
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
    if (!recalculating_) SaveData();
    return output;
}

BigNumber IMActivityManager::GetLevelUpCost(int index, int& upLevel) {
    upLevel = 1;
    const IMObjectCap* cap = GetItemConfigByIndex(index);
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!cap || !record) {
        Fennick::LogMgr::LogError("IMActivityManager: item " + std::to_string(index) +
                                  " has no cap row; its cost is 0");
        return BigNumber::Zero();
    }
    const int level = GetItemLevel(index);
    if (level < 1) return cap->CostBase();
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
    if (a == BigNumber::One()) return base * BigNumber(static_cast<double>(upLevel));
    return base * (BigNumber::Pow(a, upLevel) - BigNumber::One()) / (a - BigNumber::One());
}

int IMActivityManager::ModeThreeLevels(const BigNumber& base, const BigNumber& a, int gap) const {
    // s(c) = base × (1 + a + … + a^c), the price of c + 1 levels; the purchase counts while
    // c < gap and the power covers s(c), so it ends at the first c with c == gap or s(c) > power.
    const BigNumber one = BigNumber::One();
    if (a > one && base > BigNumber::Zero()) {
        auto s = [&](int c) { return base * (BigNumber::Pow(a, c + 1) - one) / (a - one); };
        // Start from the logarithm's estimate, then settle on the exact boundary.
        const BigNumber q = TotalPower * (a - one) / base + one;
        int c = 1;
        if (q > one) {
            const double est = (std::log10(q.Number) + q.Digits) / std::log10(a.ToDouble()) - 1;
            if (std::isfinite(est))
                c = static_cast<int>(std::clamp(std::floor(est), 1.0, static_cast<double>(gap)));
        }
        while (c > 1 && !(TotalPower >= s(c - 1))) --c;
        while (c < gap && TotalPower >= s(c)) ++c;
        return c;
    }
    // No geometric growth to solve: the purchase's own steps.
    int count = 0;
    BigNumber term = base;
    BigNumber sum = base;
    do {
        count += 1;
        term = term * a;
        sum = sum + term;
    } while (count < gap && TotalPower >= sum);
    return count;
}

void IMActivityManager::LevelUpItem(int index, const std::function<void()>& callback) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    const IMObjectCap* cap = GetItemConfigByIndex(index);
    if (!record || !cap) {
        Fennick::LogMgr::LogError("IMActivityManager: item " + std::to_string(index) +
                                  " has no cap row; not bought");
        return;
    }
    int upLevel = 1;
    const BigNumber cost = GetLevelUpCost(index, upLevel);
    if (cost > TotalPower) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("能量不足"), kIMToastSeconds);
        return;
    }
    TotalPower -= cost;
    const std::string key = IMKey(index);
    auto [entry, added] = record->objectDataDict.try_emplace(key);
    if (added) entry->second.Init();
    entry->second.level += upLevel;
    auto it = ItemCostDict.find(key);
    if (it != ItemCostDict.end())
        it->second = it->second * BigNumber::Pow(BigNumber(static_cast<double>(cap->costA)), upLevel);
    else
        ItemCostDict[key] = cost;
    AddMissionProgress("a", BigNumber(static_cast<double>(upLevel)), {key});
    AddMissionProgress("b", BigNumber(static_cast<double>(upLevel)));
    SaveData();
    if (callback) callback();
}

int IMActivityManager::ChangeUpGradeMode() {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return 0;
    record->upgradeMode = record->upgradeMode + 1 >= 4 ? 0 : record->upgradeMode + 1;
    SaveData();
    return record->upgradeMode;
}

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
    auto [entry, added] = record->objectDataDict.try_emplace(IMKey(index));
    if (added) {
        entry->second.Init();
        SaveData();
    }
    if (entry->second.stage < 1) entry->second.stage = 1;
    return entry->second.stage;
}

bool IMActivityManager::CheckCanRevolution(int index) {
    if (GetItemLevel(index) == 0) return false;
    return GetItemStage(index) < TargetStage(index);
}

int IMActivityManager::RevolutionItem(int index) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return 0;
    const int target = TargetStage(index);
    auto [entry, added] = record->objectDataDict.try_emplace(IMKey(index));
    if (added) entry->second.Init();
    entry->second.stage = target;
    SaveData();
    return target;
}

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

BigNumber IMActivityManager::GetNextLevelUpAddition(int index) const {
    const std::vector<IMObjectItemConfigItem>* rows = ItemRows(index);
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!rows || !record) return BigNumber::Zero();
    auto it = record->objectLevelUpCount.find(IMKey(index));
    const int applied = it == record->objectLevelUpCount.end() ? 0 : it->second;
    if (applied < 0 || static_cast<size_t>(applied) >= rows->size()) return BigNumber::Zero();
    return (*rows)[static_cast<size_t>(applied)].AddNum();
}

std::string IMActivityManager::GetItemName(int index) {
    static constexpr const char* kNames[] = {"全部", "人口", "农业", "工业", "交通", "能源",
                                             "政治", "医疗", "娱乐", "文化", "科研"};
    if (index < 0 || index > kItemCount) return "Null";
    return LocalizationHelper::GetWord(kNames[index]);
}

std::string IMActivityManager::GetItemUnlockName(int index) {
    static constexpr const char* kUnlocks[] = {"解锁农业", "解锁工业", "解锁交通", "解锁能源", "解锁政治",
                                               "解锁医疗", "解锁娱乐", "解锁文化", "解锁科研"};
    if (index < 2 || index > kItemCount) return "";
    return LocalizationHelper::GetWord(kUnlocks[index - 2]);
}

std::shared_ptr<engine::Sprite> IMActivityManager::GetItemIcon(int index) {
    return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(TipManager::ObjectIconPath +
                                                                std::to_string(index));
}

// ---- Tindel cards

BigNumber IMActivityManager::GetTindelAddition(const IMTindelItem& kind, int level) {
    if (level < 1 || static_cast<size_t>(level) > kind.levelAdd.size()) return BigNumber::One();
    const BigNumber m = BigNumber::Pow(BigNumber(static_cast<double>(kind.addBottom)),
                                       kind.levelAdd[static_cast<size_t>(level - 1)]);
    return m > BigNumber::One() ? m : BigNumber::One();
}

BigNumber IMActivityManager::GetTindelAddition(int index) const {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record || !TindelConfig) return BigNumber::One();
    for (const IMTindelCardInfo& card : record->tindelCardList) {
        auto kind = std::find_if(TindelConfig->itemList.begin(), TindelConfig->itemList.end(),
                                 [&card](const IMTindelItem& row) { return row.tindelId == card.tindelId; });
        if (kind == TindelConfig->itemList.end()) continue;
        if (kind->addObj == index) return GetTindelAddition(*kind, card.level);
    }
    return BigNumber::One();
}

// ---- currencies

void IMActivityManager::AddPower(const BigNumber& power, bool save) {
    HistoryPower += power;
    TotalPower += power;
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

void IMActivityManager::RecorderDailyBuyGift(const std::string& giftId) {
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (!record) return;
    ++record->giftDailyBuyCountDict[giftId];
    SaveData();
}

int IMActivityManager::ExpPointPerMin() const {
    const float n = GlobalConfig ? GlobalConfig->expPointN : 0.0f;
    if (!(n > 0)) {
        Fennick::LogMgr::LogError("IMActivityManager: expPointN is not positive; no experience per minute");
        return 0;
    }
    const float d = static_cast<float>(PowerPerSec.Digits);
    const float ratio = d / 2.5f;
    const double value = std::min<double>(std::ceil((ratio * ratio) / n), std::numeric_limits<int>::max());
    int perMin = static_cast<int>(value);
    std::shared_ptr<IMActivityData> record = ActivityData();
    if (record && record->potionDouble()) perMin = IMSaturatedAdd(perMin, perMin);
    return perMin;
}

void IMActivityManager::RegisterStateDump() {
    engine::StateDump::Register("imActivity", [] {
        GameManager* root = GameManager::Instance();
        std::shared_ptr<IMActivityData> record = root ? root->IMActivityData : nullptr;
        if (!record) return nlohmann::ordered_json(nullptr).dump();
        IMActivityManager* im = Instance();
        nlohmann::ordered_json items = nlohmann::ordered_json::object();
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

bool IMActivityManager::CanClaimBPReward(int level, BattlePassType type) const {
    std::shared_ptr<IMActivityData> data = ActivityData();
    if (!data || level > data->unlockBPLevel) return false;
    if (type == BattlePassType::Gold && !data->isGoldBP) return false;
    const std::vector<int>& claimed =
        type == BattlePassType::Gold ? data->bpGoldRewardList : data->bpRewardList;
    return std::find(claimed.begin(), claimed.end(), level) == claimed.end();
}
