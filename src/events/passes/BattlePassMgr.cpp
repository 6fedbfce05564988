#include "events/passes/BattlePassMgr.h"

#include <algorithm>

#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/CSVUtils.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassHelper.h"
#include "events/passes/UI_Shopping_BattlePass.h"
#include "net/ApiService.h"
#include "net/HttpUtils.h"
#include "shop/PurchaseData.h"
#include "shop/ShopProduct.h"
#include "shop/ShoppingConfig.h"

namespace {

using nlohmann::ordered_json;

ordered_json Empty() {
    return ordered_json::object();
}

}  // namespace

std::shared_ptr<BattlePassData> BattlePassMgr::battlePassData() {
    GameManager* root = GameManager::Instance();
    return root ? root->BattlePassData : nullptr;
}

void BattlePassMgr::Save() {
    if (std::shared_ptr<BattlePassData> record = battlePassData())
        SaveDataMgr::Instance()->SavePlayerData(*record);
}

const BattlePassMissionConfig* BattlePassMgr::GetMissionConfig(const std::string& id) const {
    auto it = missionMap.find(id);
    if (it != missionMap.end()) return &it->second;
    Fennick::LogMgr::LogError("没有此任务配置：" + id);
    return nullptr;
}

int BattlePassMgr::getMissionIndex(int period) {
    const std::string path = std::string(CSVUtils::CSVDir) + MissionPath + std::to_string(period);
    return engine::Resources::Load<engine::TextAsset>(path) ? period : DefaultMissionIndex;
}

void BattlePassMgr::ParseMissionCSV() {
    engine::OrderedMap<std::string, BattlePassMissionConfig> kept;
    for (const auto& [id, row] : missionMap)
        if (!row.isDailyMission) kept.insert_or_assign(id, row);
    missionMap = std::move(kept);

    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData && root->PlayerData->epoch > 2 && !missionMap.contains(dailyExpeditionId)) {
        BattlePassMissionConfig row;
        row.id = dailyExpeditionId;
        row.isDailyMission = true;
        row.targetNeed = {1};
        row.gainPoint = {dailyExpeditionPoint};
        row.icon = engine::Resources::Load<engine::Sprite>(dailyExpeditionIcon);
        missionMap.insert_or_assign(row.id, row);
    }

    std::shared_ptr<BattlePassData> record = battlePassData();
    const int index = getMissionIndex(record ? record->period : 0);
    for (const std::vector<std::string>& cells : CSVUtils::ParseCSV(MissionPath + std::to_string(index), 2)) {
        if (cells.size() < 5 || cells[0].empty()) {
            Fennick::LogMgr::LogError("BattlePassMgr: a mission row without five cells is skipped");
            continue;
        }
        if (missionMap.contains(cells[0])) continue;
        BattlePassMissionConfig row;
        row.id = cells[0];
        row.isDailyMission = cells[1] == "1";
        row.targetNeed = CSVUtils::GetDataArray<int>(cells[2], ' ');
        row.gainPoint = CSVUtils::GetDataArray<int>(cells[3], ' ');
        if (row.targetNeed.empty() || row.targetNeed.size() != row.gainPoint.size()) {
            // A stage index must be valid in both lists.
            Fennick::LogMgr::LogError("BattlePassMgr: mission " + row.id +
                                      " has unequal stage lists; skipped");
            continue;
        }
        row.icon = engine::Resources::Load<engine::Sprite>(cells[4]);
        missionMap.insert_or_assign(row.id, row);
    }
    if (record) record->SyncMission(&missionMap);
}

// ---- game-server calls ----

void BattlePassMgr::UnlockMissedPack(int oldPeriod) {
    static constexpr ShopProduct kPacks[] = {ShopProduct::遗落的伟Tindel礼包I,
                                             ShopProduct::遗落的伟Tindel礼包II,
                                             ShopProduct::遗落的伟Tindel礼包III};
    if (oldPeriod < 1 || oldPeriod > 3) return;
    GameManager* root = GameManager::Instance();
    ConfigManager* configs = ConfigManager::Instance();
    if (!root || !root->PurchaseData || !configs || !configs->ShoppingConfig) return;
    const ProductConfig* product = configs->ShoppingConfig->getConfigByName(kPacks[oldPeriod - 1]);
    if (!product) return;
    std::vector<std::string>& once = root->PurchaseData->playOnlyOnce;
    if (std::find(once.begin(), once.end(), product->iOSId) == once.end()) once.push_back(product->iOSId);
    root->PurchaseData->SetDirty();
}

