#include "platform/SdkMgr.h"

#include <algorithm>
#include <cctype>

#include "core/AppSecrets.h"
#include "core/LogMgr.h"
#include "platform/PlatformManager.h"
#include "ui/TipManager.h"

void SdkMgr::OnGetInstance() {
    loginInfo.openId = AppSecrets::Get("DesktopOpenId");
}

void SdkMgr::killApplication(bool isTryRestart) {
    Fennick::LogMgr::LogNormal("SdkMgr.killApplication isTryRestart:", isTryRestart);
    killRequests_.push_back(isTryRestart);
}

const Fennick::PlatformInfo& SdkMgr::getPlatformInfo() {
    if (platformInfo_) return *platformInfo_;
    Fennick::PlatformManager* platforms = Fennick::PlatformManager::Instance();
    // Before the platform is chosen nothing is kept, so the first answer comes from the host.
    if (!platforms->currentPlatform) {
        static const Fennick::PlatformInfo none;
        return none;
    }
    platformInfo_ = platforms->getPlatformInfo();
    return *platformInfo_;
}

bool SdkMgr::isIos() {
    std::string system = getPlatformInfo().sysName;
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
