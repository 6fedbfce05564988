// The host of the Android store build. So far it answers with the store build's fixed results;
// its SDK start, the publisher login and binding, and its videos come with the SDK bridge.
#pragma once

#include "platform/BasePlatform.h"

namespace Fennick {

class TapTapManager : public BasePlatform {
public:
    // Until the SDK bridge stands: started at once, with no SDK behind it.
    void initSdk(const PlatformArgs& args, Action callback) override;
    void share(const PlatformArgs& args, Action callback) override;
    void showBanner(const PlatformArgs& args, Action callback) override;
    void hideBanner(const PlatformArgs& args, Action callback) override;
    void showInsertAd(const PlatformArgs& args, Action callback) override;
    // Until the ads SDK stands: no ad at all (step 1, failed, "当前没有广告!").
    void showVideoAd(const PlatformArgs& args, VideoCallback callback) override;
    void otherFun(const PlatformArgs& args, Action callback) override;
    void shark(const PlatformArgs& args, Action callback) override;
    void youmengTrack(const std::string& key, const std::string& groupValue, const std::string& abName,
                      const std::string& id) override;
    bool hasVerify(const PlatformArgs& args, Action callback) override;
    // The client id, "taptap", 375 x 812; Release and no system name (so it counts as iOS).
    PlatformInfo getPlatformInfo() override;
    // Until the publisher bridge stands: no login.
    void login(const PlatformArgs& args, LoginCallback callback) override;
    void getUserInfo(std::function<void(const PlatformUserInfo&)> callback) override;
    void showTips(const std::string& text, std::function<void(bool)> cb) override;
    LaunchOptions getLaunchOptions() override;
    // No content filter here: every text passes (a check that never answered would leave the
    // forms that wait for it stuck).
    void checkStr(const std::string& text, OkTextCallback cb) override;

    void CheckSession(CodeTextCallback cb) override;
    void setClipboardData(const std::string& text, std::function<void(int)> cb) override;
    void checkCanNavigateScene(const std::string& text, CodeTextCallback cb) override;
    void navigateToScene(const std::string& text, CodeTextCallback cb) override;
    void requestSubscribe(const RequestSubscribeParam& param, CodeTextCallback cb) override;
};

}  // namespace Fennick
