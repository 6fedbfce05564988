/*
 * Fetches the club record in two stages: the host supplies encrypted data, and the service's reply
 * is read by ReadOut into the record's typeResultDict, where GetDataValue looks values up. The
 * record must be stored before the service is called, because ReadOut writes into it. Separately,
 * OnNetDataRefresh switches the club on or off by the presence of the extra record.
 */
#include "platform/GameClubCtrl.h"

#include <nlohmann/json.hpp>

#include "core/CustomFennickUtil.h"
#include "core/LogMgr.h"
#include "data/NetExtraDataMgr.h"
#include "engine/base/Json.h"
#include "platform/SdkButton.h"
#include "platform/SdkMgr.h"
#include "platform/SideService.h"

namespace Fennick {

void GameClubCtrl::OnGetInstance() {
    // The order matters: GetConfigById takes the id as position plus one, so id 1 must stay first
    // and id 2 second.
    configList = {{1, GameRewardType::Diamond, "80"}, {2, GameRewardType::Diamond, "20"}};
}

void GameClubCtrl::enabled(bool value) {
    // An unchanged value ends here, so listeners hear real changes only.
    if (_enabled == value) return;
    _enabled = value;
    onEnabledChange.Invoke(value);
}

const GameClubAwardConfig* GameClubCtrl::GetConfigById(int id) const {
    // The lower bound is tested first, so a negative id never reaches the unsigned cast. Ids 0 and
    // 3 give null. The pointer returned below stays valid only while configList is not changed.
    if (id < 1 || static_cast<size_t>(id) > configList.size()) return nullptr;
    return &configList[static_cast<size_t>(id - 1)];
}

void GameClubCtrl::GetGameClubData(std::function<void(bool)> cb) {
    const std::map<int, std::string> request = {{GameClubDataType::JoinTime, ""},
                                                {GameClubDataType::CurDayLike, ""},
                                                {GameClubDataType::CurDayRemark, ""}};
    SdkMgr::Instance()->getGameClubData(request, [cb](const GameClubData& record) {
        // Leaves before the record is assigned, so an earlier record and its values survive a
        // failed host call.
        if (record.encryptedData.empty()) {
            LogMgr::LogWaring("GetGameClubData: the host gave no club record");
            if (cb) cb(false);
            return;
        }
        GameClubCtrl* self = Instance();
        // Replaces the whole record, earlier read-out values included, before the service has
        // answered.
        self->gameClubData = record;
        nlohmann::ordered_json body;
        body["appid"] = SideService::HostAppId();
        body["encryptedData"] = record.encryptedData;
        body["iv"] = record.iv;
        const auto& login = SdkMgr::Instance()->loginInfo;
        body["openid"] = login ? login->originalOpenId : std::string();
        SideService::Post(SideService::SettingUrl(SideService::kGameClubServiceSetting, kServicePath), body,
                          [cb](const std::optional<std::string>& reply) {
                              GameClubCtrl* ctrl = Instance();
                              const bool read = ctrl->ReadOut(reply);
                              // Set before the event, so listeners already see it; a later failed
                              // fetch does not reset it. The event itself is raised for a failed
                              // read-out too.
                              if (read) ctrl->isFirstDataGetOver = true;
                              ctrl->onGameClubDataChange.Invoke();
                              if (cb) cb(read);
                          });
    });
}

bool GameClubCtrl::ReadOut(const std::optional<std::string>& reply) {
    if (!HttpMgr::IsSuccess(reply)) {
        LogMgr::LogError("GameClubDataCrypt 失败 0000");
        return false;
    }
    if (SideService::Code(reply) != 0) {
        LogMgr::LogError("GameClubDataCrypt失败 11111");
        // Renews the host session for the next attempt.
        SdkMgr::Instance()->login(nullptr, true);
        return false;
    }
    if (!gameClubData) return false;
    // Cleared first, so a type absent from this answer reads as 0 instead of keeping an old value.
    gameClubData->typeResultDict.clear();
    nlohmann::ordered_json doc;
    engine::ParseJson(*reply, doc);
    const nlohmann::ordered_json* list = nullptr;
    if (auto data = doc.find("data"); data != doc.end() && data->is_object())
        if (auto items = data->find("dataList"); items != data->end() && items->is_array()) list = &*items;
    // An answer without a list still counts as read out; it simply holds no values.
    if (!list) return true;
    // An entry {"dataType": {"type": 4}, "value": 3} stores 3 under type 4. Reading is all or
    // nothing: one bad entry empties the result.
    for (const auto& item : *list) {
        // For an entry that is no object both iterators become its end, so the first test below
        // rejects it before anything is dereferenced.
        const auto type = item.is_object() ? item.find("dataType") : item.end();
        const auto value = item.is_object() ? item.find("value") : item.end();
        if (type == item.end() || !type->is_object() || !type->contains("type") ||
            !(*type)["type"].is_number_integer() || value == item.end() || !value->is_number_integer()) {
            LogMgr::LogError("GameClubDataCrypt: an entry of dataList does not read: " +
                             engine::DumpJson(item));
            gameClubData->typeResultDict.clear();
            return false;
        }
        // The service answers each type once; a repeated one spoils the read-out.
        if (!gameClubData->typeResultDict.emplace((*type)["type"].get<int>(), value->get<int>()).second) {
            LogMgr::LogError("GameClubDataCrypt: the type " + engine::DumpJson((*type)["type"]) +
                             " came twice");
            gameClubData->typeResultDict.clear();
            return false;
        }
    }
    return true;
}

std::shared_ptr<SdkButton> GameClubCtrl::CreateButton(const engine::RectTransform* rect) {
    std::shared_ptr<SdkButton> button = SdkMgr::Instance()->createGameClubButton();
    const engine::Rect r = CustomFennickUtil::GetSDKRectByRectTf(rect);
    LogMgr::LogNormal("CreateButton vector4: ", r.x, r.y, r.width, r.height);
    // The host may supply no button; the null is then returned, and the caller has to check for
    // it.
    if (button) button->CreateButton(r, "");
    return button;
}

void GameClubCtrl::OnNetDataRefresh() {
    // Switched before the data event, so its listeners see the current enabled state. That event
    // is raised even when the state did not change.
    enabled(NetExtraDataMgr::Instance()->HasData());
    onGameClubDataChange.Invoke();
}

}  // namespace Fennick
