/*
 * Keeps the crossover record and mission table in memory and carries the event's changes to the
 * server. Point gains and stage claims go through ChangeJournal: the call submits a change with a
 * part describing what it pays for, and the handler registered under the same action name applies
 * that part once the server's answer is in. The handlers work from the part and the singleton
 * alone, so they need no screen. Reads and the open request go straight through HttpUtils, and
 * their callbacks may be null.
 */
#include "events/passes/LinkageManager.h"

#include <nlohmann/json.hpp>

#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/CSVUtils.h"
#include "engine/base/JsonReflect.h"
#include "events/passes/LinkageHelper.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/HttpUtils.h"
#include "ui/RewardHelper.h"

namespace {

using nlohmann::ordered_json;

// These names tie each Submit below to its handler, so both sides must use the same constant.
constexpr const char* kPointAction = "linkagePoint";
constexpr const char* kStageAction = "linkageStage";

// The server added the points: the record's total, and what they paid for (a mission marked
// claimed, or a won challenge counted with its next army drawn), in the journal's commit.
[[maybe_unused]] const bool kPointRegistered = ChangeJournal::RegisterAction(
    kPointAction, [](const PendingChange& change, const HttpEnvelope&, bool paid) {
        // A change that was not paid leaves the record as it was.
        if (!paid) return true;
        LinkageManager* self = LinkageManager::Instance();
        std::shared_ptr<LinkageData> data = self->GetLinkageData();
        if (!data) return false;
        // The amount comes from the part that GainLinkagePoint filled in, not from the server's
        // reply.
        data->linkagePoint += change.part.value("points", 0);
        const std::string mission = change.part.value("mission", "");
        if (!mission.empty()) data->SyncTodayMissionMap(mission);
        if (change.part.value("win", false)) {
            data->challengeCount += 1;
            data->todayChallengeCount += 1;
            // The old army has to go first, because GetBattleEnemyConfig draws only while
            // enemyGroup is empty and would otherwise keep the beaten one.
            data->enemyGroup.clear();
            LinkageHelper::GetBattleEnemyConfig();  // the next challenge's army, drawn and stored now
        }
        // Written here as well, since the draw saves only when it finds an army and a plain gain
        // of points takes neither branch.
        self->SaveLinkageData();
        return true;
    });

// The server marked the stage claimed: its rewards, as the claim kept them, paid in the commit.
[[maybe_unused]] const bool kStageRegistered = ChangeJournal::RegisterAction(
    kStageAction, [](const PendingChange& change, const HttpEnvelope&, bool claimed) {
        if (!claimed || !change.part.contains("rewards") || !change.part["rewards"].is_array()) return true;
        for (const ordered_json& item : change.part["rewards"]) {
            RewardConfig reward;
            // An entry that can't be read is skipped and the others are still paid.
            if (engine::json::Read(item, reward, "reward"))
                RewardHelper::GetReward(reward.type, reward.amount, reward.param);
        }
        return true;
    });

// The open change of the route whose part matches; empty: none.
std::string OpenChange(const char* route, const std::function<bool(const ordered_json& part)>& match) {
    for (const PendingChange& change : ChangeJournal::Instance()->Open())
        if (change.route == route && match(change.part)) return change.id;
    return {};
}

// A press of a change that is open pays nothing again: that change is sent again under its id,
// and done hears its answer. False: none is open.
bool RetryOpen(const char* route, const std::function<bool(const ordered_json& part)>& match,
               const ChangeJournal::Done& done) {
    const std::string id = OpenChange(route, match);
    // On false both callers go on to submit a new change.
    return !id.empty() && ChangeJournal::Instance()->Retry(id, done);
}

// Fits a plain success callback to the journal's form by dropping the envelope; a null callback is
// allowed.
ChangeJournal::Done Told(std::function<void(bool)> result) {
    return [result = std::move(result)](bool made, const HttpEnvelope&) {
        if (result) result(made);
    };
}

}  // namespace

std::shared_ptr<LinkageData> LinkageManager::GetLinkageData() {
    // The pointer is kept, so callers share one record and see each other's changes before they
    // are saved.
    if (!data_) data_ = SaveDataMgr::Instance()->LoadPlayerData<LinkageData>();
    return data_;
}

void LinkageManager::SaveLinkageData() {
    if (std::shared_ptr<LinkageData> data = GetLinkageData()) SaveDataMgr::Instance()->SavePlayerData(*data);
}

