// The one object through which the game reaches its host platform: it starts the platform
// layer, downloads and holds the remote publish configuration, logs the player in, gates
// rewarded videos, and forwards every other platform operation to PlatformManager.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Routine.h"
#include "platform/BasePlatform.h"
#include "platform/LaunchOptions.h"
#include "platform/LoginInfo.h"
#include "platform/PlatformInfo.h"
#include "platform/RemotePublishCfg.h"

namespace Fennick {

class SdkMgr : public Fennick::Singleton<SdkMgr> {
public:
    using LoginCallback = std::function<void(const std::optional<LoginInfo>& info)>;
    using VideoCallback = std::function<void(bool watched)>;
    using VideoStepCallback = std::function<void(const std::optional<ShowVideoAdRes>& res)>;

    static inline bool isWatchingAd = false;           ///< a rewarded video is under way
    std::optional<LoginInfo> loginInfo;                ///< the login of this run
    std::optional<RemotePublishCfg> remotePublishCfg;  ///< unset until getPublicConfig has read it
    std::optional<PlatformInfo> platfromInfo;          ///< asked of the platform once, then kept
    bool isInitializing = false;                       ///< the platform start is under way
    bool canSendSubscribe = false;                     ///< the next touch end shows the subscription prompt

    bool isInited() const { return isInited_; }
    // The configuration, or its defaults while none is read (what a reader before the fetch sees).
    const RemotePublishCfg& RemoteCfg() const;

    // Starts the platform layer once; later calls return at once without calling back.
    void init(Action cb);
    // The step routine that fetches the Develop, Trial or Release configuration (by the platform
    // info's environment) and applies it; it ends one frame after the configuration is stored.
    static engine::Routine getPublicConfig();
    // Parses and applies a fetched configuration text; none or a text that does not read leaves
    // the configuration unset (with an error line).
    void SetPublicConfig(const std::optional<std::string>& text);
    bool canWaitForCompletion() const { return false; }
    std::string getAnnouncementText() const;

    const PlatformInfo& getPlatformInfo();
    LaunchOptions getLaunchOptions();
    // True when the platform's system name is empty or contains "ios" in any letter case.
    bool isIos();
    // posRatio = host size / device screen pixels, sizeRatio = host size / canvas size.
    void refreshPlatfromSizeRatio(float canvasWidth, float canvasHeight);
    // The main scene was entered: the host features' entry hooks, in their fixed order.
    void onEnterMain();

    // Asks the session, then answers from the cache (isRefresh false, a cached open id) or from
    // the platform login. A platform login that yields no record gives cb none and leaves
    // loginInfo as it was.
    void login(LoginCallback cb, bool isRefresh);
    // The raw id becomes originalOpenId, the open id gets the client id appended, and the record
    // becomes this run's login.
    void onLoginOver(LoginInfo info);
    void bindGameUserId(const std::string& userid, BasePlatform::OkTextCallback cb);

    // The video gate: one video at a time; callback(true) once when it was watched, false on a
    // failure (its text shown as a toast); exCB gets every step.
    void playVideo(const std::string& adId, VideoCallback callback, VideoStepCallback exCB);
    // The id under the key; for a missing key the first non-empty id in file order; else none.
    std::optional<std::string> getVideoIdByKey(const std::string& key) const;
    void showInsert(AdType adType);
    void showBanner(AdType adType);
    void hideBanner();
    // The next send time of each subscription template, while subscriptions are on.
    void HandleSubscribeList();

    void showTips(const std::string& text, std::function<void(bool)> cb);
    bool hasVerify();
    void recordScreen(CodeTextCallback cb);
    void pauseRecord();
    void restartRecord();
    void resumeRecord();
    void stopRecord(CodeTextCallback cb);
    void shareImg(const PlatformArgs& arg, Action cb);
    void shareVideo(const std::string& arg, CodeTextCallback cb);
    bool getShare();
    void shark(int type);
    void getGameClubData(const std::map<int, std::string>& dict, std::function<void(const GameClubData&)> cb);
    std::shared_ptr<SdkButton> createGameClubButton();
    void setClipboardData(const std::string& text, std::function<void(int)> cb);
    void getClipboardData(CodeTextCallback cb);
    void getUserInfo(std::function<void(const PlatformUserInfo&)> cb);
    void requestSubscribe(const RequestSubscribeParam& param, CodeTextCallback cb);
    void checkGroupInfo(const std::string& text, CodeTextCallback cb);
    void joinGroup(const std::string& groupId, CodeTextCallback cb);
    void checkStr(const std::string& text, BasePlatform::OkTextCallback cb);
    void keyboard(const KeyboardData& keyboardData);
    void checkCanNavigateScene(const std::string& param, CodeTextCallback cb);
    void navigateToScene(const std::string& param, CodeTextCallback cb);
    void onShow(BasePlatform::TextCallback cb);
    void onHide(BasePlatform::TextCallback cb);
    void openCustomerServicePage(std::function<void(bool)> cb);
    bool getIsFromSidebar();
    void createShortcut(CodeTextCallback cb);
    void isShortcutExist(CodeTextCallback cb);
    void reportScene(const std::string& text, CodeTextCallback cb);
    void requestFeedSubscribe(const RequestFeedSubscribeData& data, CodeTextCallback cb);
    void checkFeedSubscribe(const CheckFeedSubscribeData& data, CodeTextCallback cb);
    void killApplication(bool isTryRestart);
    void onShareAppMessage();

    // The text as a toast for 2.5 s.
    void showGameTips(const std::string& text);
    // Marks the content version as changed ("1.0.0") straight in the preference store, then asks
    // the platform to clear its caches; cb when it answers, whatever the code.
    void clearCache(CodeTextCallback cb);

    // The facade, the platform layer behind it and the video gate's flag.
    static void ResetForTests();

private:
    void ApplyPublicConfig();

    bool isInited_ = false;
};

}  // namespace Fennick
