// The host of every run that is neither the Android store build nor a web build: the desktop
// program, editors and iOS players. It needs no SDK: it answers every request at once or after
// a short delay of real time with a fixed, successful result, and simulates the mini-game hosts'
// launch queries and host events (sidebar return, shortcut, feed subscription, invitation link).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/BasePlatform.h"

namespace Fennick {

class EditorManager : public BasePlatform {
public:
    // Handlers registered through onShow; invoked to simulate the host showing the game again.
    static inline std::vector<TextCallback> editorOnShow;

    bool _isShortcut = false;       ///< a simulated desktop shortcut exists
    bool _isFeedSubscribe = false;  ///< the last simulated feed subscription succeeded
    bool _isFromSidebar = false;    ///< the game counts as launched from the sidebar
    std::optional<RequestFeedSubscribeData> _requestFeedSubscribeData;  ///< the last feed request

    void initSdk(const PlatformArgs& args, Action callback) override;
    void share(const PlatformArgs& args, Action callback) override;
    void showBanner(const PlatformArgs& args, Action callback) override;
    void hideBanner(const PlatformArgs& args, Action callback) override;
    void showInsertAd(const PlatformArgs& args, Action callback) override;
    // Every video counts as watched: step 3 with success at once.
    void showVideoAd(const PlatformArgs& args, VideoCallback callback) override;
    void otherFun(const PlatformArgs& args, Action callback) override;
    void shark(const PlatformArgs& args, Action callback) override;
    void youmengTrack(const std::string& key, const std::string& groupValue, const std::string& abName,
                      const std::string& id) override;
    bool hasVerify(const PlatformArgs& args, Action callback) override;
    // The client id, Develop, "editor", 375 x 812, and the host's own system name.
    PlatformInfo getPlatformInfo() override;
    // An adult account whose open id is the setting "DesktopOpenId" + "_editor_1".
    void login(const PlatformArgs& args, LoginCallback callback) override;
    void getUserInfo(std::function<void(const PlatformUserInfo&)> callback) override;
    void showTips(const std::string& text, std::function<void(bool)> cb) override;
    LaunchOptions getLaunchOptions() override;
    // No content filter here: every text passes (a check that never answered would leave the
    // forms that wait for it stuck).
    void checkStr(const std::string& text, OkTextCallback cb) override;

    void setClipboardData(const std::string& text, std::function<void(int)> cb) override;
    void checkCanNavigateScene(const std::string& text, CodeTextCallback cb) override;
    // Counts as launched from the sidebar at once; the show handlers run 2 s of real time later.
    void navigateToScene(const std::string& text, CodeTextCallback cb) override;
    bool getIsFromSidebar() override { return _isFromSidebar; }
    void onShow(TextCallback cb) override;
    void requestSubscribe(const RequestSubscribeParam& param, CodeTextCallback cb) override;
    void createShortcut(CodeTextCallback cb) override;
    void isShortcutExist(CodeTextCallback cb) override;
    void reportScene(const std::string& text, CodeTextCallback cb) override;
    // About 80 % succeed (a draw above 0.2); checkFeedSubscribe repeats the last outcome.
    void requestFeedSubscribe(const RequestFeedSubscribeData& data, CodeTextCallback cb) override;
    void checkFeedSubscribe(const CheckFeedSubscribeData& data, CodeTextCallback cb) override;
    // cb(1), then the program ends after this frame, or with isTryRestart restarts in place.
    void killApplication(bool isTryRestart, CodeTextCallback cb) override;
    void clearCache(CodeTextCallback cb) override;

    RequestFeedSubscribeData GetDefaultRequestFeedSubscribeData(int id) const;
    // The launch JSON of the simulated show event.
    static std::string LaunchJson();
    // Runs every registered show handler, as the host would on a return to the game.
    static void InvokeEditorOnShow(const std::string& text);

    static void ResetForTests() { editorOnShow.clear(); }
};

}  // namespace Fennick
