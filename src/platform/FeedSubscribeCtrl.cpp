/*
 * Carries feed data in two directions. Inwards, entering the main scene or resuming the game
 * copies the launch query into LaunchData, and a resume then lets DirectOutcomeManager decide its
 * trigger. Outwards, RefreshFeedSubscribe chains the host request and the service registration,
 * and reports only the second result. The enabled flag is set from the platform id when the
 * instance is created and gates the resume path, but not the requests themselves.
 */
#include "platform/FeedSubscribeCtrl.h"

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "engine/base/Json.h"
#include "platform/DirectOutcomeManager.h"
#include "platform/PlatformManager.h"
#include "platform/SdkMgr.h"
#include "platform/SideService.h"

namespace {

// The separator goes before each id but the first: "7" and "9" give "7,9", and an empty list gives
// an empty text.
std::string JoinFeedIds(const std::vector<std::string>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + ids[i];
    return out;
}

// The login's id of the given kind; empty before a login.
std::string FeedLoginId(bool original) {
    // The original id is what the service receives as "openid"; the other one appears only in the
    // log lines.
    const auto& login = Fennick::SdkMgr::Instance()->loginInfo;
    if (!login) return {};
    return original ? login->originalOpenId : login->openId;
}

// A JSON array of texts; anything else reads as none, with a warning.
std::vector<std::string> ParseFeedIds(const std::string& text) {
    std::vector<std::string> ids;
    // A launch without the extra arrives here as empty text, which is normal and so gives no
    // warning.
    if (text.empty()) return ids;
    nlohmann::ordered_json doc;
    if (!engine::ParseJson(text, doc) || !doc.is_array()) {
        Fennick::LogMgr::LogWaring("OnRefreshLaunchOptions: feed_game_extra is no JSON array: " + text);
        return ids;
    }
    // A bad element is skipped without rejecting the rest: ["a", 5, "b"] gives "a" and "b" and one
    // warning.
    for (const auto& id : doc) {
        if (id.is_string())
            ids.push_back(id.get<std::string>());
        else
            Fennick::LogMgr::LogWaring("OnRefreshLaunchOptions: an id of feed_game_extra is no text");
    }
    return ids;
}

}  // namespace

bool FeedSubscribeLaunchData::HasData() const {
    return FeedGameScene.find_first_not_of(" \t\r\n\f\v") != std::string::npos;
}

void FeedSubscribeParam::RunCb(int code, const std::optional<std::string>& text) const {
    if (Cb) Cb(code, text);
}

void FeedSubscribeCtrl::enabled(bool value) {
    // Stored before the event, so a listener that calls enabled() reads the new value.
    _enabled = value;
    onEnabledChangeEvent.Invoke(value);
}

void FeedSubscribeCtrl::OnGetNewInstance() {
    enabled(Fennick::PlatformManager::currentPlatformId == "dy");
    Fennick::LogMgr::LogWaring("FeedSubscribeCtrl: ", _enabled, Fennick::PlatformManager::currentPlatformId);
    Fennick::EventManager::Instance()->RegisterEvent<&FeedSubscribeCtrl::OnPause>(
        "Custom_OnApplicationPauseEvent", this);
}

void FeedSubscribeCtrl::OnDestroyInstance() {
    // The registration was made with this object's pointer, so it must be removed before the
    // instance goes away.
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
}

void FeedSubscribeCtrl::OnPause(bool paused) {
    // Only the return to the game matters; the event also fires with true when the game is paused.
    if (paused || !_enabled) return;
    // Must come before CheckTrigger, so that the trigger is decided with LaunchData already
    // updated for this return.
    OnRefreshLaunchOptions();
    DirectOutcomeManager::Instance()->CheckTrigger("Resume");
}

void FeedSubscribeCtrl::OnEnterMain() {
    OnRefreshLaunchOptions();
}

