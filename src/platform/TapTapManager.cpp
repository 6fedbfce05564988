/*
 * Maps the game's platform calls onto the publisher, store and ads SDKs of this host. initSdk
 * brings the three up in a chain in which a failed publisher step makes the later steps skip their
 * work. login and bindGameUserId unpack the publisher's listener text, where code 0 means success,
 * and hand the result to the caller's callback. Many of the other calls have no service behind
 * them and answer at once with a fixed result, so that shared game code waiting for a callback can
 * go on.
 */
#include "platform/TapTapManager.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/AppSecrets.h"
#include "core/LifeCallbackEX.h"
#include "core/LogMgr.h"
#include "engine/base/Json.h"
#include "engine/base/JsonReflect.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/StoreSdk.h"
#include "engine/sdk/VideoNetworkSdk.h"
#include "platform/AppCfg.h"
#include "platform/QerraSdkMgr.h"
#include "platform/SdkMgr.h"
#include "platform/TopOnSdkMgr.h"

namespace Fennick {

TapTapManager::TapTapManager() {
    // On this machine the device's publisher account is the desktop login identity, so the
    // store host logs in as the same player (and --open-id still picks another).
    engine::PublisherSdk::SetAccount(AppSecrets::Get("DesktopOpenId"));
}

// The callback carries no result: it also runs after a failed publisher start, so a caller cannot
// read success from it. Each step must call done on every path, or the chain would not reach
// completed.
void TapTapManager::initSdk(const PlatformArgs&, Action callback) {
    LogMgr::LogNormal("TapTapManager initSdk");
    // Written by the first step and read by the next two, so the steps have to run in this order.
    // It is shared because they may run after initSdk has returned. With a publisher code of 1,
    // for example, it turns false, both later steps only call done, and the callback still
    // follows.
    auto success = std::make_shared<bool>(true);
    std::shared_ptr<LifeCallbackEX> chain = LifeCallbackEX::Create("TapTapManager initSdk");
    chain->addAction([success](LifeCallbackEX::Done done) {
        Tolvex::QerraSdkMgr::Instance()->Init(AppSecrets::Get("WeChatAppId"), AppCfg::PackageName(),
                                              [success, done](const std::string& text) {
                                                  LogMgr::LogRequest("TapTapManager initSdk :" + text);
                                                  if (Tolvex::QerraSdkMgr::ReadListenerRes(text).code != 0)
                                                      *success = false;
                                                  done();
                                              });
    });
    chain->addAction([success](LifeCallbackEX::Done done) {
        if (*success)
            engine::StoreSdk::Init({AppCfg::AppId(), AppSecrets::Get("StoreClientToken"),
                                    AppSecrets::Get("StoreServerUrl"),
                                    engine::StoreSdk::Region::MainlandChina});
        done();
    });
    chain->addAction([success](LifeCallbackEX::Done done) {
        if (!*success) {
            done();
            return;
        }
        // The ads result is ignored: missing ads do not hold up the start.
        TopOnSdkMgr::Instance()->Init([done](bool) { done(); });
    });
    chain->completed = [callback] {
        if (callback) callback();
    };
    chain->asynRun(true);
}

// This and the five calls below show nothing on this host; each calls back before it returns.
void TapTapManager::share(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void TapTapManager::showBanner(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void TapTapManager::hideBanner(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void TapTapManager::showInsertAd(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void TapTapManager::otherFun(const PlatformArgs&, Action callback) {
    if (callback) callback();
}
void TapTapManager::shark(const PlatformArgs&, Action callback) {
    if (callback) callback();
}

void TapTapManager::showVideoAd(const PlatformArgs&, VideoCallback callback) {
    // The remote switch is read on every call, so a changed configuration applies from the next
    // video on. When it is off, the caller gets the refusal and its text synchronously.
    if (SdkMgr::Instance()->RemoteCfg().isEnabelTopOn) {
        TopOnSdkMgr::Instance()->ShowVideo("", std::move(callback));
        return;
    }
    if (callback) callback(ShowVideoAdRes{1, false, "当前没有广告!"});
}

// Tracking events are dropped on this host.
void TapTapManager::youmengTrack(const std::string&, const std::string&, const std::string&,
                                 const std::string&) {}

// Answers twice, first through the callback and then by the return value, so the callback runs
// before the caller sees true.
bool TapTapManager::hasVerify(const PlatformArgs&, Action callback) {
    if (callback) callback();
    return true;
}

PlatformInfo TapTapManager::getPlatformInfo() {
    return FixedPlatformInfo("taptap");
}

// The callback gets a LoginInfo on success and nullopt on either failure: a nonzero code or a
// result that does not parse. The listener text is read in two layers, first for code and res,
// then res itself as the JSON of the login result.
void TapTapManager::login(const PlatformArgs&, LoginCallback callback) {
    LogMgr::LogNormal("QerraSdkMgr Login");
    Tolvex::QerraSdkMgr::Instance()->Login([callback](const std::string& text) {
        LogMgr::LogRequest("QerraSdkMgr Login listenerRes.code" + text);
        const Tolvex::QerraSdkMgr::ListenerRes res = Tolvex::QerraSdkMgr::ReadListenerRes(text);
        if (res.code != 0) {
            LogMgr::LogError("QerraSdkMgr Login listenerRes.code: " + std::to_string(res.code));
            if (callback) callback(std::nullopt);
            return;
        }
        LogMgr::LogRequest("QerraSdkMgr Login listenerRes" + res.res);
        Tolvex::QerraSdkMgr::LoginResult result;
        if (engine::JsonResult r = engine::FromJson(res.res, result, "LoginResult"); !r) {
            // A success that names no account would log in nobody.
            LogMgr::LogError("QerraSdkMgr Login: the login result does not read: " + r.error);
            if (callback) callback(std::nullopt);
            return;
        }
        LogMgr::LogNormal("QerraSdkMgr Login listenerRes 222222");
        LoginInfo info;
        info.openId = result.uniqueId;
        info.unionid = result.unionid;
        // Only the value 1 counts as adult; 0, 2 or anything else gives false.
        info.isAdult = result.isAdult == 1;
        info.age = result.age;
        if (callback) callback(info);
    });
}

// Unlike login, this passes the publisher's res text on unparsed in both cases, and the bool alone
// tells success from failure.
void TapTapManager::bindGameUserId(const std::string& gameUserId, OkTextCallback cb) {
    Tolvex::QerraSdkMgr::Instance()->BindGameUserId(gameUserId, [cb](const std::string& text) {
        LogMgr::LogRequest("QerraSdkMgr bindGameUserId listenerRes.code" + text);
        const Tolvex::QerraSdkMgr::ListenerRes res = Tolvex::QerraSdkMgr::ReadListenerRes(text);
        if (res.code != 0) {
            if (cb) cb(false, res.res);
            return;
        }
        LogMgr::LogRequest("QerraSdkMgr Login listenerRes" + res.res);
        if (cb) cb(true, res.res);
    });
}

// A fixed record; no SDK is asked for the player's profile.
void TapTapManager::getUserInfo(std::function<void(const PlatformUserInfo&)> callback) {
    PlatformUserInfo info;
    info.nickName = "yk";
    if (callback) callback(info);
}

void TapTapManager::showTips(const std::string& text, std::function<void(bool)> cb) {
    LogTips(text, cb);
}

LaunchOptions TapTapManager::getLaunchOptions() {
    return {};
}

void TapTapManager::CheckSession(CodeTextCallback cb) {
    if (cb) cb(1, std::nullopt);
}

void TapTapManager::setClipboardData(const std::string& text, std::function<void(int)> cb) {
    CopyToClipboard(text, cb);
}

// The yes is the text "True" beside code 1. navigateToScene below reports code 1 too, without
// leaving the game.
void TapTapManager::checkCanNavigateScene(const std::string&, CodeTextCallback cb) {
    if (cb) cb(1, "True");
}

void TapTapManager::navigateToScene(const std::string&, CodeTextCallback cb) {
    if (cb) cb(1, std::nullopt);
}

void TapTapManager::requestSubscribe(const RequestSubscribeParam& param, CodeTextCallback cb) {
    AcceptSubscribe(param, cb);
}

// The text is not examined: cb gets true for every input.
void TapTapManager::checkStr(const std::string&, OkTextCallback cb) {
    if (cb) cb(true, {});
}

void TapTapManager::killApplication(bool isTryRestart, CodeTextCallback cb) {
    EndProgram(isTryRestart, cb);
}

void TapTapManager::clearCache(CodeTextCallback cb) {
    ClearCacheDone(cb);
}

// Only reads the SDKs' own counters and flags, so it can be called before initSdk; the ordered
// JSON keeps the keys in the sequence written here.
std::string TapTapManager::DumpState() {
    nlohmann::ordered_json state;
    state["publisherCalls"] = engine::PublisherSdk::Calls();
    state["storeInit"] = engine::StoreSdk::Initialized();
    state["adsInit"] = engine::VideoNetworkSdk::Initialized();
    state["videoLoads"] = engine::VideoNetworkSdk::Loads();
    return engine::DumpJson(state);
}

}  // namespace Fennick
