/*
 * Fills the pass tables from CSV and server replies, and turns answered changes into updates of
 * the pass record. Plain reads are posts whose callbacks write the manager's fields or hand the
 * reply over; claims and point gains go to the change journal with a small JSON part, which the
 * actions registered at load time apply when the answer comes. ReadInfo_v1 leads the way, because
 * the period it stores selects the mission CSV. The journal actions raise refreshDirty, and the
 * next Update recomputes both red-dot flags from it.
 */
#include "events/passes/BattlePassMgr.h"

#include <algorithm>

#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/CSVUtils.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassHelper.h"
#include "events/passes/UI_BattlePassReward.h"
#include "events/passes/UI_Shopping_BattlePass.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/HttpUtils.h"
#include "platform/CounterHelper.h"
#include "shop/PurchaseData.h"
#include "shop/ShopProduct.h"
#include "shop/ShoppingConfig.h"

namespace {

using nlohmann::ordered_json;

// A default-constructed JSON value would be null; calls without arguments send an empty object
// instead.
ordered_json Empty() {
    return ordered_json::object();
}

// Each name links a Submit call to the handler registered under it, so both sides must use the
// same constant.
constexpr const char* kLevelClaimAction = "battlePassLevel";
constexpr const char* kQuickClaimAction = "battlePassQuickClaim";
constexpr const char* kPointAction = "battlePassPoint";

std::string ClaimLabel(GameRewardType type) {
    return "获取" + RewardH::GetDescription(type) + "_征战令奖励获取";
}

// Whether a change of the route is open in the journal (answered by none yet); match, when
// given, picks the ones that count.
bool OpenChange(const char* route, const std::function<bool(const ordered_json& part)>& match = nullptr) {
    // Without a match any open change of the route counts, as QuickClaim and the diamond purchase
    // need. ClaimLevelReward passes one, so claims of different levels can be open side by side.
    for (const PendingChange& change : ChangeJournal::Instance()->Open())
        if (change.route == route && (!match || match(change.part))) return true;
    return false;
}

// The server marked the level claimed and credited its kept kinds: the record's flag and the
// reward's local part follow in the journal's commit.
[[maybe_unused]] const bool kLevelClaimRegistered = ChangeJournal::RegisterAction(
    kLevelClaimAction, [](const PendingChange& change, const HttpEnvelope&, bool claimed) {
        // A refusal leaves nothing to apply and so counts as handled. A missing record returns
        // false instead, because the part could not be applied.
        if (!claimed) return true;
        std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
        if (!record) return false;
        // Level, track and reward come from the part kept at submit time and not from the reply,
        // so this works without the page or a loaded reward table.
        const int level = change.part.value("level", 0);
        const auto type = static_cast<BattlePassType>(change.part.value("type", 0));
        RewardConfig reward;
        if (change.part.contains("reward")) (void)engine::json::Read(change.part["reward"], reward, "reward");
        record->ClaimLevelReward(type, level);
        // Only a card owned already reaches the ledger, as giant points.
        RewardH::Gain(reward, ClaimLabel(reward.type), true);
        // The red dots are not recomputed here but in the next Update, so several answers within
        // one frame cost one recomputation.
        BattlePassMgr::refreshDirty = true;
        // Tracked here and not at the press, so refused claims are not counted.
        CounterHelper::Properties props;
        props["orderNum"] = record->period;
        props["typeStr"] = EnumExtension::GetName(type);
        props["level"] = level;
        props["rewardType"] = EnumExtension::GetName(reward.type);
        props["rewardNum"] = reward.amount;
        CounterHelper::Track("battlePass", props);
        return true;
    });

// The rewards of the pairs a quick claim's reply lists, from the reward table the claim kept.
std::vector<RewardConfig> QuickClaimRewards(const ordered_json& table, const HttpEnvelope& e,
                                            std::vector<QuickCliamBattlePassRewardBody>* pairs = nullptr) {
    // Joins the reply's (level, type) pairs with the kept rows: a pair (3, 1) takes the reward of
    // the row with level 3 and type 1. A pair that finds no readable reward is dropped from both
    // outputs, so `pairs` and the returned list match in length and order.
    std::vector<RewardConfig> list;
    if (!e.data || !e.data->is_array()) return list;
    const auto claimed = MonoExtension::ToResponseBody<std::vector<QuickCliamBattlePassRewardBody>>(e).data;
    for (const QuickCliamBattlePassRewardBody& pair : claimed) {
        if (!table.is_array()) break;
        for (const ordered_json& row : table) {
            // A row lacking either key reads as -1, which cannot equal a level or track of zero or
            // more.
            if (row.value("level", -1) != pair.level || row.value("type", -1) != pair.type) continue;
            RewardConfig reward;
            if (row.contains("reward") && engine::json::Read(row["reward"], reward, "reward")) {
                list.push_back(reward);
                if (pairs) pairs->push_back(pair);
            }
            // The rows come from nested maps, so a (level, track) occurs once and the search can
            // stop, even when the reward could not be read.
            break;
        }
    }
    return list;
}

// Marks and pays what the reply lists, looking the rewards up in the table stored with the change.
// A change without a table yields null here, which fails the is_array test, so nothing is marked.
[[maybe_unused]] const bool kQuickClaimRegistered = ChangeJournal::RegisterAction(
    kQuickClaimAction, [](const PendingChange& change, const HttpEnvelope& e, bool claimed) {
        if (!claimed) return true;
        std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
        if (!record) return false;
        std::vector<QuickCliamBattlePassRewardBody> pairs;
        const std::vector<RewardConfig> list =
            QuickClaimRewards(change.part.value("table", ordered_json()), e, &pairs);
        for (const QuickCliamBattlePassRewardBody& pair : pairs)
            record->ClaimLevelReward(static_cast<BattlePassType>(pair.type), pair.level);
        // The pass server credited its kept kinds with the claim.
        RewardH::GainMulti(list, UI_BattlePassReward::kQuickClaimReason, true);
        // Called after the marks and the grant, so that the pushed save can hold both.
        if (AccountManager* account = AccountManager::Instance())
            account->PushSaveData(true, nullptr, UI_BattlePassReward::kQuickClaimPush);
        BattlePassMgr::refreshDirty = true;
        return true;
    });

// The server added the points: the record's level and points from the reply, and the mission
// they paid for advanced one stage from the stage it was claimed at (never twice), in the
// journal's commit.
[[maybe_unused]] const bool kPointRegistered = ChangeJournal::RegisterAction(
    kPointAction, [](const PendingChange& change, const HttpEnvelope& e, bool paid) {
        if (!paid) return true;
        std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
        if (!record) return false;
        // The reply carries totals, so level and points are overwritten and not added to. Applying
        // the same reply twice would leave the same numbers.
        const auto res = MonoExtension::ToResponseBody<GainBattlePassPointBody>(e);
        record->level = res.data.battlePassLevel;
        record->point = res.data.battlePassPoint;
        record->SetDirty();
        // Points gained without a mission leave this name empty and skip the step. With a mission,
        // the kept stage guards the advance: a change made at stage 1 moves an entry still at 1,
        // while an entry already at 2, or fully claimed, stays as it is and only the level and
        // points are taken over.
        const std::string mission = change.part.value("mission", "");
        auto entry = record->missionMap.find(mission);
        if (!mission.empty() && entry != record->missionMap.end() && !entry->second.isClaim &&
            entry->second.stage == change.part.value("stage", -1))
            entry->second.UpdateState();
        BattlePassMgr::refreshDirty = true;
        return true;
    });

}  // namespace

