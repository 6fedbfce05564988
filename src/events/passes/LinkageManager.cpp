#include "events/passes/LinkageManager.h"

#include <nlohmann/json.hpp>

#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/CSVUtils.h"
#include "net/ApiService.h"
#include "net/HttpUtils.h"

std::shared_ptr<LinkageData> LinkageManager::GetLinkageData() {
    if (!data_) data_ = SaveDataMgr::Instance()->LoadPlayerData<LinkageData>();
    return data_;
}

void LinkageManager::SaveLinkageData() {
    if (std::shared_ptr<LinkageData> data = GetLinkageData()) SaveDataMgr::Instance()->SavePlayerData(*data);
}

void LinkageManager::ReadLinkageMissionConfig() {
    if (!missionMap.empty()) return;
    for (const std::vector<std::string>& row : CSVUtils::ParseCSV(MissionTablePath, 2)) {
        if (row.size() < 6 || missionMap.contains(row[0])) continue;
        EachLinkageMissionConfig mission;
        mission.id = row[0];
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

const EachLinkageMissionConfig* LinkageManager::GetConfig(const std::string& id) const {
    auto it = missionMap.find(id);
    if (it != missionMap.end()) return &it->second;
    Fennick::LogMgr::LogError("没有此任务配置：" + id);
    return nullptr;
}

void LinkageManager::RefreshMission() {
    ++GetLinkageData()->refreshCount;
    SaveLinkageData();
}

bool LinkageManager::CanRefresh() {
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
    GetLinkagePoint([success](bool ok, int point) {
        if (success) success(ok);
        if (ok) LinkageManager::Instance()->GetLinkageData()->SyncLinkagePoint(point);
    });
}

void LinkageManager::GainLinkagePoint(int gainLinkagePoint, bool isCheatGain,
                                      std::function<void(bool)> result) {
    nlohmann::ordered_json body;
    body["linkagePoint"] = gainLinkagePoint;
    if (!isCheatGain) body["isCheatGain"] = false;
    MonoExtension::PostRaw(
        HttpUtils::Instance(), isCheatGain ? ApiService::CheatGainLinkagePoint : ApiService::GainLinkagePoint,
        std::move(body),
        [gainLinkagePoint, result](const HttpEnvelope& res) {
            const bool ok = res.code == ResultCode::Success;
            if (ok) {
                LinkageManager* self = LinkageManager::Instance();
                self->GetLinkageData()->linkagePoint += gainLinkagePoint;
                self->SaveLinkageData();
            }
            if (result) result(ok);
        },
        true, true, true);
}

void LinkageManager::GetStageRewardMap(std::function<void(const std::map<std::string, bool>&)> result) {
    HttpUtils::Post<std::vector<StageRewardBody>>(
        ApiService::GetStageRewardMap, nlohmann::ordered_json::object(),
        [result](const ResponseBody<std::vector<StageRewardBody>>& res) {
            if (!res.IsSuccess() || !result) return;
            std::map<std::string, bool> claimed;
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
            if (result) result(res.IsSuccess() && res.data);
        },
        true, true, false);
}

void LinkageManager::ClaimStageReward(int stage, std::function<void(bool)> result) {
    nlohmann::ordered_json body;
    body["stage"] = stage;
    HttpUtils::Post<bool>(
        ApiService::ClaimStageReward, std::move(body),
        [result](const ResponseBody<bool>& res) {
            if (result) result(res.IsSuccess() && res.data);
        },
        true, true, true);
}

void LinkageManager::GetPlayerVedOzIdorActivityState(std::function<void(const LinkageOpenState&)> result) {
    std::shared_ptr<LinkageData> data = GetLinkageData();
    if (!data || !data->requestOpenActivity || data->openActivityResult) {
        RequestPlayerVedOzIdorActivityState(std::move(result));
        return;
    }
    OpenPlayerVedOzIdorActivity([result](bool ok) {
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
            if (result) result(res.IsSuccess() ? res.data : LinkageOpenState{});
        },
        true, true, true);
}

void LinkageManager::OpenPlayerVedOzIdorActivity(std::function<void(bool)> callback) {
    if (std::shared_ptr<LinkageData> data = GetLinkageData()) data->requestOpenActivity = true;
    MonoExtension::PostRaw(
        HttpUtils::Instance(), ApiService::OpenPlayerVedOzIdorActivity, nlohmann::ordered_json::object(),
        [callback](const HttpEnvelope& res) {
            const bool ok = res.code == ResultCode::Success;
            LinkageManager* self = LinkageManager::Instance();
            if (std::shared_ptr<LinkageData> data = self->GetLinkageData()) data->openActivityResult = ok;
            if (callback) callback(ok);
            self->SaveLinkageData();
        },
        true, true, true);
}
