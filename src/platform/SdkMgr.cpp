#include "platform/SdkMgr.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>

#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "ui/TipManager.h"

void SdkMgr::OnGetInstance() {
    loginInfo.openId = AppSecrets::Get("DesktopOpenId");
}

void SdkMgr::killApplication(bool isTryRestart) {
    Fennick::LogMgr::LogNormal("SdkMgr.killApplication isTryRestart:", isTryRestart);
    killRequests_.push_back(isTryRestart);
}

const PlatformInfo& SdkMgr::getPlatformInfo() {
    if (!platformInfo_) {
        PlatformInfo info;
        struct utsname host {};
        info.system = uname(&host) == 0 && host.sysname[0] ? host.sysname : "Desktop";
        platformInfo_ = info;
    }
    return *platformInfo_;
}

bool SdkMgr::isIos() {
    std::string system = getPlatformInfo().system;
    std::transform(system.begin(), system.end(), system.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return system.empty() || system.find("ios") != std::string::npos;
}

void SdkMgr::bindGameUserId(const std::string& userId,
                            const std::function<void(bool, const std::string&)>& callback) {
    boundUserIds_.push_back(userId);
    if (callback) callback(bindResult.first, bindResult.second);
}

void SdkMgr::shark(int type) {
    Fennick::LogMgr::LogNormal("震动 args:", type);
    sharkRequests_.push_back(type);
}

void SdkMgr::showGameTips(const std::string& text) {
    TipManager::ShowNotification(text, 2.5f);
}

void SdkMgr::setClipboardData(const std::string& data, const std::function<void(int)>& cb) {
    clipboard_ = data;
    if (cb) cb(1);
}
