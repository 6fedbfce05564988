/*
 * Stands between the game and the host platform: it starts the platform, loads the remote
 * configuration, runs login and rewarded videos, and hands most other requests on to
 * PlatformManager. init has to come first, since platform info and the recording switch depend on
 * the chosen platform. The configuration is fetched, parsed, then copied into the static settings
 * of other subsystems; code here reads it through RemoteCfg, which answers defaults until one has
 * arrived. Host callbacks fetch the object again through Instance() rather than capturing this.
 */
#include "platform/SdkMgr.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/TimeUtils.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Screen.h"
#include "minigames/hub/MiniGameManager.h"
#include "net/Http.h"
#include "net/HttpMgr.h"
#include "net/HttpOperate.h"
#include "net/NetTime.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "platform/CustomLocalKey.h"
#include "platform/DirectOutcomeManager.h"
#include "platform/FeedSubscribeCtrl.h"
#include "platform/InviteFriendCtrl.h"
#include "platform/PlatformManager.h"
#include "platform/RecordCtrl.h"
#include "platform/SdkButton.h"
#include "platform/ShareCtrl.h"
#include "platform/ShortcutCtrl.h"
#include "platform/SidebarCtrl.h"
#include "platform/SubscribeCom.h"
#include "shop/AdFreeManager.h"
#include "shop/FirstChargeManager.h"
#include "shop/MicroPaymentManager.h"
#include "shop/Purchaser.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace Fennick {
namespace {

PlatformManager* Platforms() {
    return PlatformManager::Instance();
}

}  // namespace

// Lets callers read settings without asking whether a configuration has arrived. The defaults are
// static, so the returned reference stays valid. Don't hold a reference across SetPublicConfig,
// which assigns a new record over the old one.
const RemotePublishCfg& SdkMgr::RemoteCfg() const {
    static const RemotePublishCfg defaults;
    return remotePublishCfg ? *remotePublishCfg : defaults;
}

// ---- platform start and configuration ----

void SdkMgr::init(Action cb) {
    // A call made while a start is under way, or after it is done, returns without running its cb.
    if (isInitializing || isInited_) return;
    isInitializing = true;
    Platforms()->initPlatform([cb] {
        SdkMgr* self = Instance();
        self->isInitializing = false;
        self->isInited_ = true;
        // Decided here and not earlier, because both the platform id and the system name come from
        // the platform that initPlatform has just set up.
        RecordCtrl::Instance()->enabled = PlatformManager::currentPlatformId == "dy" && !self->isIos();
        Platforms()->onTouchEnd([](const TouchInfo& touches) {
            SdkMgr* sdk = Instance();
            // One touch uses up the armed prompt. In test mode the flag stays set, so each touch
            // end asks again.
            if (sdk->canSendSubscribe) {
                SubscribeCom::Instance()->Subscribe();
                if (!sdk->RemoteCfg().devTest) sdk->canSendSubscribe = false;
            }
            EventManager::Instance()->DispatchEvent(PlatformEventName::PlatformOnTouchEnd, touches);
        });
        Platforms()->onShow([](const std::string& text) {
            // The sidebar and shortcut states are brought up to date before listeners of the event
            // run.
            SidebarCtrl::Instance()->checkStateByOnShow();
            ShortcutCtrl::Instance()->UpdateIsShortcutExist();
            EventManager::Instance()->DispatchEvent(PlatformEventName::PlatformOnShow, text);
        });
        Platforms()->onHide([](const std::string& text) {
            EventManager::Instance()->DispatchEvent(PlatformEventName::PlatformOnHide, text);
        });
        if (cb) cb();
    });
}

engine::Routine SdkMgr::getPublicConfig() {
    const PlatformEnvVersionType env = Instance()->getPlatformInfo().envVersionType;
    const std::string envName = EnumExtension::GetName(env);
    const std::string url = AppCfg::ConfigUrl() + "/Configs/PublishConfig_" + envName + ".json";
    LogMgr::LogWaring("getPublicConfig publishconfigJson:", url, envName);
    // Shared with the reply callback so the text survives the suspension. If no text is delivered
    // it stays empty, which SetPublicConfig treats as a failed fetch.
    auto text = std::make_shared<std::optional<std::string>>();
    // Built before the yield: inside a co_yield expression, GCC 12 loses what the lambda
    // temporary's callback wrote by the time this routine resumes.
    engine::Routine fetch = HttpMgr::Instance()->GetJsonNotCacheEnumerator(
        url, [text](const std::optional<std::string>& reply) { *text = reply; });
    co_yield std::move(fetch);
    Instance()->SetPublicConfig(*text);
    co_yield nullptr;
}