// Looked up on each call and not cached here, so a callback works on the record the root holds
// when the answer arrives, not on the one it held when the request left.
std::shared_ptr<BattlePassData> BattlePassMgr::battlePassData() {
    GameManager* root = GameManager::Instance();
    return root ? root->BattlePassData : nullptr;
}

void BattlePassMgr::Save() {
    if (std::shared_ptr<BattlePassData> record = battlePassData())
        SaveDataMgr::Instance()->SavePlayerData(*record);
}

// The pointer leads into missionMap. ParseMissionCSV replaces that map, so don't keep the pointer
// across a call of it.
const BattlePassMissionConfig* BattlePassMgr::GetMissionConfig(const std::string& id) const {
    auto it = missionMap.find(id);
    if (it != missionMap.end()) return &it->second;
    Fennick::LogMgr::LogError("没有此任务配置：" + id);
    return nullptr;
}

// Tests for the table by loading it: period 5 gives 5 if the asset "Mission5" exists and 2
// otherwise. The CSV directory is added here because the resource lookup takes the whole path,
// whereas ParseCSV is given only the part below it.
int BattlePassMgr::getMissionIndex(int period) {
    const std::string path = std::string(CSVUtils::CSVDir) + MissionPath + std::to_string(period);
    return engine::Resources::Load<engine::TextAsset>(path) ? period : DefaultMissionIndex;
}

