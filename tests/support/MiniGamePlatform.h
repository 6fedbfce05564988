// A mini-game host's platform over the host stand-in (engine::MiniGameHost): what a web build
// would set from outside, installed as the current platform with a host tag ("dy", "wexin",
// "ks", "bilibili") so that the host-only features run. Header-only, for the game test programs.
#pragma once

#include <memory>
#include <string>

#include "engine/sdk/MiniGameHost.h"
#include "platform/BasePlatform.h"
#include "platform/PlatformManager.h"
#include "platform/SdkButton.h"

namespace testsupport {

// Passes the game's platform calls on to the runtime's current mini-game host, converting
// arguments and answers between the host's types and the game's. Install comes first, so that the
// game finds this object and its tag through PlatformManager. Some calls run their callback before
// they return, such as initSdk, share and shark; others hand it to the host, which then decides
// when it runs. The ad calls and otherFun do nothing and drop their callback, so a caller waiting
// on one is not answered.
class MiniGamePlatform : public Fennick::BasePlatform {
public:
    using Args = Fennick::PlatformArgs;
    using Action = Fennick::Action;
    using CodeText = Fennick::CodeTextCallback;

    // Makes a new platform over the runtime's host the current one, under the tag.
    static std::shared_ptr<MiniGamePlatform> Install(const std::string& tag) {
        auto platform = std::make_shared<MiniGamePlatform>();
        Fennick::PlatformManager::Instance()->currentPlatform = platform;
        // The tag lives in PlatformManager, not in this object, and getPlatformInfo reads it back
        // from there. Changing it later changes the reported name without a new Install.
        Fennick::PlatformManager::currentPlatformId = tag;
        return platform;
    }

    // Asked afresh on each call and not stored, so the platform keeps no reference to a host that
    // could go stale.
    engine::MiniGameHost& host() const { return engine::MiniGameHost::Current(); }