void FeedSubscribeCtrl::OnRefreshLaunchOptions() {
    Fennick::LogMgr::LogNormal("OnRefreshLaunchOptions 1111");
    if (!Fennick::PlatformManager::Instance()->currentPlatform) return;
    const Fennick::LaunchOptions options = Fennick::SdkMgr::Instance()->getLaunchOptions();
    Fennick::LogMgr::LogNormal("OnRefreshLaunchOptions scene:", options.scene);
    // Compares only the ending, so "013041" passes and "021036" does not. Leaving here keeps the
    // data of the previous feed launch.
    if (!options.scene.ends_with(kFeedSceneSuffix)) return;
    // A missing key reads as empty text, so a feed launch replaces both fields and nothing of an
    // earlier card remains.
    auto read = [&](const char* key) {
        auto it = options.query.find(key);
        return it != options.query.end() ? it->second : std::string();
    };
    LaunchData.FeedGameScene = read("feed_game_scene");
    LaunchData.FeedGameExtrae = read("feed_game_extra");
    LaunchData.CfgIdList = ParseFeedIds(LaunchData.FeedGameExtrae);
    Fennick::LogMgr::LogNormal("OnRefreshLaunchOptions FeedGameScene:", LaunchData.FeedGameScene,
                               "FeedGameExtrae:", LaunchData.FeedGameExtrae);
}

void FeedSubscribeCtrl::RequestFeedSubscribe(const FeedSubscribeParam& param,
                                             const Fennick::CodeTextCallback& cb) {
    Fennick::RequestFeedSubscribeData data;
    data.Type = "play";
    data.Scene = param.Scene;
    data.ContentIDs = param.FeedSubscribeList;
    // The callback is captured by copy because the host may answer after the caller's reference
    // has ended. Only the code is passed on; the host's text is dropped.
    Fennick::SdkMgr::Instance()->requestFeedSubscribe(data,
                                                      [cb](int code, const std::optional<std::string>&) {
                                                          if (cb) cb(code, std::nullopt);
                                                      });
}

void FeedSubscribeCtrl::UpdateServerSubscribe(const FeedSubscribeParam& param,
                                              const Fennick::CodeTextCallback& cb) {
    Fennick::LogMgr::LogNormal("FeedSubscribeCtrl UpdateServerSubscribe 1111111",
                               JoinFeedIds(param.FeedSubscribeList));
    nlohmann::ordered_json body;
    body["appid"] = Fennick::SideService::HostAppId();
    body["openid"] = FeedLoginId(true);
    body["scene"] = param.Scene;
    body["content_ids"] = param.FeedSubscribeList;
    body["extra"] = param.Extra;
    body["timestamp"] = param.TimeStampS;
    // Read when the request is sent, so the log lines name the account that asked even if the
    // login changes before the reply.
    const std::string user = FeedLoginId(false);
    Fennick::SideService::Post(
        Fennick::SideService::SettingUrl(Fennick::SideService::kFeedServiceSetting, kServicePath), body,
        [cb, user](const std::optional<std::string>& reply) {
            // Two checks in order: whether the HTTP call succeeded, then the service's own code.
            // The service reports success as 0 while the callback reports it as 1, so code 0
            // becomes cb(1) and any other code cb(0).
            if (!Fennick::HttpMgr::IsSuccess(reply)) {
                Fennick::LogMgr::LogError("UpdateServerSubscribe失败! user_id: " + user);
                if (cb) cb(0, std::nullopt);
                return;
            }
            Fennick::LogMgr::LogNormal("UpdateServerSubscribe成功! user_id: " + user);
            if (Fennick::SideService::Code(reply) == 0) {
                if (cb) cb(1, std::nullopt);
                return;
            }
            Fennick::LogMgr::LogError("UpdateServerSubscribe返回失败! user_id: " + user);
            if (cb) cb(0, std::nullopt);
        });
}

void FeedSubscribeCtrl::RefreshFeedSubscribe(FeedSubscribeParam param) {
    // Both steps answer through callbacks, so the request is moved into shared ownership; each
    // lambda holds a reference, which keeps the parameters and Cb alive until the final answer.
    auto held = std::make_shared<FeedSubscribeParam>(std::move(param));
    RequestFeedSubscribe(*held, [held](int, const std::optional<std::string>&) {
        // The host's refusal does not stop the registration: only the service's answer counts.
        Instance()->UpdateServerSubscribe(
            *held, [held](int code, const std::optional<std::string>& text) { held->RunCb(code, text); });
    });
}

void FeedSubscribeCtrl::CheckIsFeedSubscribe(const Fennick::CodeTextCallback& cb) {
    Fennick::CheckFeedSubscribeData data;
    data.Type = "play";
    data.Scene = 1;
    // The callback is handed over directly, so the host's text reaches it too, unlike in
    // RequestFeedSubscribe.
    Fennick::SdkMgr::Instance()->checkFeedSubscribe(data, cb);
}
