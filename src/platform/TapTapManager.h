// The host of the Android store build: it starts the publisher SDK, the store SDK and the video
// network SDK in that order, logs the player in and binds the game user id through the
// publisher SDK, shows videos through the video network, and answers every other operation with
// the store build's fixed results.
#pragma once

#include "platform/BasePlatform.h"

namespace Fennick {

class TapTapManager : public BasePlatform {
public:
    TapTapManager();

    // The chain "TapTapManager initSdk": the publisher SDK, then (when it started) the store SDK
    // and the video network; callback when the chain is over, whatever the answers.
    void initSdk(const PlatformArgs& args, Action callback) override;
    void share(const PlatformArgs& args, Action callback) override;
    void showBanner(const PlatformArgs& args, Action callback) override;
    void hideBanner(const PlatformArgs& args, Action callback) override;
    void showInsertAd(const PlatformArgs& args, Action callback) override;
    // Through the video network while the remote isEnabelTopOn is on (the ad id is not used);
    // else no ad at all (step 1, failed, "当前没有广告!").
    void showVideoAd(const PlatformArgs& args, VideoCallback callback) override;
    void otherFun(const PlatformArgs& args, Action callback) override;
    void shark(const PlatformArgs& args, Action callback) override;
    void youmengTrack(const std::string& key, const std::string& groupValue, const std::string& abName,
                      const std::string& id) override;
    bool hasVerify(const PlatformArgs& args, Action callback) override;
    // The client id, "taptap", 375 x 812; Release and no system name (so it counts as iOS).
    PlatformInfo getPlatformInfo() override;
    // The publisher's login: openId = its uniqueId; none for a failed or unreadable answer.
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
    // cb(true, the SDK's message) once the publisher bound the id, else cb(false, its message).
    void bindGameUserId(const std::string& gameUserId, OkTextCallback cb) override;
    // As on the desktop: cb(1), then the program ends or restarts in place.
    void killApplication(bool isTryRestart, CodeTextCallback cb) override;
    void clearCache(CodeTextCallback cb) override;

    // The store SDKs for the state dump: {"publisherCalls", "storeInit", "adsInit", "videoLoads"}.
    static std::string DumpState();
};

}  // namespace Fennick
