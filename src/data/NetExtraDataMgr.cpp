#include "data/NetExtraDataMgr.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/NetExtraSaveInfo.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/RegexUnescape.h"
#include "net/MonoExtension.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "ui/UI_Message.h"

namespace {

constexpr int kNoRecord = 701;
// The account whose record changed on the device since the server last took it: its pull at the
// next start keeps the device's copy and uploads it, rather than bringing an older count back.
constexpr const char* kUnsentKey = "NetExtraUnsent";

// Uploads sent in this process, in order: only the newest one's success clears the mark. Kept
// outside the manager, whose upload replies may outlive it.
int& UploadsSent() {
    static int sent = 0;
    return sent;
}

std::string TtUserId() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->ttUserId : std::string();
}

void ShowError(const std::string& text) {
    UI_Message::Show(text, [](bool) {});
}

}  // namespace

void NetExtraDataMgr::RefreshNetExtraData(OnFinish onFinish) {
    PullSaveData(TtUserId(), std::move(onFinish));
}

void NetExtraDataMgr::PullSaveData(const std::string& userid, OnFinish onFinish) {
    MonoExtension::PostRaw(
        GameManager::Instance(), "savedata/extra/pull", {{"userId", userid}},
        [this, userid, onFinish = std::move(onFinish)](const HttpEnvelope& e) {
            if (Fennick::AppCfg::isLog) Fennick::LogMgr::Log("Account:  ", userid, "\n存档拉取: ", e.code);
            bool ok = false;
            try {
                if (e.code == 1) {
                    std::string escaped = e.data && e.data->is_string() ? e.data->get<std::string>() : "";
                    auto text = engine::RegexUnescape(escaped);
                    if (!text) throw std::runtime_error("the extra record does not unescape");
                    NetExtraSaveInfo info;
                    if (auto r = engine::FromJson(*text, info); !r) throw std::runtime_error(r.error);
                    SaveDataMgr* saves = SaveDataMgr::Instance();  // its root path names the stored record
                    const bool unsent =
                        PlayerPrefsExtend::GetString(kUnsentKey) == userid &&
                        saves->ExistsValue(SaveDataMgr::FILEPATH(NetExtraData().GetFileName()));
                    if (!unsent) info.LoadSaveData();
                    OnNetRefresh();
                    if (unsent) PushSaveData(true, nullptr, "unsent");
                    ok = true;
                } else if (e.code == kNoRecord) {
                    OnNetRefresh();
                    ok = true;
                } else {
                    ShowError("拉取额外信息错误!" + std::to_string(e.code) + e.message);
                }
            } catch (const std::exception& ex) {
                Fennick::LogMgr::LogError(ex.what());
                if (onFinish) onFinish(false);
                ShowError(std::string("拉取额外信息异常!") + ex.what());
                return;
            }
            firstPullOver_ = true;
            if (onFinish) onFinish(ok);
        },
        false, true, false);
}

void NetExtraDataMgr::PushSaveData(bool silence, OnFinish onFinish, const std::string& type) {
    // Saved on the device with the change, whatever the upload meets: a lost reply or a kill
    // never gives a spent play back.
    if (netExtraData) {
        netExtraData->SetDirty();
        SaveDataMgr::Instance()->WriteDirtyNow();
    }
    std::string userId = TtUserId();
    if (userId.empty()) {
        Fennick::LogMgr::Log("当前为游客账户");
        return;
    }
    // Nothing held yet (no pull has answered): an upload would replace the server's copy.
    if (!netExtraData) return;
    std::string document;
    engine::ToJson(NetExtraSaveInfo::GetSaveInfo(), document);
    PlayerPrefsExtend::SetString(kUnsentKey, userId);
    PlayerPrefsExtend::Save();
    const int sent = ++UploadsSent();
    MonoExtension::PostRaw(
        GameManager::Instance(), "savedata/extra/upload", {{"userId", userId}, {"saveExtraData", document}},
        [sent, onFinish = std::move(onFinish), type](const HttpEnvelope& e) {
            // Only the newest upload's success says the server holds what the device holds.
            if (e.code == 1 && sent == UploadsSent()) {
                PlayerPrefsExtend::DeleteKey(kUnsentKey);
                PlayerPrefsExtend::Save();
            }
            AnalyticsCtrl::Instance()->Track(
                "extraupload",
                {{"result", e.code == 1}, {"code", e.code}, {"reason", e.message}, {"type_1", type}});
            if (onFinish) onFinish(e.code == 1);
        },
        !silence, !silence, false);
}

void NetExtraDataMgr::ResetDaily() {
    if (netExtraData) {
        netExtraData->gameClubOneDayAwardList.clear();
        netExtraData->isOneDayGetSidebarGuideAward = false;
        netExtraData->miniGameRemainCountDict.clear();
    }
    PushSaveData(true, nullptr, "");
}

void NetExtraDataMgr::ClearExtraData(OnFinish onFinish) {
    netExtraData = SaveDataMgr::Instance()->ReLoadPlayerData<NetExtraData>();
    PushSaveData(true, std::move(onFinish), "");
}

void NetExtraDataMgr::OnNetRefresh() {
    netExtraData = SaveDataMgr::Instance()->LoadPlayerData<NetExtraData>();
}