void LinkageManager::ReadLinkageMissionConfig() {
    if (!missionMap.empty()) return;
    for (const std::vector<std::string>& row : CSVUtils::ParseCSV(MissionTablePath, 2)) {
        // Rows with fewer than six cells are left out, as the fields below read cells 0 to 5.
        if (row.size() < 6 || missionMap.contains(row[0])) continue;
        EachLinkageMissionConfig mission;
        mission.id = row[0];
        // Takes the first number of a space-separated cell: "12 5" gives 12, and a cell without
        // numbers gives 0.
        const auto number = [](const std::string& cell) {
            std::vector<int> v = CSVUtils::GetDataArray<int>(cell, ' ');
            return v.empty() ? 0 : v.front();
        };
        mission.finishAmount = number(row[1]);
        mission.gainLinkagePoint = number(row[2]);
        mission.weight = number(row[3]);
        mission.iconPath = row[4];
        mission.missionDesc = row[5];
        missionMap.insert_or_assign(mission.id, std::move(mission));
    }
}

// The pointer leads into missionMap and rows of the mission panel hold on to it, so the map must
// not be rebuilt while they are shown.
const EachLinkageMissionConfig* LinkageManager::GetConfig(const std::string& id) const {
    auto it = missionMap.find(id);
    if (it != missionMap.end()) return &it->second;
    Fennick::LogMgr::LogError("没有此任务配置：" + id);
    return nullptr;
}

// Only counts the redraw; drawing the new missions is left to the caller.
void LinkageManager::RefreshMission() {
    ++GetLinkageData()->refreshCount;
    SaveLinkageData();
}

bool LinkageManager::CanRefresh() {
    // One redraw a day: true at a count of 0, false from 1 on.
    return GetLinkageData()->refreshCount < 1;
}

void LinkageManager::GetLinkagePoint(std::function<void(bool, int)> result) {
    HttpUtils::Get<LinkageGameData>(
        ApiService::GetGameData, nullptr,
        [result](const ResponseBody<LinkageGameData>& res) {
            if (!result) return;
            if (res.IsSuccess())
                result(true, res.data.linkagePoint);
            else
                result(false, 0);
        },
        false, true, false);
}

void LinkageManager::SyncLinkagePoint(std::function<void(bool)> success) {
    // Say the record holds 100 and a change of 20 is open that the server has already added, so it
    // answers 120. Mirroring that and then settling the change would give 140; skipping the mirror
    // lets the settle bring 100 to 120. success is called first, so the record still holds the
    // earlier total while it runs.
    GetLinkagePoint([success](bool ok, int point) {
        if (success) success(ok);
        // The server's total may hold points whose change is still open; their settle adds them,
        // so the total is mirrored only when none is.
        if (ok && OpenChange(ApiService::GainLinkagePoint, [](const ordered_json&) { return true; }).empty())
            LinkageManager::Instance()->GetLinkageData()->SyncLinkagePoint(point);
    });
}

void LinkageManager::GainLinkagePoint(int gainLinkagePoint, bool isCheatGain,
                                      std::function<void(bool)> result, nlohmann::ordered_json paysFor) {
    if (isCheatGain) {
        MonoExtension::PostRaw(
            HttpUtils::Instance(), ApiService::CheatGainLinkagePoint, {{"linkagePoint", gainLinkagePoint}},
            [gainLinkagePoint, result](const HttpEnvelope& res) {
                const bool ok = res.code == ResultCode::Success;
                // Nothing is added before the server agrees, so a failed request needs no undoing.
                if (ok) {
                    LinkageManager* self = LinkageManager::Instance();
                    self->GetLinkageData()->linkagePoint += gainLinkagePoint;
                    self->SaveLinkageData();
                }
                if (result) result(ok);
            },
            true, true, true);
        return;
    }
    // The default argument is a JSON null, and value() throws on anything but an object, so an
    // empty object takes its place.
    ordered_json part = paysFor.is_object() ? std::move(paysFor) : ordered_json::object();
    const std::string mission = part.value("mission", "");
    // Wrapped before the retry check because either path may need it: the retry gets a copy, the
    // submit below takes it over. Only changes with a mission are matched, so plain gains and wins
    // are each submitted as a change of their own.
    ChangeJournal::Done done = Told(std::move(result));
    // A mission whose points are open is not paid a second time.
    if (!mission.empty() &&
        RetryOpen(
            ApiService::GainLinkagePoint,
            [&](const ordered_json& open) { return open.value("mission", "") == mission; }, done))
        return;
    // Set last, so the amount passed in replaces any "points" the caller put in paysFor. The body
    // below is for the server, while part is what the handler reads when the change settles.
    part["points"] = gainLinkagePoint;
    ChangeJournal::Instance()->Submit(ApiService::GainLinkagePoint,
                                      {{"linkagePoint", gainLinkagePoint}, {"isCheatGain", false}},
                                      kPointAction, std::move(part), std::move(done));
}

