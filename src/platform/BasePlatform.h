// Everything that differs between hosts (the Android store build, the desktop editor host, the
// mini-game hosts) behind one interface. Hosts implement the abstract operations and may replace
// the defaults; a default of "nothing" never calls back, so its caller gets no answer.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/LaunchOptions.h"
#include "platform/LoginInfo.h"
#include "platform/PlatformInfo.h"
#include "platform/PlatformTypes.h"
#include "platform/ShowVideoAdRes.h"

namespace Fennick {

class SdkButton;

class BasePlatform {
public:
    using LoginCallback = std::function<void(const std::optional<LoginInfo>& info)>;
    using VideoCallback = std::function<void(const ShowVideoAdRes& res)>;
    using OkTextCallback = std::function<void(bool ok, const std::string& text)>;
    using TextCallback = std::function<void(const std::string& text)>;

    virtual ~BasePlatform() = default;

    std::string nativeCode;  ///< not read

    // Every host implements these.
    virtual void initSdk(const PlatformArgs& args, Action callback) = 0;  ///< calls back when started
    virtual void share(const PlatformArgs& args, Action callback) = 0;
    virtual void showBanner(const PlatformArgs& args, Action callback) = 0;  ///< args: an AdType
    virtual void hideBanner(const PlatformArgs& args, Action callback) = 0;
    virtual void showInsertAd(const PlatformArgs& args, Action callback) = 0;  ///< args: an AdType
    // Reports each step of a rewarded video; args: the ad id.
    virtual void showVideoAd(const PlatformArgs& args, VideoCallback callback) = 0;
    virtual void otherFun(const PlatformArgs& args, Action callback) = 0;
    virtual void shark(const PlatformArgs& args, Action callback) = 0;  ///< vibration; args: its type
    virtual void youmengTrack(const std::string& key, const std::string& groupValue,
                              const std::string& abName, const std::string& id) = 0;
    virtual bool hasVerify(const PlatformArgs& args, Action callback) = 0;
    virtual PlatformInfo getPlatformInfo() = 0;
    virtual void login(const PlatformArgs& args, LoginCallback callback) = 0;
    virtual void getUserInfo(std::function<void(const PlatformUserInfo&)> callback) = 0;
    virtual void showTips(const std::string& text, std::function<void(bool)> cb) = 0;  ///< host-native tip
    virtual LaunchOptions getLaunchOptions() = 0;

    // Defaults for the hosts that do not implement them.
    virtual void CheckSession(CodeTextCallback cb);  ///< cb(1, none): the session is valid
    virtual void onTouchEnd(std::function<void(const TouchInfo&)> cb);
    virtual void requestSubscribe(const RequestSubscribeParam& param, CodeTextCallback cb);
    virtual void checkStr(const std::string& text, OkTextCallback cb);  ///< content check of a text
    virtual void onShareAppMessage();
    virtual void setClipboardData(const std::string& text, std::function<void(int)> cb);
    virtual void getClipboardData(CodeTextCallback cb);
    virtual void recordVideo(const PlatformArgs& args, CodeTextCallback cb);
    virtual void stopRecorderManager(CodeTextCallback cb);
    virtual void pauseRecord();
    virtual void resumeRecord();
    virtual void shareVideo(const PlatformArgs& args, CodeTextCallback cb);
    virtual void setLanguage(const PlatformArgs& args, Action callback);
    virtual void getCode(Action callback);
    virtual bool canShare();  ///< false
    virtual void verifyKey(const std::string& text);
    virtual void toAppStore(Action callback);
    virtual void openNotify();
    virtual void shareImg(const PlatformArgs& args, Action callback);
    virtual void checkCanNavigateScene(const std::string& text, CodeTextCallback cb);
    virtual void navigateToScene(const std::string& text, CodeTextCallback cb);
    virtual void onShow(TextCallback cb);  ///< the host shows the game again
    virtual void onHide(TextCallback cb);  ///< the game went to the background
    virtual void checkGroupInfo(const std::string& openId, CodeTextCallback cb);
    virtual void joinGroup(const std::string& groupId, CodeTextCallback cb);
    virtual std::shared_ptr<SdkButton> createGameClubButton();  ///< a new button with no hooks
    // cb with a new empty record.
    virtual void getGameClubData(const std::map<int, std::string>& dict,
                                 std::function<void(const GameClubData&)> cb);
    virtual void bindGameUserId(const std::string& gameUserId, OkTextCallback cb);
    virtual void openCustomerServicePage(std::function<void(int)> cb);
    virtual bool getIsFromSidebar();                    ///< false
    virtual void createShortcut(CodeTextCallback cb);   ///< cb(1, none)
    virtual void isShortcutExist(CodeTextCallback cb);  ///< cb(0, none)
    virtual void reportScene(const std::string& text, CodeTextCallback cb);
    virtual void requestFeedSubscribe(const RequestFeedSubscribeData& data, CodeTextCallback cb);
    virtual void checkFeedSubscribe(const CheckFeedSubscribeData& data, CodeTextCallback cb);
    virtual void killApplication(bool isTryRestart, CodeTextCallback cb);
    virtual void clearCache(CodeTextCallback cb);
    virtual void keyboard(const KeyboardData& data);

protected:
    // The answer of the hosts that accept every subscription: type 0 cb(1, {id: "accept", ...}),
    // type 1 cb(1, none), any other type nothing.
    static void AcceptSubscribe(const RequestSubscribeParam& param, const CodeTextCallback& cb);
    // A host's fixed platform info: the client id, the name and the logical size 375 x 812,
    // logged as the host's resolution.
    static PlatformInfo FixedPlatformInfo(const std::string& name);
    // The tip of the hosts without a native one: a log line, then cb(true).
    static void LogTips(const std::string& text, const std::function<void(bool)>& cb);
    // The system clipboard, then cb(1).
    static void CopyToClipboard(const std::string& text, const std::function<void(int)>& cb);
    // The end of the hosts that run as a program here: cb(1), then the program ends after this
    // frame, or with isTryRestart restarts in place.
    static void EndProgram(bool isTryRestart, const CodeTextCallback& cb);
    // The cache clear of those hosts: nothing is held apart from the bundles, so a log line, cb(1).
    static void ClearCacheDone(const CodeTextCallback& cb);
};

}  // namespace Fennick
