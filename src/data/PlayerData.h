// The central player record ("PlayerData.json"): account identity, the idle economy's totals,
// industries, research, revolutions and epoch, local mirrors of the server-kept currencies, ad
// and boost timers, settings, profile choices and daily counters; and its operations on its own
// fields. Every field is stored, obsolete ones included, since stored records carry them.
//
// Stamps ("…Time" texts) hold the decimal text of the binary date-time of the unbiased clock;
// "0" is never, so a cooldown measured from it has run out. Per-industry lists are indexed by
// industry id − 1 (ids 1..10).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardType.h"
#include "core/BigNumber.h"
#include "core/SaveJsonData.h"
#include "data/ActivityType.h"
#include "data/Language.h"
#include "data/ShowGiantCard.h"
#include "data/UpgradeMode.h"
#include "engine/base/DateTime.h"
#include "platform/ShareQueryItem.h"

// A single research paid for and sent to the server to be counted, kept until the answer settles
// it (researched, or the price refunded); a kill in between leaves it for the next start, which
// resends the same change under the same request id.
struct PendingResearch {
    int id = 0;               ///< the research entry
    std::string price = "0";  ///< the power paid, as a BigNumber text
    std::string requestId;

    ENGINE_FIELDS(id, price, requestId)
};

class PlayerData : public SaveJsonData {
public:
    // The ten industries in id order; the keys of objectUnlockState.
    static constexpr const char* IndustryNames[10] = {
        "Population", "Agriculture", "Industry",      "Traffic", "Energy",
        "Politics",   "Medical",     "Entertainment", "Culture", "Research"};

    // Identity, account and start-up.
    std::string playerId;  ///< the game server's user id
    std::string ttUserId;  ///< the platform account's user id; non-empty once bound
    std::string loginType;
    std::string userName;
    std::string deviceId;
    std::vector<std::string> cacheDeviceId;
    std::string GMT;                         ///< the device's zone label of the first start
    std::string regTime;                     ///< "yyyy-MM-dd" on the server clock
    std::string pullSaveDataUpdated = "-1";  ///< the server's Unix ms of the last cloud save; "-1": none
    bool isFirstLoaded = true;
    bool isFirstStart = false;
    bool isLower1410 = false;
    int EnterMainCount = 0;
    std::string AB_Config;

    // Idle economy. Big-number texts are BigNumber's text form.
    std::string _power = "0";
    std::string _totalPower = "0";
    std::string offlineTime = "0";  ///< stamp of the last income tick
    double inGameTime = 0;          ///< seconds of play
    int64_t powerPerMult = 1;       ///< the multiplier of saves older than "1.1.10"
    std::string powerPerMult_BigNumber = "1";
    std::string RewardCoinAdd = "1";
    double industryRate = 1;
    int industryMedicineAdd = 1;
    std::string offlineDoubleReward;
    std::string offlineDoubleRewardBeginTime = "0";
    std::string lastDoubleBenefitTime = "0";
    int cacheBenefitTime = 0;  ///< seconds
    bool getFreeDoubleBenefit = true;
    std::string lastDoubleBenefitClickTime = "0";
    int cacheDoubleBenefitClickDuration = 0;  ///< seconds

    // Industries.
    std::vector<int> objectLevel;
    std::vector<int> industryUnlock;
    std::map<std::string, bool> objectUnlockState;  ///< by English industry name
    int allLevelUnlock = 0;
    std::vector<int> allLevelUpUnlock;  ///< obsolete (before "1.1.8")
    int levelUpTimes = 0;
    ::UpgradeMode UpgradeMode = ::UpgradeMode::Single;
    std::map<std::string, std::string> industryCostData;
    std::map<std::string, std::string> industryUnlockAddition_new;
    std::map<std::string, double> projectEvolve;  ///< "project_" + id; missing reads as 1