// Parses into a local record first, so a missing or unreadable reply leaves the earlier
// configuration, or the defaults, in force.
void SdkMgr::SetPublicConfig(const std::optional<std::string>& text) {
    if (!text) {
        LogMgr::LogError("getPublicConfig: no publish configuration arrived");
        return;
    }
    RemotePublishCfg cfg;
    if (engine::JsonResult r = engine::FromJson(*text, cfg, "PublishConfig"); !r) {
        LogMgr::LogError("getPublicConfig: the publish configuration does not read: " + r.error);
        return;
    }
    remotePublishCfg = std::move(cfg);
    ApplyPublicConfig();
}

// Needs remotePublishCfg to be set, as it is dereferenced without a check. Code that reads the
// copied static settings sees the new values only after this has run.
void SdkMgr::ApplyPublicConfig() {
    RemotePublishCfg& cfg = *remotePublishCfg;
    // Refilled if reading the JSON left it empty, so that code running after this step finds a
    // value; mainFootCfg below gets the same treatment.
    if (!cfg.gameCfg) cfg.gameCfg = RemoteGameCfg{};
    AppCfg::CdnURL = cfg.cdnURL;
    AppCfg::CatalogURL = cfg.catalogURL;
    NetTime::USE_NET_TIME = !cfg.devTest;
    AppCfg::isLog = cfg.logLevel == 1;
    AppCfg::isHttpLog = cfg.debugLogLevel == 1;
    // This only tightens logging. With logLevel 1 the current level is left as it is, so an
    // earlier drop to errors is not undone here.
    if (!AppCfg::isLog) LogMgr::SetLogLevel(LogLevel::Error);
    if (!cfg.mainFootCfg) cfg.mainFootCfg = MainFootCfg{};
    AnalyticsCfg::Analytics_ID = cfg.analyticsId;
    AnalyticsCfg::Debug = cfg.debugAnalytics;
    AnalyticsCfg::EnableSyncAttribution = cfg.enableSyncAttribution;
    // A key that the dictionary lacks leaves the matching address at its earlier value.
    if (cfg.serverDict) {
        if (auto it = cfg.serverDict->find("InviteFriendUrl"); it != cfg.serverDict->end())
            InviteFriendCtrl::url = it->second;
        if (auto it = cfg.serverDict->find("HttpOperateUrl"); it != cfg.serverDict->end())
            HttpOperate::operateUrl = it->second;
        if (auto it = cfg.serverDict->find("StoreUrl"); it != cfg.serverDict->end())
            Purchaser::StoreUrl = it->second;
        Http::SetRemoteServerDict(
            std::map<std::string, std::string>(cfg.serverDict->begin(), cfg.serverDict->end()));
    }
    // Placed after the dictionary step so that a non-empty override has the last word on the
    // release server.
    if (!Http::ReleaseServerOverride.empty()) Http::ReleaseServer = Http::ReleaseServerOverride;
    if (cfg.shareCfg) LogMgr::LogNormal("sharecfg: " + engine::ToJson(*cfg.shareCfg));
    HandleSubscribeList();
    LogMgr::LogNormal("GetPublicConfig End");
}

std::string SdkMgr::getAnnouncementText() const {
    const auto& announcement = RemoteCfg().announcementCfg;
    return announcement ? announcement->announcementText : std::string();
}

