/*
 * Supplies the fallback behaviour a host inherits when it leaves an operation alone, plus
 * protected helpers that hosts can call from their own overrides. Many fallbacks have empty
 * bodies; a few answer at once with a fixed code or an empty record. Where a callback is answered
 * here, it runs synchronously inside the call, so the caller must have its own state ready
 * beforehand. An empty callback is tolerated throughout. Nothing is remembered between calls.
 */
#include "platform/BasePlatform.h"

#include <nlohmann/json.hpp>

#include "boot/LoadingSceneCtrl.h"
#include "core/LogMgr.h"
#include "engine/base/Json.h"
#include "engine/core/Time.h"
#include "engine/render/Clipboard.h"
#include "platform/AppCfg.h"
#include "platform/SdkButton.h"

namespace Fennick {

// Flattens the argument variant to text: an int 7 becomes "7", a string passes through unchanged,
// and any other alternative gives empty text. An empty string argument is therefore
// indistinguishable from having no usable argument.
std::string PlatformArgsText(const PlatformArgs& args) {
    if (const int* n = std::get_if<int>(&args)) return std::to_string(*n);
    if (const std::string* text = std::get_if<std::string>(&args)) return *text;
    return {};
}

void BasePlatform::CheckSession(CodeTextCallback cb) {
    if (cb) cb(1, std::nullopt);
}
// A callback passed by value to one of these empty bodies is destroyed when the call ends, along
// with whatever it captured. An override must invoke it if the caller is to get an answer.
void BasePlatform::onTouchEnd(std::function<void(const TouchInfo&)>) {}
void BasePlatform::requestSubscribe(const RequestSubscribeParam&, CodeTextCallback) {}
void BasePlatform::checkStr(const std::string&, OkTextCallback) {}
void BasePlatform::onShareAppMessage() {}
void BasePlatform::setClipboardData(const std::string&, std::function<void(int)>) {}
void BasePlatform::getClipboardData(CodeTextCallback) {}
void BasePlatform::recordVideo(const PlatformArgs&, CodeTextCallback) {}
void BasePlatform::stopRecorderManager(CodeTextCallback) {}
void BasePlatform::pauseRecord() {}
void BasePlatform::resumeRecord() {}
void BasePlatform::shareVideo(const PlatformArgs&, CodeTextCallback) {}
void BasePlatform::setLanguage(const PlatformArgs&, Action) {}
void BasePlatform::getCode(Action) {}
bool BasePlatform::canShare() {
    return false;
}
void BasePlatform::verifyKey(const std::string&) {}
void BasePlatform::toAppStore(Action) {}
void BasePlatform::openNotify() {}
void BasePlatform::shareImg(const PlatformArgs&, Action) {}
void BasePlatform::checkCanNavigateScene(const std::string&, CodeTextCallback) {}
void BasePlatform::navigateToScene(const std::string&, CodeTextCallback) {}
void BasePlatform::onShow(TextCallback) {}
void BasePlatform::onHide(TextCallback) {}
void BasePlatform::checkGroupInfo(const std::string&, CodeTextCallback) {}
void BasePlatform::joinGroup(const std::string&, CodeTextCallback) {}
// Returns a real object instead of null, so callers can use the result without a host check. Each
// call builds a separate button.
std::shared_ptr<SdkButton> BasePlatform::createGameClubButton() {
    return std::make_shared<SdkButton>();
}
// The record is a temporary that lives only while cb runs; a callback must copy what it wants to
// keep.
void BasePlatform::getGameClubData(const std::map<int, std::string>&,
                                   std::function<void(const GameClubData&)> cb) {
    if (cb) cb(GameClubData{});
}
void BasePlatform::bindGameUserId(const std::string&, OkTextCallback) {}
void BasePlatform::openCustomerServicePage(std::function<void(int)>) {}
bool BasePlatform::getIsFromSidebar() {
    return false;
}
void BasePlatform::createShortcut(CodeTextCallback cb) {
    if (cb) cb(1, std::nullopt);
}
void BasePlatform::isShortcutExist(CodeTextCallback cb) {
    if (cb) cb(0, std::nullopt);
}
void BasePlatform::reportScene(const std::string&, CodeTextCallback) {}
void BasePlatform::requestFeedSubscribe(const RequestFeedSubscribeData&, CodeTextCallback) {}
void BasePlatform::checkFeedSubscribe(const CheckFeedSubscribeData&, CodeTextCallback) {}
void BasePlatform::killApplication(bool, CodeTextCallback) {}
void BasePlatform::clearCache(CodeTextCallback) {}
void BasePlatform::keyboard(const KeyboardData&) {}

// For type 0 and the ids "a" and "b" the text is a JSON object mapping each to "accept". A
// repeated id gives one key, and an empty list still answers, with an empty object.
void BasePlatform::AcceptSubscribe(const RequestSubscribeParam& param, const CodeTextCallback& cb) {
    if (!cb) return;
    if (param.type == 0) {
        nlohmann::ordered_json answer = nlohmann::ordered_json::object();
        for (const std::string& id : param.strList) answer[id] = "accept";
        cb(1, engine::DumpJson(answer));
    } else if (param.type == 1) {
        cb(1, std::nullopt);
    }
}

// The size is fixed, not measured from the screen. Fields not assigned here keep the defaults of
// PlatformInfo.
PlatformInfo BasePlatform::FixedPlatformInfo(const std::string& name) {
    PlatformInfo info;
    info.appid = AppCfg::AppId();
    info.name = name;
    info.size = {375, 812};
    LogMgr::LogNormal("resolution1 width:" + std::to_string(info.size[0]) +
                      " height:" + std::to_string(info.size[1]));
    return info;
}

void BasePlatform::LogTips(const std::string& text, const std::function<void(bool)>& cb) {
    LogMgr::LogNormal("editormgr showTips:  " + text + " ");
    if (cb) cb(true);
}

void BasePlatform::CopyToClipboard(const std::string& text, const std::function<void(int)>& cb) {
    engine::Clipboard::SetText(text);
    if (cb) cb(1);
}

// The callback runs first, while the current scene is still up, because the restart or quit that
// follows would leave it nothing to work with.
void BasePlatform::EndProgram(bool isTryRestart, const CodeTextCallback& cb) {
    if (cb) cb(1, std::nullopt);
    // A program cannot sit behind a box that says it will close: it ends, or restarts in place
    // when asked to try.
    if (isTryRestart)
        LoadingSceneCtrl::RestartInPlace();
    else
        engine::Application::Quit();
}

void BasePlatform::ClearCacheDone(const CodeTextCallback& cb) {
    LogMgr::LogNormal("清理资源完成");
    if (cb) cb(1, std::nullopt);
}

}  // namespace Fennick