// Daily rows are dropped and built again, while the others are carried over. Since ids already
// present are skipped further down, a carried row also wins over the CSV's row of the same id.
void BattlePassMgr::ParseMissionCSV() {
    engine::OrderedMap<std::string, BattlePassMissionConfig> kept;
    for (const auto& [id, row] : missionMap)
        if (!row.isDailyMission) kept.insert_or_assign(id, row);
    missionMap = std::move(kept);

    GameManager* root = GameManager::Instance();
    // Added before the CSV is read, so this built-in row wins if the CSV lists the same id. It has
    // a single stage: a target of 1 for 50 points.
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
    // Without a record, period 0 is asked for, which ends at the default table unless a table 0
    // exists.
    const int index = getMissionIndex(record ? record->period : 0);
    for (const std::vector<std::string>& cells : CSVUtils::ParseCSV(MissionPath + std::to_string(index), 2)) {
        // The five cells are id, daily flag, targets, points and icon path; the code below indexes
        // them without further checks.
        if (cells.size() < 5 || cells[0].empty()) {
            Fennick::LogMgr::LogError("BattlePassMgr: a mission row without five cells is skipped");
            continue;
        }
        if (missionMap.contains(cells[0])) continue;
        BattlePassMissionConfig row;
        row.id = cells[0];
        row.isDailyMission = cells[1] == "1";
        // Stages are separated by spaces: targets "1 3 5" with points "10 20 30" make three
        // stages, the second needing 3 and paying 20. Targets "1 3" with points "10" are rejected
        // below.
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
    // Comes last, so that the record is synchronised with the finished map and not with a
    // half-built one.
    if (record) record->SyncMission(&missionMap);
}

// ---- game-server calls ----

void BattlePassMgr::UnlockMissedPack(int oldPeriod) {
    static constexpr ShopProduct kPacks[] = {ShopProduct::遗落的伟Tindel礼包I,
                                             ShopProduct::遗落的伟Tindel礼包II,
                                             ShopProduct::遗落的伟Tindel礼包III};
    // Keeps oldPeriod - 1 inside the array: period 1 takes index 0 and period 3 index 2, while 0
    // or 4 unlocks nothing.
    if (oldPeriod < 1 || oldPeriod > 3) return;
    GameManager* root = GameManager::Instance();
    ConfigManager* configs = ConfigManager::Instance();
    if (!root || !root->PurchaseData || !configs || !configs->ShoppingConfig) return;
    const ProductConfig* product = configs->ShoppingConfig->getConfigByName(kPacks[oldPeriod - 1]);
    if (!product) return;
    std::vector<std::string>& once = root->PurchaseData->playOnlyOnce;
    // The product id is added only if absent, so unlocking the same pack again leaves no
    // duplicate.
    if (std::find(once.begin(), once.end(), product->iOSId) == once.end()) once.push_back(product->iOSId);
    root->PurchaseData->SetDirty();
}

// Dropping info and the reward table makes InitSuccess false until both are read again. Clearing
// rewardMap is also what forces a new download, since ReadRewardConfig_v1 returns early on a
// filled table.
void BattlePassMgr::ReadInfo_v1(std::function<void(bool)> callback) {
    info.reset();
    rewardMap.reset();
    MonoExtension::Post<BattlePassInfoBody>(
        this, ApiService::GetBattlePassInfo_v1, Empty(),
        [callback](const ResponseBody<BattlePassInfoBody>& res) {
            BattlePassMgr* self = BattlePassMgr::Instance();
            std::shared_ptr<BattlePassData> record = battlePassData();
            // On this path info stays empty, while the record and the countdown keep their earlier
            // values.
            if (!res.IsSuccess() || !record) {
                if (callback) callback(false);
                return;
            }
            const BattlePassInfoBody& body = res.data;
            record->BPState = 1;
            self->info = body;
            cutdownSec = body.cutdownTime;
            // Must run before SyncData: here the record's period and isGold still describe the
            // previous period, which decides whether its pack was missed.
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
        // The server names the kind as text. Parsing it before the level is touched means that a
        // level whose rows all fail gets no entry at all, not an empty one.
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

// Only rows of type 1 are used. If a level is repeated the last row wins, unlike in the reward
// table, where the first one does.
std::map<int, int> BattlePassMgr::BuildUpgradeCond(const std::vector<BattlePassUpgradeCondBody>& rows) {
    std::map<int, int> table;
    for (const BattlePassUpgradeCondBody& row : rows)
        if (row.type == 1) table[row.level] = row.needPoint;
    return table;
}

void BattlePassMgr::ReadRewardConfig_v1(std::function<void(bool)> callback) {
    // With a filled table the callback runs before this method returns, otherwise after the reply,
    // so callers must cope with both. An empty table counts as unread and is requested again.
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

// Unlike the _v1 call this has no early return, so each call drops and rereads the table. Both
// fill the same upgradeCondMap.
void BattlePassMgr::ReadUpgradeCond() {
    ReadUpgradeCondFrom(ApiService::GetBattlePassUpgradeCond);
}

void BattlePassMgr::ReadUpgradeCondFrom(const char* path) {
    // The table is absent while the request is out and after a failed one, which keeps InitSuccess
    // false for that time.
    upgradeCondMap.reset();
    MonoExtension::Post<std::vector<BattlePassUpgradeCondBody>>(
        this, path, Empty(),
        [](const ResponseBody<std::vector<BattlePassUpgradeCondBody>>& res) {
            if (res.IsSuccess()) BattlePassMgr::Instance()->upgradeCondMap = BuildUpgradeCond(res.data);
        },
        false, false, false);
}

void BattlePassMgr::GainPoint(int point, std::function<void(bool)> callback, const std::string& mission) {
    ChangeJournal::Done done = [callback](bool made, const HttpEnvelope&) {
        if (callback) callback(made);
    };
    ordered_json part = ordered_json::object();
    if (!mission.empty()) {
        // A mission whose points are open is not paid again: the press sends the open change
        // again under its id, and this callback hears its answer.
        for (const PendingChange& change : ChangeJournal::Instance()->Open())
            if (change.route == ApiService::GainBattlePassPoint_v1 &&
                change.part.value("mission", "") == mission) {
                // `done` is passed as a copy. If Retry declines, it will not report through
                // `done`, so the callback is told false directly.
                if (!ChangeJournal::Instance()->Retry(change.id, done) && callback) callback(false);
                return;
            }
        std::shared_ptr<BattlePassData> record = battlePassData();
        if (!record || !record->missionMap.contains(mission)) {
            if (callback) callback(false);
            return;
        }
        // The stage at the time of the press travels with the change, because the entry may have
        // moved on before the answer arrives.
        part = {{"mission", mission}, {"stage", record->missionMap.find(mission)->second.stage}};
    }
    // Only the points go to the server; the part stays with the change for the handler. Without a
    // mission it is an empty object, and just the level and points are updated.
    ChangeJournal::Instance()->Submit(ApiService::GainBattlePassPoint_v1, {{"battlePassPoint", point}},
                                      kPointAction, std::move(part), std::move(done));
}

void BattlePassMgr::ClaimLevelReward(int level, BattlePassType type, const RewardConfig& reward,
                                     std::function<void(bool)> callback) {
    // The track travels as its number, named battlePassType in the request but type in the kept
    // part. The open-change test and the handler both read the part's name.
    const int track = static_cast<int>(type);
    if (OpenChange(ApiService::ClaimBattlePassLevelReward_v1, [level, track](const ordered_json& part) {
            return part.value("level", 0) == level && part.value("type", 0) == track;
        })) {
        // The duplicate is answered at once with false; the claim already open still reports to
        // its own callback.
        if (callback) callback(false);
        return;
    }
    ChangeJournal::Instance()->Submit(
        ApiService::ClaimBattlePassLevelReward_v1, {{"level", level}, {"battlePassType", track}},
        kLevelClaimAction, {{"level", level}, {"type", track}, {"reward", engine::json::Write(reward)}},
        [callback](bool made, const HttpEnvelope&) {
            if (callback) callback(made);
        });
}

void BattlePassMgr::QuickClaim(std::function<void(const std::vector<RewardConfig>&)> callback) {
    // Without the table the reply's levels could not be paid.
    if (!rewardMap || rewardMap->empty() || OpenChange(ApiService::QuickClaimBattlePassReward_v1)) return;
    // The table as the claim saw it, so that its reply pays the same rewards after a restart,
    // before the table is read again.
    ordered_json table = ordered_json::array();
    // Flattened into rows because JSON object keys are text, while the reply's levels and tracks
    // are numbers. A level with two tracks becomes two rows.
    for (const auto& [level, tracks] : *rewardMap)
        for (const auto& [track, reward] : tracks)
            table.push_back({{"level", level}, {"type", track}, {"reward", engine::json::Write(reward)}});
    ChangeJournal::Instance()->Submit(ApiService::QuickClaimBattlePassReward_v1, Empty(), kQuickClaimAction,
                                      {{"table", table}},
                                      [callback, table](bool made, const HttpEnvelope& e) {
                                          // Works the list out again only to hand it to the
                                          // caller. The grant belongs to the registered action, so
                                          // nothing is paid here.
                                          if (made && callback) callback(QuickClaimRewards(table, e));
                                      });
}

void BattlePassMgr::GetDiamond2BP(std::function<void()> done) {
    MonoExtension::Get<int>(
        this, ApiService::Diamond2BPPoint_v1, Empty(),
        [done](const ResponseBody<int>& res) {
            // After a failure the previous price stays, or the starting -1 if none was read, and
            // `done` is not called.
            if (!res.IsSuccess()) return;
            diamon2BpPointRate(res.data);
            if (done) done();
        },
        false, true, false);
}

void BattlePassMgr::BuyBPPointByDiamond(int point, std::function<void(bool, const std::string&)> callback) {
    // The server takes the diamonds and adds the points; the device has no part but the reload.
    if (OpenChange(ApiService::BuyBPPointByDiamond_v1)) return;
    // With no action name and a null part, none of the handlers above runs for this change. The
    // record takes over the new points with the next ReadInfo_v1.
    ChangeJournal::Instance()->Submit(
        ApiService::BuyBPPointByDiamond_v1, {{"point", point}}, {}, nullptr,
        [callback](bool made, const HttpEnvelope& res) {
            if (made) {
                if (callback) callback(true, "");
                return;
            }
            Fennick::LogMgr::LogError("兑换征战令点数失败: code = " + std::to_string(res.code));
            if (callback) callback(false, std::to_string(res.code));
        });
}

void BattlePassMgr::UpgradePeriod(std::function<void()> callback) {
    MonoExtension::PostRaw(
        this, ApiService::UpdateBattlePassPeriod_v1, Empty(),
        [callback](const HttpEnvelope& res) {
            if (res.code != ResultCode::Success) return;
            // The open pass page reloads for the new period, its lists and the record reset first.
            if (UI_Shopping_BattlePass* page = UI_Shopping_BattlePass::Find()) {
                engine::Ref<UI_Shopping_BattlePass> keep(page);
                // The page may be gone when Init calls back, so the reference is tested before
                // use; the record moves to the new period either way. With no page open, only the
                // callback below runs.
                page->Init([keep] {
                    if (keep) keep->Reset();
                    if (std::shared_ptr<BattlePassData> record = battlePassData()) record->UpgradePeriod();
                });
            }
            // Init reports through its own callback, so don't rely on the record having been reset
            // when this runs.
            if (callback) callback();
        },
        true, false, false);
}

void BattlePassMgr::ReadInfo(std::function<void(const std::optional<BattlePassInfoBody>&)> callback) {
    MonoExtension::Post<BattlePassInfoBody>(
        this, ApiService::GetBattlePassInfo, Empty(),
        [callback](const ResponseBody<BattlePassInfoBody>& res) {
            // A failure calls back too, with nullopt, so it can be told from a reply whose fields
            // hold default values.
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
        // Cleared before the recomputation, so that a request raised while it runs is kept for the
        // next frame.
        refreshDirty = false;
        haveCanClaimMissionReward = BattlePassHelper::HaveCanClaimMissionReward();
        haveCanClaimLevelReward = BattlePassHelper::HaveCanClaimLevelReward();
    }
    if (cutdownSec > 0) {
        // The period ends on the server's clock, which runs on unscaled time.
        cutdownSec -= engine::Time::unscaledDeltaTime();
        // A frame can overshoot: 0.010 s left minus 0.016 s gives -0.006, which becomes 0. At 0
        // the outer test stops the countdown.
        if (cutdownSec <= 0) cutdownSec = 0;
    }
}

void BattlePassMgr::ResetForTests() {
    MonoSingleton::ResetForTests();
    // Static fields outlive the singleton's instance, so each is set back by hand; a new one needs
    // its line here.
    refreshDirty = false;
    diamon2BpPointRate_ = -1;
    haveCanClaimMissionReward = false;
    haveCanClaimLevelReward = false;
    cutdownSec = 0;
}
