// The door to the platform layer, as far as the server client and its screens need it so far:
// the login information of the platform account and the request to end the app. The platform
// services complete it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "platform/PlatformInfo.h"
#include "platform/RemotePublishCfg.h"

class SdkMgr : public Fennick::Singleton<SdkMgr> {
public:
    struct LoginInfo {
        std::string openId;  ///< the platform open id; sent as "fbUserId" when a caller gives none
    };

    LoginInfo loginInfo;

    // Ends the app, with a restart when asked. The desktop host cannot end itself from here, so
    // this records the request.
    void killApplication(bool isTryRestart);
    const std::vector<bool>& KillRequests() const { return killRequests_; }

    RemotePublishCfg remotePublishCfg;  ///< the downloaded remote publish configuration

    // The host's description, asked of the platform once it is chosen and then kept. The desktop
    // host reports its system name (never empty), so it does not count as iOS.
    const Fennick::PlatformInfo& getPlatformInfo();
    void SetPlatformInfoForTests(Fennick::PlatformInfo info) { platformInfo_ = std::move(info); }
    // True when the system name is empty or contains "ios" in any letter case.
    bool isIos();

    // Binds the game's player id to the publisher account and reports the outcome. The desktop
    // host has no publisher account: it records the id and answers bindResult.
    void bindGameUserId(const std::string& userId,
                        const std::function<void(bool, const std::string&)>& callback);
    std::pair<bool, std::string> bindResult{true, ""};
    const std::vector<std::string>& BoundUserIds() const { return boundUserIds_; }

    // Asks the host to vibrate with that type. The desktop host cannot: it logs and records it.
    void shark(int type);
    const std::vector<int>& SharkRequests() const { return sharkRequests_; }

    // The text as a toast for 2.5 s.
    void showGameTips(const std::string& text);
    // Hands the text to the host's clipboard and reports code 1 on success.
    void setClipboardData(const std::string& data, const std::function<void(int)>& cb);
    const std::string& Clipboard() const { return clipboard_; }

protected:
    // On the desktop host the login identity is the "DesktopOpenId" setting.
    void OnGetInstance() override;

private:
    std::vector<bool> killRequests_;
    std::optional<Fennick::PlatformInfo> platformInfo_;
    std::vector<std::string> boundUserIds_;
    std::vector<int> sharkRequests_;
    std::string clipboard_;
};