void BattlePassMgr::ReadInfo_v1(std::function<void(bool)> callback) {
    info.reset();
    rewardMap.reset();
    MonoExtension::Post<BattlePassInfoBody>(
        this, ApiService::GetBattlePassInfo_v1, Empty(),
        [callback](const ResponseBody<BattlePassInfoBody>& res) {
            BattlePassMgr* self = BattlePassMgr::Instance();
            std::shared_ptr<BattlePassData> record = battlePassData();
            if (!res.IsSuccess() || !record) {
                if (callback) callback(false);
                return;
            }
            const BattlePassInfoBody& body = res.data;
            record->BPState = 1;
            self->info = body;
            cutdownSec = body.cutdownTime;
            if (record->period != body.curPeriod && !record->isGold) UnlockMissedPack(record->period);
            record->SyncData(body.battlePassLevel, body.battlePassPoint, body.gold, body.curPeriod,
                             body.freeLevelRewardMap, body.goldLevelRewardMap);
            record->SetDirty();
            // The period is known now, so the mission table can be read; nothing else reads it.
            self->ParseMissionCSV();
            if (callback) callback(true);
        },
        true, false, false);
}

BattlePassMgr::RewardTable BattlePassMgr::BuildRewardTable(const std::vector<BattlePassRewardBody>& rows) {
    RewardTable table;
    for (const BattlePassRewardBody& row : rows) {
        GameRewardType kind{};
        if (!EnumExtension::TryParse(row.rewardType, kind)) {
            Fennick::LogMgr::LogError("BattlePassMgr: reward of level " + std::to_string(row.level) +
                                      " names no reward kind: " + row.rewardType);
            continue;
        }
        std::map<int, RewardConfig>& tracks = table[row.level];
        if (tracks.contains(row.type)) continue;
        tracks.emplace(row.type, RewardConfig(kind, row.amount, row.param));
    }
    return table;
}

std::map<int, int> BattlePassMgr::BuildUpgradeCond(const std::vector<BattlePassUpgradeCondBody>& rows) {
    std::map<int, int> table;
    for (const BattlePassUpgradeCondBody& row : rows)
        if (row.type == 1) table[row.level] = row.needPoint;
    return table;
}

void BattlePassMgr::ReadRewardConfig_v1(std::function<void(bool)> callback) {
    if (rewardMap && !rewardMap->empty()) {
        if (callback) callback(true);
        return;
    }
    rewardMap.reset();
    MonoExtension::Post<std::vector<BattlePassRewardBody>>(
        this, ApiService::GetBattlePassRewardConfig_v1, Empty(),
        [callback](const ResponseBody<std::vector<BattlePassRewardBody>>& res) {
            if (!res.IsSuccess()) {
                if (callback) callback(false);
                return;
            }
            BattlePassMgr::Instance()->rewardMap = BuildRewardTable(res.data);
            if (callback) callback(true);
        },
        false, false, false);
}

void BattlePassMgr::ReadUpgradeCond_v1() {
    if (upgradeCondMap && !upgradeCondMap->empty()) return;
    ReadUpgradeCondFrom(ApiService::GetBattlePassUpgradeCond_v1);
}

void BattlePassMgr::ReadUpgradeCond() {
    ReadUpgradeCondFrom(ApiService::GetBattlePassUpgradeCond);
}

void BattlePassMgr::ReadUpgradeCondFrom(const char* path) {
    upgradeCondMap.reset();
    MonoExtension::Post<std::vector<BattlePassUpgradeCondBody>>(
        this, path, Empty(),
        [](const ResponseBody<std::vector<BattlePassUpgradeCondBody>>& res) {
            if (res.IsSuccess()) BattlePassMgr::Instance()->upgradeCondMap = BuildUpgradeCond(res.data);
        },
        false, false, false);
}

void BattlePassMgr::GainPoint(int point, std::function<void(bool)> callback) {
    MonoExtension::Post<GainBattlePassPointBody>(
        this, ApiService::GainBattlePassPoint_v1, {{"battlePassPoint", point}},
        [callback](const ResponseBody<GainBattlePassPointBody>& res) {
            std::shared_ptr<BattlePassData> record = battlePassData();
            if (!res.IsSuccess() || !record) {
                if (callback) callback(false);
                return;
            }
            record->level = res.data.battlePassLevel;
            record->point = res.data.battlePassPoint;
            record->SetDirty();
            if (callback) callback(true);
            refreshDirty = true;
        },
        true, true, false);
}

