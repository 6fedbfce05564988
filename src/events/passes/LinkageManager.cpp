#include "events/passes/LinkageManager.h"

#include <nlohmann/json.hpp>

#include "core/SaveDataMgr.h"
#include "net/ApiService.h"
#include "net/HttpUtils.h"

std::shared_ptr<LinkageData> LinkageManager::GetLinkageData() {
    if (!data_) data_ = SaveDataMgr::Instance()->LoadPlayerData<LinkageData>();
    return data_;
}

void LinkageManager::SaveLinkageData() {
    if (std::shared_ptr<LinkageData> data = GetLinkageData()) SaveDataMgr::Instance()->SavePlayerData(*data);
}

void LinkageManager::GainLinkagePoint(int gainLinkagePoint, bool isCheatGain,
                                      std::function<void(bool)> result) {
    nlohmann::ordered_json body;
    body["linkagePoint"] = gainLinkagePoint;
    body["isCheatGain"] = isCheatGain;
    MonoExtension::PostRaw(
        HttpUtils::Instance(), "linkage/getLinkagePoint", std::move(body),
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