    // Research, revolution and epoch.
    int epoch = 0;
    int maxIntensifyID = 0;
    std::vector<int> lockIntensifyCache;
    std::vector<int> intensifyDic;   ///< obsolete (before "1.1.8")
    int formulaGenerationCount = 0;  ///< blocks of ten research entries generated beyond the table
    std::vector<std::string> CacheIntensifiesConfig;  ///< the generated research entries, one text each
    std::map<std::string, std::map<std::string, std::string>> intensifyAddition_new;
    int unlockTechnology = 0;  ///< revolutions done
    std::string lastTechnologyTime = "0";
    int cacheTechnologyDuration = 0;  ///< seconds
    int revolutionCDCount = 0;
    int techCardEffectCount = 0;
    int techCardEffectUsedCount = 0;
    std::string lastTechCardEffectTime = "0";
    int dailySuperRevCounter = 0;
    std::string RevolutionBonus = "1";
    std::string cacheRevolutionBonus = "2";  ///< obsolete
    std::map<std::string, std::string> revIndustryAddition;
    bool inRevolution = false;
    std::vector<int> RevolutionSucCache;
    bool inForcingRevolution = false;
    bool hasSkipTheThreshold = false;
    std::string cacheThresholdPerSec = "1";
    int skipThresholdCount = 0;
    bool canSkipThreshold = false;

    // Miracles and card effects.
    std::vector<int> equipmentDic;
    std::vector<int> unlockEquipDic;
    std::map<std::string, double> equipmentAddition;
    std::map<std::string, std::string> CacheCardEffectAddition;
    bool unlockGiantAddition = false;

    // Currencies; all but budget and groundDrawTicketUse mirror the server's values.
    int diamond = 0;
    int propTicket = 0;
    int lowPropChoiceTicket = 0;
    int highPropChoiceTicket = 0;
    int skyDrawTicket = 0;
    int groundDrawTicket = 0;
    int alogyRelic = 0;
    int numberOfDiamonds = 0;
    int adTicketCount = 0;
    int budget = 0;  ///< iron blocks, local only
    int groundDrawTicketUse = 0;

    // Ads, ad-free states and boosts.
    int rewardAdCount = 0;
    int adFreeCount = 0;
    bool isAdFree = false;
    int noAD_Type1 = 0;
    int noAD_Type2 = 0;
    int noAD_Type3 = 0;
    int cardAdFreeCount = 0;
    int oneDayCardBuyCount = 0;
    int oneDayFreeAdGiftCount = 0;
    int oneDayOpenSidebarCount = 0;
    std::string freeAdsEndTime = "0";
    std::string lastNoADTime = "0";
    float cacheNoADDuration = 0;  ///< seconds
    std::string lastADTicketTime = "0";
    std::string lastCollectDiamondTime = "0";
    int cacheCollectDiamondDuration = 0;  ///< seconds
    double purchaseCumulative = 0;

    // Settings.
    std::string language = "ZH_CN";  ///< a Language member name
    int musicSwitch = 1;
    int soundSwitch = 1;
    int vsyncSwitch = 0;
    int adCoolingSwitch = 0;
    int BattleTimeScale = 0;
    bool showHpBar = false;

    // Profile.
    std::string portraitPath = "Sprites/Soldier/A1";
    std::string portraitFramePath;                 ///< obsolete (before "1.1.19")
    std::vector<std::string> tindelPortraitFrame;  ///< obsolete
    int CurAvatarFrameId = 0;                      ///< below 1: none
    std::vector<int> UnLockedAvatarFrame;
    std::vector<int> newAvatarFrames;
    std::vector<std::string> OwnedAvatarFrames;
    std::vector<std::string> UnlockAvatarFrames;
    std::vector<std::string> unlockedSuperAvatar;
    int decorateId = 0;  ///< a GameActivity value
    std::vector<int> decorateList;
    std::vector<int> newDecorate;
    int showGiantCount = 0;
    std::map<std::string, CardType> showGiantType;  ///< showcase slot "0", "1", … → kind
    std::map<std::string, std::string> showGiantCardId;
    std::map<std::string, int> showGiantStarLevel;
    bool finishClickHeadiconBtn = false;

