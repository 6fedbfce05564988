/*
 * Keeps one host object and passes the platform operations to it through Host, which yields null
 * while none is chosen; a forwarder then drops its callback unrun or returns a neutral value.
 * initPlatform has to come first, because a call made earlier is not queued for the later host. A
 * login answered without an open id takes a detour: a task waits for getOpenId, and an open id
 * that is still empty ends as no login. DumpState takes the host's description from SdkMgr instead
 * of asking the host directly.
 */
#include "platform/PlatformManager.h"

#include <nlohmann/json.hpp>

#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/TaskCoroutineManager.h"
#include "engine/base/Json.h"
#include "engine/core/Time.h"
#include "net/HttpMgr.h"
#include "platform/EditorManager.h"
#include "platform/SdkButton.h"
#include "platform/SdkMgr.h"
#include "platform/TapTapManager.h"

namespace Fennick {
namespace {

// The text of a member of the exchange's answer; empty when it is missing or not a text.
std::string OpenIdAnswerField(const nlohmann::ordered_json& answer, const char* key) {
    // The JSON null left when no answer text came is not an object, so its fields read as empty.
    if (!answer.is_object()) return {};
    auto it = answer.find(key);
    // The type is tested first because get<std::string> throws on other types: {"Openid": 5} reads
    // as empty.
    return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The code exchange of a host login that came without an open id, as a task of the task runner.
engine::Routine ExchangeLoginCode(LoginInfo info, PlatformManager::LoginCallback cb) {
    // The outer optional tells whether the callback has run, the inner one whether it brought a
    // text. An answer of nullopt therefore sets the outer one and still ends the wait below. The
    // slot is shared so that it outlives whichever of the task and the callback goes first.
    auto answer = std::make_shared<std::optional<std::optional<std::string>>>();
    // The loop after this call yields until the slot is filled; an answer given inside the call,
    // as getOpenId does, skips it.
    PlatformManager::Instance()->getOpenId(
        info.code, info.anonymous_code, [answer](const std::optional<std::string>& text) { *answer = text; });
    while (!*answer) co_yield nullptr;
    nlohmann::ordered_json parsed;
    // Without a text, parsed stays JSON null, which yields an empty open id, so that case needs no
    // branch of its own.
    if (const std::optional<std::string>& text = **answer; text) engine::ParseJson(*text, parsed);
    const std::string openId = OpenIdAnswerField(parsed, "Openid");
    if (openId.empty()) {
        // Passed on, every such player would become the one account "" + client id.
        LogMgr::LogError("获取openid失败 1111");
        if (cb) cb(std::nullopt);
        co_return;
    }
    info.openId = openId;
    // A missing union id is passed on as empty; only the open id decides whether the login counts.
    info.unionid = OpenIdAnswerField(parsed, "Unionid");
    LogMgr::LogNormal("Login success openid " + openId);
    if (cb) cb(info);
}

}  // namespace

// Each call on Android or outside the web player puts a new host in place of the earlier one. The
// Windows editor, for example, is neither Android nor WebGLPlayer and gets an EditorManager.
void PlatformManager::initPlatform(Action cb) {
    const engine::RuntimePlatform running = engine::Application::platform();
    LogMgr::LogNormal("当前平台", engine::RuntimePlatformName(running));
    if (running == engine::RuntimePlatform::Android) {
        currentPlatform = std::make_shared<TapTapManager>();
    } else if (running != engine::RuntimePlatform::WebGLPlayer) {
        currentPlatform = std::make_shared<EditorManager>();
    }
    // The web player keeps what a web build set from outside, if anything.
    if (!currentPlatform) currentPlatform = std::make_shared<EditorManager>();
    // The host is stored before it starts, so a cb that runs inside initSdk can already use the
    // forwarders. The {} is the empty argument, std::monostate.
    currentPlatform->initSdk({}, std::move(cb));
}

// This is narrower than having the editor host: a platform that is neither Android, the web player
// nor the Windows editor also gets an EditorManager, yet answers false here. The static IsEditor
// is independent of it and constant.
bool PlatformManager::getIsEditor() const {
    return engine::Application::platform() == engine::RuntimePlatform::WindowsEditor;
}

// Ends in one of four ways: no host, where cb is not called; a failed login, passed on as nullopt;
// a login with an open id, passed on unchanged; or one without, handed to the exchange task.
void PlatformManager::login(LoginCallback cb) {
    BasePlatform* host = Host("login");
    if (!host) return;
    // The lambda holds its own copy of cb, since the host may answer after login has returned.
    host->login({}, [cb](const std::optional<LoginInfo>& info) {
        // This test must come first: the lines below dereference info.
        if (!info) {
            if (cb) cb(std::nullopt);
            return;
        }
        if (info->openId.empty()) {
            // The task receives a copy of the record, because the reference is only good during
            // this callback while the task may wait longer.
            TaskCoroutineManager::CustomStartCoroutine(ExchangeLoginCode(*info, cb));
            return;
        }
        if (cb) cb(info);
    });
}

// The answer comes before this call returns, so whatever cb writes to must exist beforehand, as
// the slot in ExchangeLoginCode does.
void PlatformManager::getOpenId(const std::string&, const std::string&,
                                std::function<void(const std::optional<std::string>&)> cb) {
    // No host here exchanges codes: the request ("appId", "code") is never sent.
    if (cb) cb(std::nullopt);
}

void PlatformManager::OnOpenIdResponse(const std::string& response,
                                       const std::function<void(const std::optional<std::string>&)>& cb) {
    // Failure is reported as no text at all, the same sign getOpenId gives.
    if (!HttpMgr::IsSuccess(response)) {
        LogMgr::LogError("获取openid失败 0000");
        if (cb) cb(std::nullopt);
        return;
    }
    nlohmann::ordered_json answer;
    answer["Openid"] = "";
    answer["Unionid"] = "";
    if (cb) cb(engine::DumpJson(answer));
}

// The host's counterpart goes by another name, getCode.
void PlatformManager::getNativeCode(Action callback) {
    if (BasePlatform* host = Host("getNativeCode")) host->getCode(std::move(callback));
}

void PlatformManager::openCustomerServicePage(std::function<void(bool)> cb) {
    BasePlatform* host = Host("openCustomerServicePage");
    if (!host) return;
    // With a host, codes such as 0 and 2 both arrive as false. Without one cb is not called, so a
    // caller must not wait for it.
    host->openCustomerServicePage([cb](int code) {
        if (cb) cb(code == 1);
    });
}

// Each call without a host logs its own warning, with the operation's name to tell them apart.
BasePlatform* PlatformManager::Host(const char* operation) const {
    if (!currentPlatform)
        LogMgr::LogWaring("PlatformManager." + std::string(operation) + ": no platform yet");
    // The pointer is borrowed: currentPlatform keeps ownership, and a later initPlatform may
    // replace the host. The forwarders therefore ask again on each call and store nothing.
    return currentPlatform.get();
}

// Starts the host already chosen, with the caller's argument; unlike initPlatform it does not
// choose one.
void PlatformManager::initSdk(const PlatformArgs& args, Action callback) {
    if (BasePlatform* host = Host("initSdk")) host->initSdk(args, std::move(callback));
}
// Like the other forwarders with a callback, this takes it by value and moves it on to the host;
// with no host it is destroyed unrun.
void PlatformManager::showBanner(const PlatformArgs& args, Action callback) {
    if (BasePlatform* host = Host("showBanner")) host->showBanner(args, std::move(callback));
}
void PlatformManager::hideBanner(const PlatformArgs& args, Action callback) {
    if (BasePlatform* host = Host("hideBanner")) host->hideBanner(args, std::move(callback));
}
// An AdType must be cast to int to go into args, since a scoped enum converts to none of the
// variant's types.
void PlatformManager::showInsertAd(const PlatformArgs& args, Action callback) {
    if (BasePlatform* host = Host("showInsertAd")) host->showInsertAd(args, std::move(callback));
}
void PlatformManager::showVideoAd(const PlatformArgs& args, BasePlatform::VideoCallback callback) {
    if (BasePlatform* host = Host("showVideoAd")) host->showVideoAd(args, std::move(callback));
}
void PlatformManager::otherFun(const PlatformArgs& args, Action callback) {
    if (BasePlatform* host = Host("otherFun")) host->otherFun(args, std::move(callback));
}
void PlatformManager::shark(const PlatformArgs& args, Action callback) {
    if (BasePlatform* host = Host("shark")) host->shark(args, std::move(callback));
}
void PlatformManager::checkStr(const std::string& text, OkTextCallback cb) {
    if (BasePlatform* host = Host("checkStr")) host->checkStr(text, std::move(cb));
}
void PlatformManager::recordVideo(const PlatformArgs& args, CodeTextCallback cb) {
    if (BasePlatform* host = Host("recordVideo")) host->recordVideo(args, std::move(cb));
}
void PlatformManager::stopRecorderManager(CodeTextCallback cb) {
    if (BasePlatform* host = Host("stopRecorderManager")) host->stopRecorderManager(std::move(cb));
}
void PlatformManager::youmengTrack(const std::string& key, const std::string& groupValue,
                                   const std::string& abName, const std::string& id) {
    if (BasePlatform* host = Host("youmengTrack")) host->youmengTrack(key, groupValue, abName, id);
}
// The && keeps a null host from being called. False may thus mean that no host exists, and the
// callback is then not run either.
bool PlatformManager::hasVerify(const PlatformArgs& args, Action callback) {
    BasePlatform* host = Host("hasVerify");
    return host && host->hasVerify(args, std::move(callback));
}
bool PlatformManager::canShare() {
    BasePlatform* host = Host("canShare");
    return host && host->canShare();
}
void PlatformManager::pauseRecord() {
    if (BasePlatform* host = Host("pauseRecord")) host->pauseRecord();
}
void PlatformManager::resumeRecord() {
    if (BasePlatform* host = Host("resumeRecord")) host->resumeRecord();
}
void PlatformManager::shareVideo(const std::string& args, CodeTextCallback cb) {
    if (BasePlatform* host = Host("shareVideo")) host->shareVideo(args, std::move(cb));
}
void PlatformManager::toAppStore(Action callback) {
    if (BasePlatform* host = Host("toAppStore")) host->toAppStore(std::move(callback));
}
void PlatformManager::requestSubscribe(const RequestSubscribeParam& param, CodeTextCallback cb) {
    if (BasePlatform* host = Host("requestSubscribe")) host->requestSubscribe(param, std::move(cb));
}
void PlatformManager::openNotify() {
    if (BasePlatform* host = Host("openNotify")) host->openNotify();
}
void PlatformManager::shareImg(const PlatformArgs& args, Action callback) {
    if (BasePlatform* host = Host("shareImg")) host->shareImg(args, std::move(callback));
}
// Without a host the defaults are returned: empty texts, environment Release, size 0 by 0 and
// ratios of 1. A caller that divides by the size must allow for the zeros.
PlatformInfo PlatformManager::getPlatformInfo() {
    BasePlatform* host = Host("getPlatformInfo");
    return host ? host->getPlatformInfo() : PlatformInfo{};
}
LaunchOptions PlatformManager::getLaunchOptions() {
    BasePlatform* host = Host("getLaunchOptions");
    return host ? host->getLaunchOptions() : LaunchOptions{};
}
void PlatformManager::checkCanNavigateScene(const std::string& text, CodeTextCallback cb) {
    if (BasePlatform* host = Host("checkCanNavigateScene")) host->checkCanNavigateScene(text, std::move(cb));
}
void PlatformManager::navigateToScene(const std::string& text, CodeTextCallback cb) {
    if (BasePlatform* host = Host("navigateToScene")) host->navigateToScene(text, std::move(cb));
}
// A handler given before initPlatform is lost, not kept for the later host, so register it
// afterwards; the same holds for onHide and onTouchEnd.
void PlatformManager::onShow(TextCallback cb) {
    if (BasePlatform* host = Host("onShow")) host->onShow(std::move(cb));
}
void PlatformManager::onHide(TextCallback cb) {
    if (BasePlatform* host = Host("onHide")) host->onHide(std::move(cb));
}
void PlatformManager::checkGroupInfo(const std::string& openId, CodeTextCallback cb) {
    if (BasePlatform* host = Host("checkGroupInfo")) host->checkGroupInfo(openId, std::move(cb));
}
void PlatformManager::joinGroup(const std::string& groupId, CodeTextCallback cb) {
    if (BasePlatform* host = Host("joinGroup")) host->joinGroup(groupId, std::move(cb));
}
// With no host the caller gets a plain SdkButton instead of null, so it can use the result without
// a check for that case.
std::shared_ptr<SdkButton> PlatformManager::createGameClubButton() {
    BasePlatform* host = Host("createGameClubButton");
    return host ? host->createGameClubButton() : std::make_shared<SdkButton>();
}
void PlatformManager::getGameClubData(const std::map<int, std::string>& dict,
                                      std::function<void(const GameClubData&)> cb) {
    if (BasePlatform* host = Host("getGameClubData")) host->getGameClubData(dict, std::move(cb));
}
// This callback receives the bare code, while getClipboardData hands over a code and a text.
void PlatformManager::setClipboardData(const std::string& text, std::function<void(int)> cb) {
    if (BasePlatform* host = Host("setClipboardData")) host->setClipboardData(text, std::move(cb));
}
void PlatformManager::getClipboardData(CodeTextCallback cb) {
    if (BasePlatform* host = Host("getClipboardData")) host->getClipboardData(std::move(cb));
}
void PlatformManager::getUserInfo(std::function<void(const PlatformUserInfo&)> callback) {
    if (BasePlatform* host = Host("getUserInfo")) host->getUserInfo(std::move(callback));
}
void PlatformManager::showTips(const std::string& text, std::function<void(bool)> cb) {
    if (BasePlatform* host = Host("showTips")) host->showTips(text, std::move(cb));
}
void PlatformManager::onTouchEnd(std::function<void(const TouchInfo&)> cb) {
    if (BasePlatform* host = Host("onTouchEnd")) host->onTouchEnd(std::move(cb));
}
void PlatformManager::CheckSession(CodeTextCallback cb) {
    if (BasePlatform* host = Host("CheckSession")) host->CheckSession(std::move(cb));
}
void PlatformManager::onShareAppMessage() {
    if (BasePlatform* host = Host("onShareAppMessage")) host->onShareAppMessage();
}
void PlatformManager::bindGameUserId(const std::string& gameUserId, OkTextCallback cb) {
    if (BasePlatform* host = Host("bindGameUserId")) host->bindGameUserId(gameUserId, std::move(cb));
}
// False also stands for having no host, so an answer read before initPlatform says nothing about
// how the game was opened.
bool PlatformManager::getIsFromSidebar() {
    BasePlatform* host = Host("getIsFromSidebar");
    return host && host->getIsFromSidebar();
}
void PlatformManager::createShortcut(CodeTextCallback cb) {
    if (BasePlatform* host = Host("createShortcut")) host->createShortcut(std::move(cb));
}
// The answer comes through cb, so having no host gives silence, not a "no shortcut" answer.
void PlatformManager::isShortcutExist(CodeTextCallback cb) {
    if (BasePlatform* host = Host("isShortcutExist")) host->isShortcutExist(std::move(cb));
}
void PlatformManager::reportScene(const std::string& text, CodeTextCallback cb) {
    if (BasePlatform* host = Host("reportScene")) host->reportScene(text, std::move(cb));
}
void PlatformManager::requestFeedSubscribe(const RequestFeedSubscribeData& data, CodeTextCallback cb) {
    if (BasePlatform* host = Host("requestFeedSubscribe")) host->requestFeedSubscribe(data, std::move(cb));
}
void PlatformManager::checkFeedSubscribe(const CheckFeedSubscribeData& data, CodeTextCallback cb) {
    if (BasePlatform* host = Host("checkFeedSubscribe")) host->checkFeedSubscribe(data, std::move(cb));
}
void PlatformManager::killApplication(bool isTryRestart, CodeTextCallback cb) {
    if (BasePlatform* host = Host("killApplication")) host->killApplication(isTryRestart, std::move(cb));
}
void PlatformManager::clearCache(CodeTextCallback cb) {
    if (BasePlatform* host = Host("clearCache")) host->clearCache(std::move(cb));
}
// The callback travels inside data, so without a host it is not called.
void PlatformManager::keyboard(const KeyboardData& data) {
    if (BasePlatform* host = Host("keyboard")) host->keyboard(data);
}

// The text "null" is itself valid JSON, so a reader can parse the dump in either case.
std::string PlatformManager::DumpState() {
    PlatformManager* self = Instance();
    if (!self->currentPlatform) return "null";
    const PlatformInfo& info = Fennick::SdkMgr::Instance()->getPlatformInfo();
    // An ordered object keeps the keys as inserted: id, name, env.
    nlohmann::ordered_json state;
    state["id"] = currentPlatformId;
    state["name"] = info.name;
    state["env"] = EnumExtension::GetName(info.envVersionType);
    return engine::DumpJson(state);
}

// currentPlatformId is static and does not go away with an instance, so its starting value is put
// back by hand.
void PlatformManager::ResetForTests() {
    Fennick::Singleton<PlatformManager>::ResetForTests();
    currentPlatformId = "taptap";
    EditorManager::ResetForTests();
}

}  // namespace Fennick
