// Picks the host implementation once at start-up (the store host on Android, what a web build set
// from outside on the web player, the editor host everywhere else) and forwards every platform
// operation to it. Before initPlatform there is no host: a forwarded call logs a warning and
// answers like an operation the host does not implement (no callback, empty results).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/BasePlatform.h"

namespace Fennick {

class PlatformManager : public Fennick::Singleton<PlatformManager> {
public:
    using LoginCallback = BasePlatform::LoginCallback;
    using OkTextCallback = BasePlatform::OkTextCallback;
    using TextCallback = BasePlatform::TextCallback;

    std::shared_ptr<BasePlatform> currentPlatform;  ///< the chosen host; kept for the process
    // The host tag; nothing in the system changes it, so no host-only feature is on.
    static inline std::string currentPlatformId = "taptap";

    // Logs "当前平台" with the engine's running platform, chooses the host and starts it with cb.
    void initPlatform(Action cb);
    // True when the engine runs as the Windows editor.
    bool getIsEditor() const;
    static bool IsEditor() { return false; }

    // The host's login, with the code exchange when it gave no open id (an open id still empty
    // after it is a failed login: none).
    void login(LoginCallback cb);
    // The code exchange: in this system it sends nothing and answers at once with no text.
    void getOpenId(const std::string& code, const std::string& anonymousCode,
                   std::function<void(const std::optional<std::string>& text)> cb);
    // The response handler of a future exchange: a success answers {"Openid": "", "Unionid": ""}.
    static void OnOpenIdResponse(const std::string& response,
                                 const std::function<void(const std::optional<std::string>&)>& cb);
    void getNativeCode(Action callback);
    // True only for the host's code 1.
    void openCustomerServicePage(std::function<void(bool)> cb);

    void initSdk(const PlatformArgs& args, Action callback);
    void showBanner(const PlatformArgs& args, Action callback);
    void hideBanner(const PlatformArgs& args, Action callback);
    void showInsertAd(const PlatformArgs& args, Action callback);
    void showVideoAd(const PlatformArgs& args, BasePlatform::VideoCallback callback);
    void otherFun(const PlatformArgs& args, Action callback);
    void shark(const PlatformArgs& args, Action callback);
    void checkStr(const std::string& text, OkTextCallback cb);
    void recordVideo(const PlatformArgs& args, CodeTextCallback cb);
    void stopRecorderManager(CodeTextCallback cb);
    void youmengTrack(const std::string& key, const std::string& groupValue, const std::string& abName,
                      const std::string& id);
    bool hasVerify(const PlatformArgs& args, Action callback);
    bool canShare();
    void pauseRecord();
    void resumeRecord();
    void shareVideo(const std::string& args, CodeTextCallback cb);
    void toAppStore(Action callback);
    void requestSubscribe(const RequestSubscribeParam& param, CodeTextCallback cb);
    void openNotify();
    void shareImg(const PlatformArgs& args, Action callback);
    PlatformInfo getPlatformInfo();
    LaunchOptions getLaunchOptions();
    void checkCanNavigateScene(const std::string& text, CodeTextCallback cb);
    void navigateToScene(const std::string& text, CodeTextCallback cb);
    void onShow(TextCallback cb);
    void onHide(TextCallback cb);
    void checkGroupInfo(const std::string& openId, CodeTextCallback cb);
    void joinGroup(const std::string& groupId, CodeTextCallback cb);
    std::shared_ptr<SdkButton> createGameClubButton();
    void getGameClubData(const std::map<int, std::string>& dict, std::function<void(const GameClubData&)> cb);
    void setClipboardData(const std::string& text, std::function<void(int)> cb);
    void getClipboardData(CodeTextCallback cb);
    void getUserInfo(std::function<void(const PlatformUserInfo&)> callback);
    void showTips(const std::string& text, std::function<void(bool)> cb);
    void onTouchEnd(std::function<void(const TouchInfo&)> cb);
    void CheckSession(CodeTextCallback cb);
    void onShareAppMessage();
    void bindGameUserId(const std::string& gameUserId, OkTextCallback cb);
    bool getIsFromSidebar();
    void createShortcut(CodeTextCallback cb);
    void isShortcutExist(CodeTextCallback cb);
    void reportScene(const std::string& text, CodeTextCallback cb);
    void requestFeedSubscribe(const RequestFeedSubscribeData& data, CodeTextCallback cb);
    void checkFeedSubscribe(const CheckFeedSubscribeData& data, CodeTextCallback cb);
    void killApplication(bool isTryRestart, CodeTextCallback cb);
    void clearCache(CodeTextCallback cb);
    void keyboard(const KeyboardData& data);

    // The chosen host for the state dump: {"id", "name", "env"}; "null" before initPlatform.
    static std::string DumpState();

    static void ResetForTests();

private:
    // The host, or null with a warning naming the operation.
    BasePlatform* Host(const char* operation) const;
};

}  // namespace Fennick