    // Daily state, counters and one-shot flags.
    int64_t last_refresh_time = 0;  ///< binary date-time of the last daily reset
    int total_active_days = 0;
    bool turntableShown = false;
    bool likeTindelRank = false;
    bool likeBattleRank = false;
    bool likeDevelopRank = false;
    bool unlockDevRank = true;
    std::map<std::string, int> notificationDict;  ///< by ActivityType name
    int mainFoodAdditionalCount = 0;
    int mainFoodGetCount = 0;
    std::string mainFoodLastGetS;  ///< server Unix seconds
    int missionCount = 0;
    int armsUpgradeCount = 0;
    int acuMapStage = 0;
    int counterCount = 0;
    int godBlessShowState = 0;
    int64_t godBlessCDTime = 0;  ///< binary date-time
    std::string redPointBitMask;
    std::vector<std::string> FuncUnlocked;
    std::vector<std::string> UnlockedFunc;
    std::map<std::string, int> commonCountDict;
    // The share that brought this player in, by kind; the key stays with no item once reported.
    std::map<std::string, std::optional<Fennick::ShareQueryItem>> shareQueryDict;
    int siderbarAwardGetCount = 0;
    std::string lastUploadArchiveTime = "0";
    std::vector<int> tjCounterCache;
    bool shouldShowRate = false;
    int feedSubscribeAwardGetCount = 0;
    int OpenWCInCheckCount = 0;
    std::vector<PendingResearch> pendingResearch;  ///< paid, not yet answered by the server

    std::string GetFileName() const override { return "PlayerData.json"; }
    // The first-start record: base power, the first industry at level 1, epoch 1, the
    // registration date, the unlock states and the UI-text package's language.
    std::shared_ptr<SaveJsonData> GetDefault() const override;

    // Stamps: the text of a moment, and a stamp read back ("0" and malformed texts are never).
    static std::string Stamp(engine::DateTime moment);
    static engine::DateTime DecodeStamp(const std::string& stamp);

    // Cooldowns: seconds left, within [0, D], of a cooldown of length D from its stamp.
    float getADTicketResetTime() const;
    void SyncADTicketResetTime();
    float getCollectDiamondResetTime() const;
    void SyncCollectDiamondTime();
    float getDoubleBenefitClickResetTime() const;
    void SyncDoubleBenefitClickTime();
    float getTechnologyResetTime() const;
    float checkEnableUploadArchive() const;
    void SyncUploadArchiveTime();
    float getNoADTime() const;
    void SyncNoADTime();
    bool NoAdInEffect() const;

    // Seconds from the last income tick to now; negative when the stamp lies ahead.
    double getOfflineTime() const;
    // Both ids become userId (unless already bound and not refreshing), then the id is bound
    // with the publisher SDK; a failed bind shows a toast.
    void SetUserId(const std::string& userId, bool isRefresh);
    void SetLanguage(Language language);
    void GainBudget(int _coin, const std::string& method);
    void ConsumeBudget(int _cost, const std::string& method);

    int getIndustryLevel(int id) const;
    int getIndustryUnlock(int id) const;
    void setIndustryUnlock(int id, int level);
    void InitObjectUnlockState();
    bool GetUnlockState(int objectId) const;
    void RecordUnlockState();
    std::string GetUnlockCondition(int id) const;
    double getProjectEvolve(int id) const;

    int getRevolutionCDCount() const { return revolutionCDCount + techCardEffectUsedCount; }
    BigNumber getNextRevolutionPower() const;
    BigNumber forceGetNextRevolutionPower(int more) const;
    void EnterNewEpoch();
    void RefreshIndustryRevolution(int id);
    void CheckTechCardEffect();

    // The snapshot of the game root's running values before a save.
    void WriteIndustryCost();
    void doBeforeSave();
    // The save migration for versions below "1.1.8".
    void ChangeTo118();

    void UnlockAvatar(const std::string& id);
    // A verified order of a catalogue product: the pack record's order count, the purchase total
    // and the analytics "moneyShop_buy"; saves the record.
    void NotifyBuy(const std::string& productId);

    void GainAvatarFrame(int id);
    void GainAvatarFrame(const std::string& path);
    std::string GetCurAvatarFrame() const;
    void SetGiantShow(const std::map<std::string, ShowGiantCard>& cards);
    std::map<int, ShowGiantCard> GetAllGiantShowCard() const;
    std::map<std::string, ShowGiantCard> GetAllGiantShowCardStringKey() const;
    void GainDecorate(int id);
    void SwitchDecorate(int id);
    // {"name", "avatar", "avatarFrame"}: the profile part of epoch-competition requests.
    nlohmann::ordered_json GetUserInfo() const;