// Rewrites the entries in place: each gets its next send time, worked out from its start date and
// repeat period relative to the current time. Does nothing unless the configuration opens
// subscriptions and brings a list.
void SdkMgr::HandleSubscribeList() {
    if (!remotePublishCfg || !remotePublishCfg->openSubscribe || !remotePublishCfg->subscribeList) return;
    std::vector<SubEntity>& list = *remotePublishCfg->subscribeList;
    const engine::DateTime now = NetTime::Now();
    for (size_t i = 0; i < list.size(); ++i) {
        SubEntity& entry = list[i];
        // Drawn per entry, in seconds, so two entries with the same start and period can still end
        // up at different times within about a minute of the schedule.
        const int jitter = engine::Random::Range(-60, 60);
        engine::DateTime start;
        if (!engine::DateTime::TryParse(entry.start_date, start))
            LogMgr::LogWaring("HandleSubscribeList: start_date does not read: " + entry.start_date);
        const engine::DateTime next =
            TimeUtils::FindNearestTime(start, engine::TimeSpan::FromSeconds(entry.cycle_time), now);
        entry.invoke_time = next.AddSeconds(jitter);
        // Only the second entry, index 1, has dates written into its template values.
        if (i != 1) continue;
        auto date2 = entry.data.find("date2");
        auto date3 = entry.data.find("date3");
        // A template without both dates keeps what it has: writing into a missing entry would
        // fail the whole configuration step.
        if (date2 == entry.data.end() || date3 == entry.data.end()) {
            LogMgr::LogWaring("HandleSubscribeList: the second template lacks date2 or date3");
            continue;
        }
        date2->second.value = entry.invoke_time.ToString("yyyy-MM-dd HH:mm:ss");
        // Two days after date2: an invoke time on the 1st at 10:00:30 gives date2 that moment and
        // date3 the 3rd at 10:00:30.
        date3->second.value = entry.invoke_time.AddDays(2).ToString("yyyy-MM-dd HH:mm:ss");
    }
}

// ---- platform info ----

const PlatformInfo& SdkMgr::getPlatformInfo() {
    // The kept record is also where refreshPlatfromSizeRatio stores its ratios, so fetching it
    // anew from the host would lose them.
    if (platfromInfo) return *platfromInfo;
    // Before the platform is chosen nothing is kept, so the first answer comes from the host.
    if (!Platforms()->currentPlatform) {
        static const PlatformInfo none;
        return none;
    }
    platfromInfo = Platforms()->getPlatformInfo();
    return *platfromInfo;
}

LaunchOptions SdkMgr::getLaunchOptions() {
    // Asked from the host on each call, unlike the platform info, so nothing stale is returned
    // from here.
    LaunchOptions options = Platforms()->getLaunchOptions();
    if (AppCfg::isLog) LogMgr::LogRequest("getLaunchOptions: " + engine::ToJson(options));
    return options;
}

