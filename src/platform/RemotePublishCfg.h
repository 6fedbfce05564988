// The remote publish configuration: the JSON file on the CDN that carries the feature switches,
// server addresses, ad ids, log levels and game settings that many subsystems read. Keys the file
// lacks keep the defaults here; keys the record does not know are ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"

namespace Fennick {

struct ValueStr {
    std::string value;
    ENGINE_FIELDS(value)
};

// One subscription message template.
struct SubEntity {
    std::string appid;  ///< host app id of the message
    std::string touser;
    std::string template_id;
    std::string date;
    engine::OrderedMap<std::string, ValueStr> data;  ///< template values by key
    std::string start_date;                          ///< first send time, a date-time text
    int cycle_time = 0;                              ///< repeat period, seconds
    engine::DateTime invoke_time;                    ///< the next send time (HandleSubscribeList)
    ENGINE_FIELDS(appid, touser, template_id, date, data, start_date, cycle_time, invoke_time)
};

// The share card; a record built in code carries the default title and image (settings).
struct ShareConfig {
    ShareConfig();
    std::string title;
    std::string imageUrl;
    std::string imageUrlId;
    ENGINE_FIELDS(title, imageUrl, imageUrlId)
};

// The main-food gift.
struct MainFootCfg {
    int showMainFoodTime = 30;                        ///< cooldown of the button, seconds
    int mainFoodAwardTimeS = 600;                     ///< seconds of income one award is worth
    std::vector<int> mainFoodAdditionalArr{10, 100};  ///< bonus percent per count, and its cap
    int maxShowMainFoodCount = 0;                     ///< daily collect limit
    ENGINE_FIELDS(showMainFoodTime, mainFoodAwardTimeS, mainFoodAdditionalArr, maxShowMainFoodCount)
};

struct AnnouncementCfg {
    std::string announcementText;
    std::string announcementImage;
    ENGINE_FIELDS(announcementText, announcementImage)
};

struct RemoteGameCfg {
    engine::OrderedMap<std::string, int> cardAdRandomDict;  ///< percentage thresholds -> skip chances
    // Feature codes: 1 pooled effects adapted, 2 particles thinned, 3 feed outcomes in test mode,
    // 4 first-charge gift, 5 strict feed checks, 7 analytics dry run, 9 minors blocked.
    std::vector<int> devCodeList;
    int saveDataFixedCount = 0;  ///< period of the save flush, whole seconds
    int oneDayMaxAdFreeAdGiftCount = 0;
    int oneDayMaxCardBuyCount = 0;
    int addFeedOffLineTimeS = 0;
    int zizUzevurLevel = 0;
    int zizUzevurId = 0;
    ENGINE_FIELDS(cardAdRandomDict, devCodeList, saveDataFixedCount, oneDayMaxAdFreeAdGiftCount,
                  oneDayMaxCardBuyCount, addFeedOffLineTimeS, zizUzevurLevel, zizUzevurId)
    bool HasDevCode(int code) const;
};

struct RemotePayCfg {
    bool iosShow = false;       ///< selling is shown on iOS
    bool useRemoteCfg = false;  ///< the product table comes from the CDN
    ENGINE_FIELDS(iosShow, useRemoteCfg)
};

struct RemotePublishCfg {
    std::string version;  ///< content version
    std::string serverURL;
    std::string cdnURL;      ///< base of the bundle list
    std::string catalogURL;  ///< base of the asset catalogue
    std::string sidebarAwardNumStr = "10000";
    std::string shortcutAwardNumStr = "10000";
    std::string loadingTipsStr;
    std::string joinGroupId;
    std::string analyticsId;  ///< the analytics access token
    std::string defaultADVideoId;
    bool publish = false;
    bool devTest = false;  ///< test mode: no server time required, cheats, subscription prompt armed
    bool debugAnalytics = false;
    bool isNotRestartGame = false;  ///< a restart reruns the start in place
    bool openSubscribe = false;
    bool isADMultiton = false;
    bool isNoAds = false;  ///< every rewarded video counts as watched at once
    bool isEnableEmail = false;
    bool isEnableFrameAni = false;
    bool isEnableShopping = false;
    bool isReportZT = false;
    bool isEnabelTopOn = false;  ///< the store host shows videos through the ads SDK
    bool isGetUnionId = false;   ///< a cached login also needs a cached union id
    bool enableSyncAttribution = false;
    int maxParallelRequest = 10;
    int logLevel = 0;       ///< 1: full logging; else errors only
    int debugLogLevel = 0;  ///< 1: HTTP request logs
    int canSubCleanUseTimeS = -1;
    int autoPushSaveDataTimeS = 60;                           ///< seconds between automatic cloud pushes
    int autoReqeustMaintenanceS = 60;                         ///< seconds between maintenance polls
    std::optional<std::vector<std::string>> userIdList;       ///< test users
    std::optional<std::vector<std::string>> debugUserIdList;  ///< users with the debug console
    std::optional<engine::OrderedMap<std::string, std::string>>
        videoIdDict;  ///< video ad id by placement, file order
    std::optional<engine::OrderedMap<std::string, std::string>> serverDict;  ///< server addresses by key
    std::optional<std::vector<SubEntity>> subscribeList;
    std::optional<ShareConfig> shareCfg;
    std::optional<MainFootCfg> mainFootCfg = MainFootCfg{};
    std::optional<AnnouncementCfg> announcementCfg;
    std::optional<RemoteGameCfg> gameCfg = RemoteGameCfg{};
    RemotePayCfg payCfg;
    ENGINE_FIELDS(version, serverURL, cdnURL, catalogURL, sidebarAwardNumStr, shortcutAwardNumStr,
                  loadingTipsStr, joinGroupId, analyticsId, defaultADVideoId, publish, devTest,
                  debugAnalytics, isNotRestartGame, openSubscribe, isADMultiton, isNoAds, isEnableEmail,
                  isEnableFrameAni, isEnableShopping, isReportZT, isEnabelTopOn, isGetUnionId,
                  enableSyncAttribution, maxParallelRequest, logLevel, debugLogLevel, canSubCleanUseTimeS,
                  autoPushSaveDataTimeS, autoReqeustMaintenanceS, userIdList, debugUserIdList, videoIdDict,
                  serverDict, subscribeList, shareCfg, mainFootCfg, announcementCfg, gameCfg, payCfg)
};

}  // namespace Fennick