    void UnlockFunc(const std::string& func);
    void RemoveFunc(const std::string& func);
    void ShowActivityNotification(ActivityType type);
    int GetActivityNotificationCount(ActivityType type) const;

    BigNumber GetRewardCoinAdd() const;
    void GainRewardCoinAdd(const BigNumber& number);

    // Clears the day-scoped fields, counts the day and stamps it; the caller saves.
    void DailyReset();
    bool HasLocalData() const { return pullSaveDataUpdated != "-1"; }
    int getCommonCount(const std::string& key) const;
    void changeCommonCount(const std::string& key, int changeCount);

    // Changes whenever the record's content is replaced: at creation and at every read of a text.
    uint64_t Generation() const { return generation_; }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(
        SaveJsonData, playerId, ttUserId, loginType, userName, deviceId, cacheDeviceId, GMT, regTime,
        pullSaveDataUpdated, isFirstLoaded, isFirstStart, isLower1410, EnterMainCount, AB_Config, _power,
        _totalPower, offlineTime, inGameTime, powerPerMult, powerPerMult_BigNumber, RewardCoinAdd,
        industryRate, industryMedicineAdd, offlineDoubleReward, offlineDoubleRewardBeginTime,
        lastDoubleBenefitTime, cacheBenefitTime, getFreeDoubleBenefit, lastDoubleBenefitClickTime,
        cacheDoubleBenefitClickDuration, objectLevel, industryUnlock, objectUnlockState, allLevelUnlock,
        allLevelUpUnlock, levelUpTimes, UpgradeMode, industryCostData, industryUnlockAddition_new,
        projectEvolve, epoch, maxIntensifyID, lockIntensifyCache, intensifyDic, formulaGenerationCount,
        CacheIntensifiesConfig, intensifyAddition_new, unlockTechnology, lastTechnologyTime,
        cacheTechnologyDuration, revolutionCDCount, techCardEffectCount, techCardEffectUsedCount,
        lastTechCardEffectTime, dailySuperRevCounter, RevolutionBonus, cacheRevolutionBonus,
        revIndustryAddition, inRevolution, RevolutionSucCache, inForcingRevolution, hasSkipTheThreshold,
        cacheThresholdPerSec, skipThresholdCount, canSkipThreshold, equipmentDic, unlockEquipDic,
        equipmentAddition, CacheCardEffectAddition, unlockGiantAddition, diamond, propTicket,
        lowPropChoiceTicket, highPropChoiceTicket, skyDrawTicket, groundDrawTicket, alogyRelic,
        numberOfDiamonds, adTicketCount, budget, groundDrawTicketUse, rewardAdCount, adFreeCount, isAdFree,
        noAD_Type1, noAD_Type2, noAD_Type3, cardAdFreeCount, oneDayCardBuyCount, oneDayFreeAdGiftCount,
        oneDayOpenSidebarCount, freeAdsEndTime, lastNoADTime, cacheNoADDuration, lastADTicketTime,
        lastCollectDiamondTime, cacheCollectDiamondDuration, purchaseCumulative, language, musicSwitch,
        soundSwitch, vsyncSwitch, adCoolingSwitch, BattleTimeScale, showHpBar, portraitPath,
        portraitFramePath, tindelPortraitFrame, CurAvatarFrameId, UnLockedAvatarFrame, newAvatarFrames,
        OwnedAvatarFrames, UnlockAvatarFrames, unlockedSuperAvatar, decorateId, decorateList, newDecorate,
        showGiantCount, showGiantType, showGiantCardId, showGiantStarLevel, finishClickHeadiconBtn,
        last_refresh_time, total_active_days, turntableShown, likeTindelRank, likeBattleRank, likeDevelopRank,
        unlockDevRank, notificationDict, mainFoodAdditionalCount, mainFoodGetCount, mainFoodLastGetS,
        missionCount, armsUpgradeCount, acuMapStage, counterCount, godBlessShowState, godBlessCDTime,
        redPointBitMask, FuncUnlocked, UnlockedFunc, commonCountDict, shareQueryDict, siderbarAwardGetCount,
        lastUploadArchiveTime, tjCounterCache, shouldShowRate, feedSubscribeAwardGetCount, OpenWCInCheckCount,
        pendingResearch)

private:
    static uint64_t NextGeneration();
    uint64_t generation_ = NextGeneration();
};
