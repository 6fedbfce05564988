/*
 * Passes the game's analytics calls on to the static AnalyticsSdk and keeps no state of its own.
 * InitAnalytics prepares the scene host, launches the SDK with the access token, then initialises
 * it with two callbacks that end in InitializeCallbackImpl. Most of the other methods hand their
 * arguments straight to the SDK call of the same name. TrackADShowEvent and DNTrack do real
 * translation: they take text from the caller and turn it into typed SDK events.
 */
#include "platform/GravityEngineAnalytics.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/NativeAppAdShowEventData.h"

namespace {

using Json = nlohmann::ordered_json;

// Joins the platform name and a fixed suffix: a Platform() of "abc" gives "abc_onlinetindel".
// InitAnalytics and onSuccess both take it from here, so the name given at initialisation and the
// user property agree.
std::string GravityNickname() {
    return AnalyticsCfg::Platform() + "_onlinetindel";
}

// A decimal int, or 0 when the text is none.
int GravityIntOrZero(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: ec rejects an empty or overflowing text, and the end check rejects
    // trailing characters. "12" gives 12 and "-3" gives -3, while "", "12a" and "99999999999" give
    // 0.
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void InitializeCallbackImpl::onSuccess(const Json&) {
    Fennick::LogMgr::LogNormal("initialize success");
    Fennick::LogMgr::LogNormal("initialize call end");
    engine::AnalyticsSdk::Flush();
    // Runs after the flush above, so the property is not among the data which that flush covers.
    engine::AnalyticsSdk::UserSetOnce(Json{{"user_pag", GravityNickname()}});
}

// A failed initialisation is only logged; nothing here tries again.
void InitializeCallbackImpl::onFailed(const std::string& message) {
    Fennick::LogMgr::LogError("initialize failed  with message " + message);
}

void GravityEngineAnalytics::InitAnalytics(const std::string& openid) {
    // The lookup by name keeps a repeated call from creating a second host with a second
    // behaviour. The host is marked to survive scene changes.
    if (!engine::GameObject::Find("GravityEngine")) {
        engine::GameObject* host = engine::GameObject::Create("GravityEngine");
        engine::Object::DontDestroyOnLoad(host);
        host->AddComponent<engine::AnalyticsSdkBehaviour>();
    }
    const std::string& token = AnalyticsCfg::Analytics_ID;
    // The host object already exists at this point, but the SDK is neither launched nor
    // initialised, so neither callback is set up.
    if (token.empty()) {
        Fennick::LogMgr::LogNormal("accessToken.IsNullOrEmpty()", token);
        return;
    }
    engine::AnalyticsSdk::SetSilentPeriod(7);
    // Launch comes before automatic tracking, the device id query and Initialize, which all work
    // on the launched SDK.
    engine::AnalyticsSdk::Launch(
        token, openid,
        AnalyticsCfg::Debug ? engine::AnalyticsSdk::RunMode::Debug : engine::AnalyticsSdk::RunMode::Normal,
        AnalyticsCfg::Platform());
    engine::AnalyticsSdk::EnableAutoTrack(Json{{"auto_track_key", "auto_track_value"}});
    Fennick::LogMgr::LogNormal("GravityEngine device id: " + engine::AnalyticsSdk::GetDeviceId());
    engine::Debug::Log("initialize clicked");
    InitializeCallbackImpl answer;
    engine::AnalyticsSdk::InitializeCallback callback;
    // Each lambda holds its own copy of the local answer object, so the callbacks stay valid after
    // this method returns. They are mutable because the answer's methods are not const.
    callback.onSuccess = [answer](const Json& response) mutable { answer.onSuccess(response); };
    callback.onFailed = [answer](const std::string& message) mutable { answer.onFailed(message); };
    engine::AnalyticsSdk::Initialize(openid, GravityNickname(), 1, openid,
                                     AnalyticsCfg::EnableSyncAttribution, callback);
}

void GravityEngineAnalytics::Track(const std::string& eventId, const Properties& data) {
    engine::AnalyticsSdk::Track(eventId, data);
}

// The properties argument is ignored; the reported values come from the JSON in customData.
void GravityEngineAnalytics::TrackADShowEvent(const std::string& eventId, const std::string& customData,
                                              const Properties*) {
    Fennick::LogMgr::LogNormal("TrackADShowEvent customData:" + customData, "eventId:" + eventId);
    NativeAppAdShowEventData show;
    if (engine::JsonResult r = engine::FromJson(customData, show, "NativeAppAdShowEventData"); !r)
        Fennick::LogMgr::LogError("TrackADShowEvent customData does not read: " + r.error);
    Fennick::LogMgr::LogNormal("TrackADShowEvent customData: 22222");
    // The conversion of ecpm from int to float is exact for magnitudes up to 16777216; larger
    // values may be rounded.
    engine::AnalyticsSdk::TrackNativeAppAdShowEvent(show.adUnionType, show.adPlacementId, show.adSourceId,
                                                    show.adType, show.adnType, static_cast<float>(show.ecpm));
}

// The optional holds a value on every call, because the SDK answers a plain string.
std::optional<std::string> GravityEngineAnalytics::GetDeviceId() {
    return engine::AnalyticsSdk::GetDeviceId();
}
void GravityEngineAnalytics::Logout() {
    engine::AnalyticsSdk::Logout();
}
void GravityEngineAnalytics::TimeEvent(const std::string& eventName) {
    engine::AnalyticsSdk::TimeEvent(eventName);
}
void GravityEngineAnalytics::UserSet(const Properties& userData) {
    engine::AnalyticsSdk::UserSet(userData);
}
void GravityEngineAnalytics::UserSetOnce(const Properties& userData) {
    engine::AnalyticsSdk::UserSetOnce(userData);
}
void GravityEngineAnalytics::SetSuperProperties(const Properties& properties) {
    engine::AnalyticsSdk::SetSuperProperties(properties);
}
void GravityEngineAnalytics::UserAdd(const Properties& userData) {
    engine::AnalyticsSdk::UserAdd(userData);
}
// Does nothing: the open id reaches the SDK through InitAnalytics.
void GravityEngineAnalytics::Login(const std::string&) {}

std::optional<std::string> GravityEngineAnalytics::GetDistinctId() {
    return AppSecrets::Get("AnalyticsDistinctId");
}

// Translates the game's event names into the SDK's conversion names. What data means depends on
// the type: level and power, a role name or a share target; the remaining types ignore it. An
// unknown type matches no branch and reports nothing.
void GravityEngineAnalytics::DNTrack(const std::string& type, const std::string& data) {
    if (type == "UpdateLevel") {
        const size_t cut = data.find('_');
        // Exactly one underscore is required. "12_3400" reports level 12 and power 3400; "12" and
        // "1_2_3" report nothing. "12_" passes, with power 0 for its empty second part.
        if (cut == std::string::npos || data.find('_', cut + 1) != std::string::npos) return;
        engine::AnalyticsSdk::TrackConversion(
            "update_level", Json{{"level", GravityIntOrZero(std::string_view(data).substr(0, cut))},
                                 {"power", GravityIntOrZero(std::string_view(data).substr(cut + 1))}});
    } else if (type == "TrackMPAddFavorites") {
        engine::AnalyticsSdk::TrackConversion("add_to_favorites", Json{{"wish_type", "default"}});
    } else if (type == "ViewActivityContent") {
        // Json::object() sends an empty object {}, where a default-built Json would be null.
        engine::AnalyticsSdk::TrackConversion("view_content_activity", Json::object());
    } else if (type == "ViewMallContent") {
        engine::AnalyticsSdk::TrackConversion("view_content_mall", Json::object());
    } else if (type == "TutorialFinish") {
        engine::AnalyticsSdk::TrackConversion("tutorial_finish", Json::object());
    } else if (type == "CreateRole") {
        engine::AnalyticsSdk::TrackConversion("create_role", Json{{"role_name", data}});
    } else if (type == "TrackMPShare") {
        engine::AnalyticsSdk::TrackConversion("share", Json{{"target", data}});
    }
}