    void initSdk(const Args&, Action callback) override {
        if (callback) callback();
    }
    void share(const Args& args, Action callback) override {
        // The callback follows at once and carries no result, so it says only that the request was
        // passed on.
        host().Share(Fennick::PlatformArgsText(args));
        if (callback) callback();
    }
    void showBanner(const Args&, Action) override {}
    void hideBanner(const Args&, Action) override {}
    void showInsertAd(const Args&, Action) override {}
    // Neither a finished nor a failed video is reported, so game code that gives a reward in this
    // callback does not get that far here.
    void showVideoAd(const Args&, VideoCallback) override {}
    void otherFun(const Args&, Action) override {}
    void shark(const Args& args, Action callback) override {
        // get_if gives null when the arguments hold something other than an int. An int 2 vibrates
        // with 2, while text or no argument falls back to 0.
        const int* type = std::get_if<int>(&args);
        host().Vibrate(type ? *type : 0);
        if (callback) callback();
    }
    void youmengTrack(const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
    bool hasVerify(const Args&, Action) override { return false; }
    Fennick::PlatformInfo getPlatformInfo() override {
        Fennick::PlatformInfo info;
        info.appid = host().appId;
        info.name = Fennick::PlatformManager::currentPlatformId;
        // A fixed portrait size, independent of the size the test renders at.
        info.size = {375, 812};
        info.sysName = host().systemName;
        return info;
    }
    void login(const Args&, LoginCallback callback) override {
        // The callback is captured by copy, so it stays valid if the host answers after login has
        // returned. Each answer becomes an adult of 30 with the host's id, even an empty one; a
        // failed or underage login cannot be produced through this path.
        host().Login([callback](const std::string& openId) {
            Fennick::LoginInfo info;
            info.openId = openId;
            info.isAdult = true;
            info.age = 30;
            if (callback) callback(info);
        });
    }
    void getUserInfo(std::function<void(const Fennick::PlatformUserInfo&)> callback) override {
        // Answers at once with default values, without asking the host.
        if (callback) callback({});
    }
    void showTips(const std::string& text, std::function<void(bool)> cb) override { LogTips(text, cb); }
    Fennick::LaunchOptions getLaunchOptions() override {
        const engine::MiniGameHost::Launch launch = host().GetLaunchOptions();
        Fennick::LaunchOptions options;
        options.scene = launch.scene;
        for (const auto& [key, value] : launch.query) options.query[key] = value;
        return options;
    }

    void onTouchEnd(std::function<void(const Fennick::TouchInfo&)> cb) override {
        // The host's signal carries no position, so the listener gets a default TouchInfo: it
        // learns that a touch ended, not where.
        host().OnTouchEnd([cb] {
            if (cb) cb({});
        });
    }
    void requestSubscribe(const Fennick::RequestSubscribeParam& param, CodeText cb) override {
        host().RequestSubscribe(param.type, param.strList, cb);
    }
    void recordVideo(const Args&, CodeText cb) override { host().StartRecorder(std::move(cb)); }
    void stopRecorderManager(CodeText cb) override { host().StopRecorder(cb); }
    void pauseRecord() override { host().PauseRecorder(); }
    void resumeRecord() override { host().ResumeRecorder(); }
    void shareVideo(const Args& args, CodeText cb) override {
        host().ShareVideo(Fennick::PlatformArgsText(args), cb);
    }
    bool canShare() override { return true; }
    void shareImg(const Args& args, Action callback) override {
        // Reaches the host through the same call as share, so the host cannot tell an image share
        // from a plain one.
        host().Share(Fennick::PlatformArgsText(args));
        if (callback) callback();
    }
    void navigateToScene(const std::string& text, CodeText cb) override { host().NavigateToScene(text, cb); }
    void onShow(TextCallback cb) override { host().OnShow(std::move(cb)); }
    void onHide(TextCallback cb) override { host().OnHide(std::move(cb)); }
    void joinGroup(const std::string& groupId, CodeText cb) override { host().JoinGroup(groupId, cb); }
    std::shared_ptr<Fennick::SdkButton> createGameClubButton() override {
        auto button = std::make_shared<Fennick::SdkButton>();
        // One number shared by all the handlers below, -1 until the create handler stores the
        // host's id. If the host returns 3, show, hide and tap then all act on button 3; run
        // before creation, they would pass -1. The handlers capture this number and not the
        // platform, so the button may outlive the platform.
        auto id = std::make_shared<int>(-1);
        button->createButtonFunc.push_back([id](const engine::Rect& r, const std::string& data) {
            *id = engine::MiniGameHost::Current().CreateButton({r.x, r.y, r.width, r.height}, data);
        });
        button->showButtonFunc.push_back([id] { engine::MiniGameHost::Current().ShowButton(*id); });
        button->hideButtonFunc.push_back([id] { engine::MiniGameHost::Current().HideButton(*id); });
        // The stored id is not reset, so a later show would still name the destroyed button until
        // another create replaces it.
        button->destroyButtonFunc.push_back([id] { engine::MiniGameHost::Current().DestroyButton(*id); });
        button->onTapFunc.push_back([id](Fennick::SdkButton::TextCallback cb) {
            engine::MiniGameHost::Current().OnTapButton(*id, std::move(cb));
        });
        button->OffTapFunc.push_back([id] { engine::MiniGameHost::Current().OffTapButton(*id); });
        // Shares the same number rather than a copy of its value, so its holder sees the id once
        // the button is created.
        button->button = id;
        return button;
    }
    void getGameClubData(const std::map<int, std::string>& dict,
                         std::function<void(const Fennick::GameClubData&)> cb) override {
        std::vector<int> types;
        // Only the keys go to the host, in ascending order as the map keeps them; {3: "a", 1: "b"}
        // is sent as 1, 3 and the texts are dropped.
        for (const auto& [type, value] : dict) types.push_back(type);
        host().GetGameClubData(types,
                               [cb](const std::string& data, const std::string& iv, const std::string& sig) {
                                   Fennick::GameClubData record;
                                   record.encryptedData = data;
                                   record.iv = iv;
                                   record.signature = sig;
                                   if (cb) cb(record);
                               });
    }
    bool getIsFromSidebar() override { return host().GetIsFromSidebar(); }
    void createShortcut(CodeText cb) override { host().CreateShortcut(cb); }
    void isShortcutExist(CodeText cb) override { host().IsShortcutExist(cb); }
    void reportScene(const std::string& text, CodeText cb) override { host().ReportScene(text, cb); }
    void requestFeedSubscribe(const Fennick::RequestFeedSubscribeData& data, CodeText cb) override {
        host().RequestFeedSubscribe(data.Type, data.Scene, data.ContentIDs, cb);
    }
    void checkFeedSubscribe(const Fennick::CheckFeedSubscribeData& data, CodeText cb) override {
        host().CheckFeedSubscribe(data.Type, data.Scene, cb);
    }
};

}  // namespace testsupport
