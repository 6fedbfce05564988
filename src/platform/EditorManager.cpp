/*
 * Answers the platform calls inside the process, so most callbacks run before the method that took
 * them returns, and a caller must have its own state ready before it calls. A few calls leave
 * state that later ones read back: the shortcut flag, the sidebar flag, and the last feed request
 * with its drawn result. A simulated return to the game starts in navigateToScene, passes through
 * a timer to InvokeEditorOnShow, and reaches the handlers collected by onShow, which build their
 * own launch JSON. In test mode getLaunchOptions also turns the stored feed request into a launch
 * from a feed card.
 */
#include "platform/EditorManager.h"

#include <sys/utsname.h>

#include <nlohmann/json.hpp>

#include "core/AppSecrets.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/TimerManager.h"
#include "engine/base/Json.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "platform/DirectOutcomeManager.h"
#include "platform/SdkMgr.h"
#include "platform/ShareQueryItem.h"

namespace Fennick {
namespace {

// The host's own system name; never empty, so the desktop does not count as iOS.
std::string EditorHostSystemName() {
    struct utsname host {};
    // uname returns 0 on success; a failed call and an empty name both fall back to "Desktop". The
    // characters are copied into the returned string, so the local struct may go out of scope.
    return uname(&host) == 0 && host.sysname[0] ? host.sysname : "Desktop";
}

}  // namespace

void EditorManager::initSdk(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void EditorManager::share(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void EditorManager::showBanner(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void EditorManager::hideBanner(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void EditorManager::showInsertAd(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void EditorManager::otherFun(const PlatformArgs&, Action callback) {
    if (callback) callback();
}

void EditorManager::showVideoAd(const PlatformArgs&, VideoCallback callback) {
    if (callback) callback(ShowVideoAdRes{3, true, {}});
}

void EditorManager::shark(const PlatformArgs& args, Action callback) {
    if (callback) callback();
    LogMgr::LogNormal("震动 args:", PlatformArgsText(args));
}

void EditorManager::youmengTrack(const std::string&, const std::string&, const std::string&,
                                 const std::string&) {}

// The answer is given twice, through the callback and as the result, so callers may rely on
// either.
bool EditorManager::hasVerify(const PlatformArgs&, Action callback) {
    if (callback) callback();
    return true;
}

// The fixed values come first and are then overwritten, so a field set before FixedPlatformInfo
// would be lost.
PlatformInfo EditorManager::getPlatformInfo() {
    PlatformInfo info = FixedPlatformInfo("editor");
    info.envVersionType = PlatformEnvVersionType::Develop;
    info.sysName = EditorHostSystemName();
    return info;
}

void EditorManager::login(const PlatformArgs&, LoginCallback callback) {
    LoginInfo info;
    info.isAdult = true;
    info.openId = AppSecrets::Get("DesktopOpenId") + "_editor_1";
    if (callback) callback(info);
}

void EditorManager::getUserInfo(std::function<void(const PlatformUserInfo&)> callback) {
    PlatformUserInfo info;
    info.nickName = "editor_1";
    if (callback) callback(info);
}

void EditorManager::showTips(const std::string& text, std::function<void(bool)> cb) {
    LogTips(text, cb);
}

// Built afresh on each call, so it follows the current login, test flag and last feed request. The
// invitation carries the player's own open id, or an empty one before a login.
LaunchOptions EditorManager::getLaunchOptions() {
    LaunchOptions options;
    ShareQueryItem invite;
    const auto& login = SdkMgr::Instance()->loginInfo;
    invite.openId = login ? login->openId : std::string();
    invite.type = "InviteFriend";
    options.query["InviteFriend"] = engine::ToJson(invite);
    if (DirectOutcomeManager::Instance()->IsTest) {
        // The scene ends in "3041", the suffix by which FeedSubscribeCtrl recognises a feed
        // launch; another ending would make it ignore both feed entries below.
        options.scene = "013041";
        // Without an earlier feed request a default one is stored, so the dereference on the next
        // line is valid. It stays stored until requestFeedSubscribe replaces it.
        if (!_requestFeedSubscribeData) _requestFeedSubscribeData = RequestFeedSubscribeData{};
        options.query["feed_game_scene"] = std::to_string(_requestFeedSubscribeData->Scene);
        // The extra must be a JSON array of texts, even for one outcome, because the reader in
        // FeedSubscribeCtrl drops every other shape.
        nlohmann::ordered_json extra = nlohmann::ordered_json::array();
        extra.push_back(EnumExtension::ToDescription(DirectOutcomeType::OfflineReward));
        options.query["feed_game_extra"] = engine::DumpJson(extra);
    }
    return options;
}

void EditorManager::setClipboardData(const std::string& text, std::function<void(int)> cb) {
    CopyToClipboard(text, cb);
}

void EditorManager::checkCanNavigateScene(const std::string&, CodeTextCallback cb) {
    if (cb) cb(1, "True");
}

void EditorManager::navigateToScene(const std::string&, CodeTextCallback cb) {
    // Set before the callback, so a callback that asks getIsFromSidebar already gets true.
    _isFromSidebar = true;
    if (cb) cb(1, std::nullopt);
    // The timer's function captures nothing and calls a static method, so it does not depend on
    // this object. The empty text is harmless, since handlers added by onShow ignore their
    // argument.
    TimerManager::Instance()->ApplyTimer(
        2.0f, [] { InvokeEditorOnShow({}); }, true);
}

// Each call adds another handler to the static list, so registering the same callback twice runs
// it twice per show event. The JSON is built when the event fires, not at registration.
void EditorManager::onShow(TextCallback cb) {
    editorOnShow.push_back([cb](const std::string&) {
        const std::string json = LaunchJson();
        LogMgr::LogNormal("OnShowOneParam-->$" + json);
        if (cb) cb(json);
    });
}

void EditorManager::requestSubscribe(const RequestSubscribeParam& param, CodeTextCallback cb) {
    AcceptSubscribe(param, cb);
}

void EditorManager::createShortcut(CodeTextCallback cb) {
    _isShortcut = true;
    if (cb) cb(1, std::nullopt);
}

void EditorManager::isShortcutExist(CodeTextCallback cb) {
    if (cb) cb(_isShortcut ? 1 : 0, std::nullopt);
}

void EditorManager::reportScene(const std::string&, CodeTextCallback cb) {
    LogMgr::LogNormal("ReportScene:00000");
    // The answer comes from a timer, after the method has returned, so the callback is captured by
    // copy.
    TimerManager::Instance()->ApplyTimer(
        1.0f,
        [cb] {
            if (cb) cb(1, std::nullopt);
        },
        true);
}

// The request is kept even when the draw refuses it, and both fields are set before the callback,
// which may therefore query them. A draw of 0.2 answers 0 and a draw of 0.5 answers 1.
void EditorManager::requestFeedSubscribe(const RequestFeedSubscribeData& data, CodeTextCallback cb) {
    const float v = engine::Random::value();
    _requestFeedSubscribeData = data;
    _isFeedSubscribe = v > 0.2f;
    if (cb) cb(_isFeedSubscribe ? 1 : 0, std::nullopt);
}

// Answers 0 until a feed request has succeeded, and again after a later one is refused.
void EditorManager::checkFeedSubscribe(const CheckFeedSubscribeData&, CodeTextCallback cb) {
    if (cb) cb(_isFeedSubscribe ? 1 : 0, std::nullopt);
}

void EditorManager::killApplication(bool isTryRestart, CodeTextCallback cb) {
    EndProgram(isTryRestart, cb);
}

void EditorManager::clearCache(CodeTextCallback cb) {
    ClearCacheDone(cb);
}

RequestFeedSubscribeData EditorManager::GetDefaultRequestFeedSubscribeData(int) const {
    return {};
}

std::string EditorManager::LaunchJson() {
    nlohmann::ordered_json launch;
    // An explicit empty object is needed here and on the next line; a key merely touched would be
    // written as null.
    launch["query"] = nlohmann::ordered_json::object();
    launch["refererInfo"] = nlohmann::ordered_json::object();
    launch["scene"] = "021036";
    launch["launchFrom"] = "homepage";
    launch["location"] = "sidebar_card";
    return engine::DumpJson(launch);
}

void EditorManager::InvokeEditorOnShow(const std::string& text) {
    // Iterates over a copy because a handler may call onShow, and growing the vector would
    // invalidate the loop's iterators. A handler added this way first runs at the next event.
    const std::vector<TextCallback> handlers = editorOnShow;
    for (const TextCallback& handler : handlers)
        if (handler) handler(text);
}

void EditorManager::checkStr(const std::string&, OkTextCallback cb) {
    if (cb) cb(true, {});
}

}  // namespace Fennick