void BattlePassMgr::ClaimLevelReward(int level, BattlePassType type, std::function<void(bool)> callback) {
    MonoExtension::PostRaw(
        this, ApiService::ClaimBattlePassLevelReward_v1,
        {{"level", level}, {"battlePassType", static_cast<int>(type)}},
        [callback](const HttpEnvelope& res) {
            const bool ok = res.code == ResultCode::Success;
            if (callback) callback(ok);
            if (ok) refreshDirty = true;
        },
        true, true, false);
}

void BattlePassMgr::QuickClaim(
    std::function<void(const std::vector<QuickCliamBattlePassRewardBody>&)> callback) {
    MonoExtension::Post<std::vector<QuickCliamBattlePassRewardBody>>(
        this, ApiService::QuickClaimBattlePassReward_v1, Empty(),
        [callback](const ResponseBody<std::vector<QuickCliamBattlePassRewardBody>>& res) {
            if (res.IsSuccess() && callback) callback(res.data);
        },
        true, false, false);
}

void BattlePassMgr::GetDiamond2BP(std::function<void()> done) {
    MonoExtension::Get<int>(
        this, ApiService::Diamond2BPPoint_v1, Empty(),
        [done](const ResponseBody<int>& res) {
            if (!res.IsSuccess()) return;
            diamon2BpPointRate(res.data);
            if (done) done();
        },
        false, true, false);
}

void BattlePassMgr::BuyBPPointByDiamond(int point, std::function<void(bool, const std::string&)> callback) {
    MonoExtension::PostRaw(
        this, ApiService::BuyBPPointByDiamond_v1, {{"point", point}},
        [callback](const HttpEnvelope& res) {
            if (res.code == ResultCode::Success) {
                if (callback) callback(true, "");
                return;
            }
            Fennick::LogMgr::LogError("兑换征战令点数失败: code = " + std::to_string(res.code));
            if (callback) callback(false, std::to_string(res.code));
        },
        true, false, false);
}

void BattlePassMgr::UpgradePeriod(std::function<void()> callback) {
    MonoExtension::PostRaw(
        this, ApiService::UpdateBattlePassPeriod_v1, Empty(),
        [callback](const HttpEnvelope& res) {
            if (res.code != ResultCode::Success) return;
            // The open pass page reloads for the new period, its lists and the record reset first.
            if (UI_Shopping_BattlePass* page = UI_Shopping_BattlePass::Find()) {
                engine::Ref<UI_Shopping_BattlePass> keep(page);
                page->Init([keep] {
                    if (keep) keep->Reset();
                    if (std::shared_ptr<BattlePassData> record = battlePassData()) record->UpgradePeriod();
                });
            }
            if (callback) callback();
        },
        true, false, false);
}

void BattlePassMgr::ReadInfo(std::function<void(const std::optional<BattlePassInfoBody>&)> callback) {
    MonoExtension::Post<BattlePassInfoBody>(
        this, ApiService::GetBattlePassInfo, Empty(),
        [callback](const ResponseBody<BattlePassInfoBody>& res) {
            if (callback) callback(res.IsSuccess() ? std::optional(res.data) : std::nullopt);
        },
        true, false, false);
}

void BattlePassMgr::ReadRewardConfig(std::function<void(const std::optional<RewardTable>&)> callback) {
    MonoExtension::Post<std::vector<BattlePassRewardBody>>(
        this, ApiService::GetBattlePassRewardConfig, Empty(),
        [callback](const ResponseBody<std::vector<BattlePassRewardBody>>& res) {
            if (!callback) return;
            callback(res.IsSuccess() ? std::optional(BuildRewardTable(res.data)) : std::nullopt);
        },
        false, false, false);
}

void BattlePassMgr::Cheat(BattlePassType type) {
    MonoExtension::PostRaw(this, ApiService::BattlePassCheat, {{"type", static_cast<int>(type)}}, nullptr,
                           true, true, false);
}

// ---- per frame ----

void BattlePassMgr::Update() {
    if (refreshDirty) {
        refreshDirty = false;
        haveCanClaimMissionReward = BattlePassHelper::HaveCanClaimMissionReward();
        haveCanClaimLevelReward = BattlePassHelper::HaveCanClaimLevelReward();
    }
    if (cutdownSec > 0) {
        // The period ends on the server's clock, which runs on unscaled time.
        cutdownSec -= engine::Time::unscaledDeltaTime();
        if (cutdownSec <= 0) cutdownSec = 0;
    }
}

void BattlePassMgr::ResetForTests() {
    MonoSingleton::ResetForTests();
    refreshDirty = false;
    diamon2BpPointRate_ = -1;
    haveCanClaimMissionReward = false;
    haveCanClaimLevelReward = false;
    cutdownSec = 0;
}
