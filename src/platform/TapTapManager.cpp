#include "platform/TapTapManager.h"

#include "core/LogMgr.h"

namespace Fennick {

void TapTapManager::initSdk(const PlatformArgs&, Action callback) {
    LogMgr::LogNormal("TapTapManager initSdk");
    if (callback) callback();
}
void TapTapManager::share(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void TapTapManager::showBanner(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void TapTapManager::hideBanner(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void TapTapManager::showInsertAd(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void TapTapManager::otherFun(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void TapTapManager::shark(const PlatformArgs&, Action callback) {
    if (callback) callback();
}

void TapTapManager::showVideoAd(const PlatformArgs&, VideoCallback callback) {
    if (callback) callback(ShowVideoAdRes{1, false, "当前没有广告!"});
}

void TapTapManager::youmengTrack(const std::string&, const std::string&, const std::string&,
                                 const std::string&) {}

bool TapTapManager::hasVerify(const PlatformArgs&, Action callback) {
    if (callback) callback();
    return true;
}

PlatformInfo TapTapManager::getPlatformInfo() {
    return FixedPlatformInfo("taptap");
}

void TapTapManager::login(const PlatformArgs&, LoginCallback callback) {
    LogMgr::LogError("QerraSdkMgr Login: no publisher SDK");
    if (callback) callback(std::nullopt);
}

void TapTapManager::getUserInfo(std::function<void(const PlatformUserInfo&)> callback) {
    PlatformUserInfo info;
    info.nickName = "yk";
    if (callback) callback(info);
}

void TapTapManager::showTips(const std::string& text, std::function<void(bool)> cb) {
    LogTips(text, cb);
}

LaunchOptions TapTapManager::getLaunchOptions() {
    return {};
}

void TapTapManager::CheckSession(CodeTextCallback cb) {
    if (cb) cb(1, std::nullopt);
}

void TapTapManager::setClipboardData(const std::string& text, std::function<void(int)> cb) {
    CopyToClipboard(text, cb);
}

void TapTapManager::checkCanNavigateScene(const std::string&, CodeTextCallback cb) {
    if (cb) cb(1, "True");
}

void TapTapManager::navigateToScene(const std::string&, CodeTextCallback cb) {
    if (cb) cb(1, std::nullopt);
}

void TapTapManager::requestSubscribe(const RequestSubscribeParam& param, CodeTextCallback cb) {
    AcceptSubscribe(param, cb);
}

void TapTapManager::checkStr(const std::string&, OkTextCallback cb) {
    if (cb) cb(true, {});
}

}  // namespace Fennick