void LinkageManager::GetStageRewardMap(std::function<void(const std::map<std::string, bool>&)> result) {
    HttpUtils::Post<std::vector<StageRewardBody>>(
        ApiService::GetStageRewardMap, nlohmann::ordered_json::object(),
        [result](const ResponseBody<std::vector<StageRewardBody>>& res) {
            if (!res.IsSuccess() || !result) return;
            std::map<std::string, bool> claimed;
            // If the server lists a stage twice, the later entry stands.
            for (const StageRewardBody& body : res.data) claimed[body.stage] = body.isClaim;
            result(claimed);
        },
        true, false, false);
}

void LinkageManager::CanClaimStageReward(int stageNeedLinkagePoint, std::function<void(bool)> result) {
    nlohmann::ordered_json body;
    body["stageNeedLinkagePoint"] = stageNeedLinkagePoint;
    HttpUtils::Post<bool>(
        ApiService::CanCliamStageReward, std::move(body),
        [result](const ResponseBody<bool>& res) {
            // A refusal and a failed request both arrive as false, so the caller can't tell them
            // apart.
            if (result) result(res.IsSuccess() && res.data);
        },
        true, true, false);
}

void LinkageManager::ClaimStageReward(int stage, const std::vector<RewardConfig>& rewards,
                                      std::function<void(bool)> result) {
    ChangeJournal::Done done = Told(std::move(result));
    // On a retry the rewards passed in now are not used; the open change pays the list it was
    // submitted with.
    if (RetryOpen(
            ApiService::ClaimStageReward,
            [stage](const ordered_json& open) { return open.value("stage", 0) == stage; }, done))
        return;
    ordered_json list = ordered_json::array();
    // The rewards travel inside the change so that the handler can pay them without the screen or
    // the stage table. They are written in the form that handler reads back.
    for (const RewardConfig& reward : rewards) list.push_back(engine::json::Write(reward));
    ChangeJournal::Instance()->Submit(ApiService::ClaimStageReward, {{"stage", stage}}, kStageAction,
                                      {{"stage", stage}, {"rewards", std::move(list)}}, std::move(done));
}

void LinkageManager::GetPlayerVedOzIdorActivityState(std::function<void(const LinkageOpenState&)> result) {
    std::shared_ptr<LinkageData> data = GetLinkageData();
    // The open request is repeated in one case only, sent but not confirmed. If it was never sent
    // or is already confirmed, the state is asked for directly.
    if (!data || !data->requestOpenActivity || data->openActivityResult) {
        RequestPlayerVedOzIdorActivityState(std::move(result));
        return;
    }
    OpenPlayerVedOzIdorActivity([result](bool ok) {
        // openActivityResult is already set when this runs, so later calls skip the open request.
        if (ok)
            LinkageManager::Instance()->RequestPlayerVedOzIdorActivityState(result);
        else if (result)
            result(LinkageOpenState{});
    });
}

void LinkageManager::RequestPlayerVedOzIdorActivityState(
    std::function<void(const LinkageOpenState&)> result) {
    HttpUtils::Get<LinkageOpenState>(
        ApiService::GetPlayerVedOzIdorActivityOpenState, nullptr,
        [result](const ResponseBody<LinkageOpenState>& res) {
            // A default LinkageOpenState is closed with no time left, so its Running() is false.
            if (result) result(res.IsSuccess() ? res.data : LinkageOpenState{});
        },
        true, true, true);
}

void LinkageManager::OpenPlayerVedOzIdorActivity(std::function<void(bool)> callback) {
    // Set before sending, so that until a success arrives the record reads as sent but
    // unconfirmed.
    if (std::shared_ptr<LinkageData> data = GetLinkageData()) data->requestOpenActivity = true;
    MonoExtension::PostRaw(
        HttpUtils::Instance(), ApiService::OpenPlayerVedOzIdorActivity, nlohmann::ordered_json::object(),
        [callback](const HttpEnvelope& res) {
            const bool ok = res.code == ResultCode::Success;
            LinkageManager* self = LinkageManager::Instance();
            // A failure leaves requestOpenActivity true and this false, the very pair that makes
            // GetPlayerVedOzIdorActivityState send the request again.
            if (std::shared_ptr<LinkageData> data = self->GetLinkageData()) data->openActivityResult = ok;
            if (callback) callback(ok);
            self->SaveLinkageData();
        },
        true, true, true);
}