bool SdkMgr::isIos() {
    std::string system = getPlatformInfo().sysName;
    // Goes through unsigned char because std::tolower is undefined for negative char values other
    // than EOF.
    std::transform(system.begin(), system.end(), system.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // An empty system name counts as iOS, so whatever is offered off iOS alone, such as recording,
    // stays off when the system is unknown. A name like "iOS 17" matches after lowercasing.
    return system.empty() || system.find("ios") != std::string::npos;
}

// Computes the factors from screen pixels and canvas units to the host's own units. With a host
// size of 390 x 844, a screen of 1170 x 2532 and a canvas of 780 x 1688, posRatio is one third and
// sizeRatio 0.5 on both axes.
void SdkMgr::refreshPlatfromSizeRatio(float canvasWidth, float canvasHeight) {
    // Called for its side effect of filling platfromInfo, which stays empty as long as no platform
    // is chosen.
    getPlatformInfo();
    if (!platfromInfo) return;
    const float w = static_cast<float>(platfromInfo->size[0]);
    const float h = static_cast<float>(platfromInfo->size[1]);
    const float screenW = static_cast<float>(engine::Screen::width());
    const float screenH = static_cast<float>(engine::Screen::height());
    // All four are divisors below; a size that is not ready yet must not turn the ratios into
    // infinities.
    if (screenW <= 0 || screenH <= 0 || canvasWidth <= 0 || canvasHeight <= 0) {
        LogMgr::LogWaring("refreshPlatfromSizeRatio: no screen or canvas size; the ratios stay");
        return;
    }
    platfromInfo->posRatio = {w / screenW, h / screenH};
    platfromInfo->sizeRatio = {w / canvasWidth, h / canvasHeight};
    LogMgr::LogNormal("refreshPlatfromSizeRatio posRatio:", platfromInfo->posRatio[0],
                      platfromInfo->posRatio[1], "sizeRatio:", platfromInfo->sizeRatio[0],
                      platfromInfo->sizeRatio[1]);
}

void SdkMgr::onEnterMain() {
    LogMgr::LogTrack("GameManager_LoadMainScne onEnterMain");
    ShortcutCtrl::Instance()->OnEnterMain();
    MiniGameManager::Instance()->OnEnterMain(nullptr);
    Shop::MicroPaymentManager::Instance()->OnEnterMain(nullptr);
    FeedSubscribeCtrl::Instance()->OnEnterMain();
    DirectOutcomeManager::Instance()->OnEnterMain();
    FirstChargeManager::Instance()->OnEnterMain();
    // The new ad-free mode sells ad-free uses on the one host that has them, to a player without
    // the no-ad card; elsewhere it is off without asking.
    if (PlatformManager::currentPlatformId != "ks") {
        AdFreeManager::Instance()->SetIsNewModeEnabled(false);
    } else {
        // The mode is set when the query answers, not before: a held card turns it off, a missing
        // one turns it on.
        Purchaser::QueryCardState(
            ShopCard::免广告卡, [](bool held) { AdFreeManager::Instance()->SetIsNewModeEnabled(!held); },
            true);
    }
    UIMgr* ui = UIMgr::Instance();
    refreshPlatfromSizeRatio(ui->canvasWidth, ui->canvasHeight);
    // The availability check is chained to the sidebar's own entry step and runs whatever that
    // step reports.
    SidebarCtrl::Instance()->OnEnterMain([](bool) { SidebarCtrl::Instance()->checkCanEnabled(nullptr); });
    InviteFriendCtrl::Instance()->OnEnterMain();
    ShareCtrl::Instance()->CheckShareQuery();
}

// ---- login ----

void SdkMgr::login(LoginCallback cb, bool isRefresh) {
    // Session code 1 allows the cached ids to stand in for a platform login, unless a refresh is
    // asked. Code 2 ends the attempt here, and other codes go on to the platform login.
    Platforms()->CheckSession([cb, isRefresh](int code, const std::optional<std::string>& text) {
        LogMgr::LogNormal("CheckSession: ", code, text.value_or(""));
        if (code == 2) return;
        SdkMgr* self = Instance();
        if (code == 1 && !isRefresh) {
            const std::string openId = PlayerPrefsExtend::GetString(CustomLocalKey::LocalKey_UserOpenid);
            const std::string unionId = PlayerPrefsExtend::GetString(CustomLocalKey::LocalKey_UserUnionid);
            // The open id is required; the union id counts only when the configuration asks for
            // it. If a required id is missing, the full login below runs and stores both.
            if (!openId.empty() && (!self->RemoteCfg().isGetUnionId || !unionId.empty())) {
                LoginInfo cached;
                cached.openId = openId;
                cached.unionid = unionId;
                self->onLoginOver(std::move(cached));
                // Hands over the stored record, not the raw one, so the caller sees the open id
                // with its suffix, just as after a full login.
                if (cb) cb(self->loginInfo);
                return;
            }
        }
        Platforms()->login([cb](const std::optional<LoginInfo>& info) {
            if (!info) {
                // No login-over step runs on nothing: the caller decides what a failed login shows.
                LogMgr::LogError("SdkMgr login: the platform login gave no record");
                if (cb) cb(std::nullopt);
                return;
            }
            SdkMgr* sdk = Instance();
            sdk->onLoginOver(*info);
            // The id without suffix is stored, because onLoginOver adds the suffix again on a
            // cached login. With id "abc" and suffix "_x", storing "abc_x" would give "abc_x_x"
            // the next time.
            PlayerPrefsExtend::SetString(CustomLocalKey::LocalKey_UserOpenid, sdk->loginInfo->originalOpenId);
            PlayerPrefsExtend::SetString(CustomLocalKey::LocalKey_UserUnionid, sdk->loginInfo->unionid);
            if (cb) cb(sdk->loginInfo);
        });
    });
}

void SdkMgr::onLoginOver(LoginInfo info) {
    if (AppCfg::isLog) LogMgr::LogRequest("onLoginOver: " + engine::ToJson(info));
    // Copied before the suffix is added. Analytics and the local cache use this original id, while
    // openId carries the suffix.
    info.originalOpenId = info.openId;
    info.openId += AppCfg::OpenidSuffix();
    loginInfo = std::move(info);
    AnalyticsCtrl::Instance()->InitAnalytics(loginInfo->originalOpenId);
    Platforms()->onShareAppMessage();
}

void SdkMgr::bindGameUserId(const std::string& userid, BasePlatform::OkTextCallback cb) {
    Platforms()->bindGameUserId(userid, std::move(cb));
}

// ---- ads ----

void SdkMgr::playVideo(const std::string& adId, VideoCallback callback, VideoStepCallback exCB) {
    // One video at a time: a second request gets the toast, its callbacks are not run, and the
    // running video is not disturbed.
    if (isWatchingAd) {
        showGameTips("当前处于播放状态!");
        return;
    }
    if (RemoteCfg().isNoAds) {
        if (callback) callback(true);
        // The empty value tells the step callback that no video was played and no host report
        // exists.
        if (exCB) exCB(std::nullopt);
        return;
    }
    // From here on touches are blocked and further videos refused until a report with step 3 or a
    // failure arrives, so both of those branches must release the two locks.
    isWatchingAd = true;
    UIMgr::Instance()->SetBlockTouch(true);
    const std::string id = adId.empty() ? RemoteCfg().defaultADVideoId : adId;
    // May run several times for one video. Step 2 is tracked as a shown ad, step 3 earns the
    // reward, and a report without success ends the attempt; other successful steps reach exCB
    // alone.
    Platforms()->showVideoAd(id, [callback, exCB](const ShowVideoAdRes& res) {
        if (AppCfg::isLog) LogMgr::LogRequest("playVideo res: " + engine::ToJson(res));
        if (res.isSuc && res.adStep == 2) AnalyticsCtrl::Instance()->TrackADShowEvent("reward", res.data);
        if (res.isSuc && res.adStep == 3) {
            // Released before the callback, so that it may start another video; with the flag
            // still set, that request would be refused.
            isWatchingAd = false;
            UIMgr::Instance()->SetBlockTouch(false);
            if (callback) callback(true);
        } else if (!res.isSuc) {
            isWatchingAd = false;
            UIMgr::Instance()->SetBlockTouch(false);
            if (callback) callback(false);
            if (!res.data.empty()) Instance()->showGameTips(res.data);
        }
        // Receives each report, after the result callback if that report ended the video.
        if (exCB) exCB(res);
    });
}

// A key that is present wins even when its value is empty; an unknown key falls back to the first
// non-empty id in file order. With a: "" and b: "v1", asking for c gives "v1" and asking for a
// gives "". Without a dictionary the result is nullopt.
std::optional<std::string> SdkMgr::getVideoIdByKey(const std::string& key) const {
    std::optional<std::string> id;
    if (const auto& dict = RemoteCfg().videoIdDict) {
        if (auto it = dict->find(key); it != dict->end()) {
            id = it->second;
        } else {
            for (const auto& [name, value] : *dict)
                if (!value.empty()) {
                    id = value;
                    break;
                }
        }
    }
    LogMgr::LogNormal("getVideoIdByKey result: " + id.value_or(""));
    return id;
}

void SdkMgr::showInsert(AdType adType) {
    if (RemoteCfg().isNoAds) return;
    Platforms()->showInsertAd(static_cast<int>(adType), nullptr);
}

void SdkMgr::showBanner(AdType adType) {
    if (RemoteCfg().isNoAds) return;
    Platforms()->showBanner(static_cast<int>(adType), nullptr);
}

void SdkMgr::hideBanner() {
    // The same switch keeps showBanner from asking for a banner, so the host is left alone here
    // too.
    if (RemoteCfg().isNoAds) return;
    Platforms()->hideBanner({}, nullptr);
}

// ---- forwarding ----

void SdkMgr::showTips(const std::string& text, std::function<void(bool)> cb) {
    Platforms()->showTips(text, std::move(cb));
}
bool SdkMgr::hasVerify() {
    return Platforms()->hasVerify({}, nullptr);
}
void SdkMgr::recordScreen(CodeTextCallback cb) {
    // The callback given here is the channel for the recording's later state reports as well,
    // which is why RecordCtrl can pass nullptr when it stops.
    Platforms()->recordVideo({}, std::move(cb));
}
void SdkMgr::pauseRecord() {
    Platforms()->pauseRecord();
}
void SdkMgr::restartRecord() {
    // Continues the current recording through the same host call as resumeRecord; it does not
    // begin a new clip.
    Platforms()->resumeRecord();
}
void SdkMgr::resumeRecord() {
    Platforms()->resumeRecord();
}
void SdkMgr::stopRecord(CodeTextCallback cb) {
    Platforms()->stopRecorderManager(std::move(cb));
}
void SdkMgr::shareImg(const PlatformArgs& arg, Action cb) {
    Platforms()->shareImg(arg, std::move(cb));
}
void SdkMgr::shareVideo(const std::string& arg, CodeTextCallback cb) {
    Platforms()->shareVideo(arg, std::move(cb));
}
bool SdkMgr::getShare() {
    return Platforms()->canShare();
}
void SdkMgr::shark(int type) {
    Platforms()->shark(type, nullptr);
}
void SdkMgr::getGameClubData(const std::map<int, std::string>& dict,
                             std::function<void(const GameClubData&)> cb) {
    Platforms()->getGameClubData(dict, std::move(cb));
}
std::shared_ptr<SdkButton> SdkMgr::createGameClubButton() {
    return Platforms()->createGameClubButton();
}
void SdkMgr::setClipboardData(const std::string& text, std::function<void(int)> cb) {
    Platforms()->setClipboardData(text, std::move(cb));
}
void SdkMgr::getClipboardData(CodeTextCallback cb) {
    Platforms()->getClipboardData(std::move(cb));
}
void SdkMgr::getUserInfo(std::function<void(const PlatformUserInfo&)> cb) {
    Platforms()->getUserInfo(std::move(cb));
}
void SdkMgr::requestSubscribe(const RequestSubscribeParam& param, CodeTextCallback cb) {
    Platforms()->requestSubscribe(param, std::move(cb));
}
void SdkMgr::checkGroupInfo(const std::string& text, CodeTextCallback cb) {
    Platforms()->checkGroupInfo(text, std::move(cb));
}
void SdkMgr::joinGroup(const std::string& groupId, CodeTextCallback cb) {
    Platforms()->joinGroup(groupId, std::move(cb));
}
void SdkMgr::checkStr(const std::string& text, BasePlatform::OkTextCallback cb) {
    Platforms()->checkStr(text, std::move(cb));
}
void SdkMgr::keyboard(const KeyboardData& keyboardData) {
    Platforms()->keyboard(keyboardData);
}
void SdkMgr::checkCanNavigateScene(const std::string& param, CodeTextCallback cb) {
    Platforms()->checkCanNavigateScene(param, std::move(cb));
}
void SdkMgr::navigateToScene(const std::string& param, CodeTextCallback cb) {
    Platforms()->navigateToScene(param, std::move(cb));
}
void SdkMgr::onShow(BasePlatform::TextCallback cb) {
    Platforms()->onShow(std::move(cb));
}
void SdkMgr::onHide(BasePlatform::TextCallback cb) {
    Platforms()->onHide(std::move(cb));
}
void SdkMgr::openCustomerServicePage(std::function<void(bool)> cb) {
    Platforms()->openCustomerServicePage(std::move(cb));
}
bool SdkMgr::getIsFromSidebar() {
    return Platforms()->getIsFromSidebar();
}
void SdkMgr::createShortcut(CodeTextCallback cb) {
    Platforms()->createShortcut(std::move(cb));
}
void SdkMgr::isShortcutExist(CodeTextCallback cb) {
    Platforms()->isShortcutExist(std::move(cb));
}
void SdkMgr::reportScene(const std::string& text, CodeTextCallback cb) {
    Platforms()->reportScene(text, std::move(cb));
}
void SdkMgr::requestFeedSubscribe(const RequestFeedSubscribeData& data, CodeTextCallback cb) {
    Platforms()->requestFeedSubscribe(data, std::move(cb));
}
void SdkMgr::checkFeedSubscribe(const CheckFeedSubscribeData& data, CodeTextCallback cb) {
    Platforms()->checkFeedSubscribe(data, std::move(cb));
}
void SdkMgr::killApplication(bool isTryRestart) {
    Platforms()->killApplication(isTryRestart, nullptr);
}
void SdkMgr::onShareAppMessage() {
    Platforms()->onShareAppMessage();
}

void SdkMgr::showGameTips(const std::string& text) {
    TipManager::ShowNotification(text, 2.5f);
}

void SdkMgr::clearCache(CodeTextCallback cb) {
    // The stored build version is reset and saved before the host is asked, so it has changed even
    // if clearing the cache then fails.
    engine::PlayerPrefs::SetString(CustomLocalKey::LocalKey_BuildVersion, "1.0.0");
    engine::PlayerPrefs::Save();
    Platforms()->clearCache([cb](int code, const std::optional<std::string>& text) {
        if (cb) cb(code, text);
    });
}

void SdkMgr::ResetForTests() {
    Fennick::Singleton<SdkMgr>::ResetForTests();
    // This flag is static and not part of the instance, so it needs its own reset; a test that
    // ended during a video would otherwise make the next playVideo refuse.
    isWatchingAd = false;
    PlatformManager::ResetForTests();
}

}  // namespace Fennick
