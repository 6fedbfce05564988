// The IM event's model: its tables, and the live values of its idle economy (items, output,
// costs, level-up modes, milestones, stages and currencies) read from and written back into the
// game root's IMActivityData. Runs on the main thread; the main screen's timers drive it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "economy/RewardConfig.h"
#include "engine/base/DateTime.h"
#include "events/im/IMADGiftConfig.h"
#include "events/im/IMActivityPlayerInfo.h"
#include "events/im/IMBattlePassConfig.h"
#include "events/im/IMDiamondGift.h"
#include "events/im/IMGlobalConfig.h"
#include "events/im/IMMissionConfig.h"
#include "events/im/IMMissionTypeConfig.h"
#include "events/im/IMObjectCapConfig.h"
#include "events/im/IMObjectItemConfig.h"
#include "events/im/IMRankBody.h"
#include "events/im/IMRewardState.h"
#include "events/im/IMRewardType.h"
#include "events/im/IMTindelConfig.h"
#include "events/im/IMTindelLevelUpConfig.h"
#include "events/im/IMTindelPoolConfig.h"
#include "events/im/IMTurntableConfig.h"
#include "events/passes/BattlePassType.h"

namespace engine {
class Sprite;
}
class IMActivityData;
struct IMTindelCardInfo;

class IMActivityManager : public Singleton<IMActivityManager> {
public:
    static constexpr int kItemCount = 10;

    // ---- life

    // Loads the tables and reads the record into live values when not started yet or when
    // isRefresh is set. Without a record held by the game root nothing is read and the manager
    // stays unstarted.
    void Start(bool isRefresh);
    void LoadAllConfig();
    // Rebuilds the live values from the record (with the start power and experience on a new
    // one) and saves.
    void ReadItemData();
    // Recomputes every unlocked item's output, PowerPerSec and MaxOutputObjItem.
    void RecalOutputPerSec();
    // Replaces the record by a fresh default one and reads it.
    void ResetData();
    void Close() {}
    // Copies the live values (item outputs, last levels, costs, milestone multipliers, both
    // power texts and the mission progress) into the record they were read from and marks it
    // for the store's next flush.
    void SaveData();
    // The record the game root holds; null before it loaded.
    std::shared_ptr<IMActivityData> ActivityData() const;

    // ---- items (index 1 to 10)

    int GetItemLevel(int index) const;
    // The item's output per second (growth part plus OutputB per level, times the card and the
    // milestone multipliers); applies milestones reached and saves. 0 for an index without
    // tables, with one error line.
    BigNumber GetItemOutput(int index);
    // The cost of the next purchase in the current mode, and in upLevel the levels it buys.
    BigNumber GetLevelUpCost(int index, int& upLevel);
    // Buys that purchase; "能量不足" and no change when the power does not cover it.
    void LevelUpItem(int index, const std::function<void()>& callback = nullptr);
    // The next mode (3 wraps to 0), saved.
    int ChangeUpGradeMode();
    int GetItemStage(int index);
    bool CheckCanRevolution(int index);
    int RevolutionItem(int index);
    // Progress towards the next milestone in [0, 1); 0 past the last.
    float GetItemProgress(int index) const;
    // The AddNum of the next milestone not applied yet; 0 when all are.
    BigNumber GetNextLevelUpAddition(int index) const;
    const IMObjectCap* GetItemConfigByIndex(int index) const;
    static std::string GetItemName(int index);
    static std::string GetItemUnlockName(int index);
    static std::shared_ptr<engine::Sprite> GetItemIcon(int index);

    // ---- Tindel cards

    // The first kind row of that id; null without one.
    const IMTindelItem* GetTindelItemById(const std::string& tindelId) const;
    // Items whose record level is above 0.
    int GetUnlockItemCount() const;
    // One weighted draw among the pool rows the unlocked items allow; empty, with an error line,
    // when no row is allowed.
    std::string GetCardRandom();
    // Stores one draw result (a copy more of an owned card, a new card at level 1 with no copy
    // otherwise), ends the draw in progress, recomputes the outputs and saves.
    void SaveCards(const std::vector<std::string>& ids);
    // 1 when the card is owned, else 0.
    int CheckChipCount(const std::string& tindelId) const;
    // What going from that level to the next needs; {-1, -1} without a level-up row.
    IMCardLevelUpCondition GetLevelUpCondition(int level) const;
    // Levels the first owned card of the id up: spends the experience (the copies are only a
    // threshold), credits missions "f", "g" and "h", recomputes, saves, calls back and reports.
    // Refused with an error line for too little experience or too few copies, at the kind's
    // level cap, or without a level-up row for the next level.
    void LevelUpCard(const std::string& tindelId, const std::function<void()>& callback = nullptr);
    // Whether the owned card (any owned card) can take its next level now; false at the cap and
    // without a level-up row, as LevelUpCard refuses those.
    bool CheckTindelCanLevelup(const std::string& tindelId) const;
    bool CheckHasTindelCanLevelup() const;
    // The multiplier of the first owned card aimed at the item, at its level; 1 without one.
    BigNumber GetTindelAddition(int index) const;
    // addBottom ^ (levelAdd entry level − 1), at least 1.
    static BigNumber GetTindelAddition(const IMTindelItem& kind, int level);

    // ---- turntable

    // Pays costCount keys for a spin, credits missions "c", reports, saves and calls back;
    // "转盘钥匙数量不足" and no change when the keys do not cover it.
    void UseTurnTable(const std::function<void()>& callback, int costCount);
    // The index of a weighted prize row; 0 when no row wins (all weights 0).
    int GetTurnTableItemRandom();

    // ---- missions

    // The board, rebuilt from the record's ids; a fresh event fills three slots first.
    const std::vector<IMMissionItem>& GetCurMissions();
    // Whether the mission has a progress entry, and its value (0 without one).
    bool GetMissionProgress(const std::string& missionId, BigNumber& value, bool showTips = false) const;
    // The mission's text, with its current value and target by type.
    std::string GetMissionInfo(const IMMissionItem& mission, BigNumber& current, BigNumber& target) const;
    // The type's localized description, unformatted; empty without a type row.
    std::string GetMissionDesc(const std::string& type) const;
    static std::string GetMissionIconPath(const IMMissionItem& mission);
    static std::shared_ptr<engine::Sprite> GetMissionIcon(const IMMissionItem& mission);
    // The first type row of that type; null without one.
    const IMMissionTypeItem* GetIMMissionType(const std::string& type) const;
    // Moves the mission from the board to the finished list, reports, raises the pass level and
    // fills its slot. A mission finished already is ignored.
    void FinishMission(const IMMissionItem& mission);
    // Pays the mission's keys, experience minutes or tickets.
    void AddMissionReward(const IMMissionItem& mission);
    // Takes the next mission into the finished one's slot (the end without one) by the types'
    // group rules; the board shrinks when none is left.
    void AddNewMissionIntoList(const IMMissionItem* finished);

    // ---- event pass

    // Raises unlockBPLevel to what the finished missions pay for; refreshes the main screen's bar.
    void CheckBattlePassUnlock();
    bool CanClaimBPReward(int level, BattlePassType type) const;
    bool HasClaimBOReward(int level, BattlePassType type) const;
    // Records the claim; false when the level of that track was claimed already.
    bool ClaimBPReward(int level, BattlePassType type);
    // Some reached level has a free reward (or, with the gold pass, a gold one) unclaimed.
    bool CheckBPReward() const;

    // ---- gifts and rewards

    // Claims left today and in maxCount the daily count; 0 and "找不到对应礼包Id" without a row.
    int GetAdGiftLeaveCount(const std::string& giftId, int& maxCount) const;
    // Seconds of cool-down left on the server clock; 0 or less is ready.
    double GetAdGiftColdTime(const std::string& giftId) const;
    // Grants the gift, counts the claim and, after a video, stamps its time; saves.
    void BuyAdGift(const IMADGiftItem& gift, bool noAd);
    static std::shared_ptr<engine::Sprite> GetAdGiftIcon(const IMADGiftItem& gift);
    void GainReward(const IMRewardConfig& config);
    void GainMultReward(const std::vector<IMRewardConfig>& configs);
    int GetDailyBuyGiftCount(const std::string& giftId) const;
    // Icons and flying-reward templates by kind; empty paths (no image) where a kind has none.
    static std::string GetRewardIconPath(IMRewardType type);
    static std::string GetGiftRewardIconPath(IMRewardType type);
    static std::string GetRewardItemPrefab(IMRewardType type);
    static std::shared_ptr<engine::Sprite> GetRewardIcon(IMRewardType type);
    static std::shared_ptr<engine::Sprite> GetGiftRewardIcon(IMRewardType type);

    // ---- analytics

    struct IMCounter {
        std::string type;
        std::string text;
        int value = 0;
    };
    // The analytics event "activityRemake" of the IM event, with the group and the pass state;
    // each one is also recorded (rank -1 in the text form).
    void SendIMCounter(const std::string& type, const std::string& text, int value);
    void SendIMCounter(const std::string& type, int rank);
    std::vector<IMCounter> sentCounters;

    // ---- event server

    static constexpr const char* kActivityId = "3";
    static constexpr const char* kFrameGroup = "IMactivity";
    // The first frame of `group` the player does not own, as a reward; none once all are owned.
    static std::optional<RewardConfig> FirstUnownedFrame(const std::string& group);
    static constexpr const char* kNewGroupPushReason = "活动分配新排行榜上传";
    static constexpr int kSubmitThrottleSeconds = 5;

    // Logs into the event's group; a new group restarts the event's record before the callback.
    // Nothing on failure.
    void ActivityLogin(const std::string& activityID,
                       std::function<void(std::optional<IMActivityPlayerInfo>)> callback,
                       const std::optional<std::map<std::string, std::string>>& extra = std::nullopt);
    // The event server's calls for any event (the Goblins event uses them too).
    // The group login's body; `extraText` gets the "extra" member's text ("" without extra).
    static nlohmann::ordered_json LoginBody(const std::string& activityID,
                                            const std::optional<std::map<std::string, std::string>>& extra,
                                            std::string& extraText);
    // The group's ranking; no call on failure.
    static void LoadIMRankList(const std::string& activityId,
                               std::function<void(const IMRankBody&)> callback);
    // Sends the score while the activity is listed and not expired; otherwise nothing at all.
    static void SubmitIMActivityResult(const std::string& activityId, const nlohmann::ordered_json& result,
                                       std::function<void(bool)> callback = nullptr);
    // {"result": PowerPerSec's text form}.
    nlohmann::ordered_json IMScoreResult() const;
    // Loads the rank reward table once; a failure leaves it unloaded for the next try.
    void LoadIMRankRewardList(const std::string& activityId);
    // Through the change journal, under one id until answered: `action` (registered with the
    // journal) applies the device's part from `part` in the server's success.
    static void ReceiveIMRankReward(const std::string& activityId, std::function<void(bool)> callback,
                                    const std::string& action = {}, nlohmann::ordered_json part = nullptr);
    static void CheckIMRankReward(const std::string& activityId,
                                  std::function<void(std::optional<IMRewardState>)> callback);
    // Buys the gift through the change journal: the server checks the limit and spends the
    // diamonds, the journal's action grants the gift on success, once, whoever asked; `callback`
    // hears whether it was bought (false also while the purchase waits for an answer).
    void BuyIMDiamondGift(const IMDiamondGift& gift, std::function<void(bool)> callback);
    void GetIMDiamondGifts(std::function<void(std::optional<std::vector<IMDiamondGift>>)> callback);
    // The first band whose bound is at least the rank (rank 1 also gets the first IM frame the
    // player lacks); none while the table is not loaded.
    std::optional<std::vector<RewardConfig>> GetRankRewardConfig(int rank) const;
    // The score after a level-up past 200, at most once per 5 s of server time; logs in again
    // after a success to show the rank.
    void SendObjectLevelResult();

    // ---- currencies and missions

    // Adds to the power earned and held and writes both texts; credits missions "j".
    void AddPower(const BigNumber& power, bool save);
    // Add to the record's counts, saturating at the 32-bit range, then save.
    void AddKey(int64_t count);
    void AddExpPoint(int64_t points);
    void AddTicket(int64_t count);
    // One more purchase today of the IM gift, saved at once.
    void RecorderDailyBuyGift(const std::string& giftId);
    // Experience points per minute from the size of PowerPerSec; doubled by the potion.
    int ExpPointPerMin() const;
    // Credits the board's missions of a type: "a" only those of the item index in extra, "f"
    // only those of the item the card id in extra boosts. Saves when saveImme is set.
    void AddMissionProgress(const std::string& type, const BigNumber& amount,
                            const std::vector<std::string>& extra = {}, bool saveImme = false);

    // The "imActivity" key of --dump-state: the power texts, the counts, the mode, the item
    // levels by index and the settlement state.
    static void RegisterStateDump();

    // ---- tables, filled by LoadAllConfig
    std::shared_ptr<::IMObjectCapConfig> IMObjectCapConfig;
    std::map<int, std::shared_ptr<::IMObjectItemConfig>> IMObjectItemConfigDict;  ///< by item index
    std::shared_ptr<IMTindelPoolConfig> TindelPoolConfig;
    std::shared_ptr<IMTindelConfig> TindelConfig;
    std::shared_ptr<IMTindelLevelUpConfig> TindelLevelUpConfig;
    std::shared_ptr<IMTurntableConfig> TurntableConfig;
    std::shared_ptr<IMMissionConfig> MissionConfig;
    std::shared_ptr<::IMGlobalConfig> GlobalConfig;
    std::shared_ptr<IMBattlePassConfig> BattlePassConfig;
    std::shared_ptr<IMADGiftConfig> AdGiftConfig;
    std::shared_ptr<IMMissionTypeConfig> MissionTypeConfig;

    // ---- live values, rebuilt by ReadItemData
    BigNumber HistoryPower;
    BigNumber TotalPower;
    BigNumber PowerPerSec;
    std::map<std::string, int> ItemLastLevelDict;
    std::map<std::string, BigNumber> ItemOutputDict;  ///< growth part of each item's output
    std::map<int, BigNumber> ItemOutputShowDict;      ///< full output per second, by index
    std::map<std::string, BigNumber> ItemCostDict;
    std::map<std::string, BigNumber> ItemLevelUpAdditionDict;
    int MaxOutputObjItem = 1;
    bool isStart = false;
    std::vector<IMMissionItem> CurrentItemList;
    std::map<std::string, BigNumber> missionProgressDict;
    std::string groupID;
    // Bands by upper rank bound, in the server's order; none until the table loaded.
    std::optional<std::vector<std::pair<int, std::vector<RewardConfig>>>> _rankConfigs;
    engine::DateTime lastSendTime = engine::DateTime::MinValue;

protected:
    void OnGetNewInstance() override { Start(false); }

private:
    // The ad gift's row; null, with an error logged, for an unknown id.
    const IMADGiftItem* AdGiftRow(const std::string& giftId) const;
    const std::vector<IMObjectItemConfigItem>* ItemRows(int index) const;
    // The stage of the last milestone at or below the item's level; 0 below the first.
    int TargetStage(int index) const;

    // The levels a mode-3 purchase buys, 1 to gap, at base cost `base` and growth a.
    int ModeThreeLevels(const BigNumber& base, const BigNumber& a, int gap) const;
    // r uniform in [0, total of the weights); the first index whose running sum exceeds r, else
    // 0. All-zero weights draw Range(0, 0), which answers 0 without consuming a range.
    static int WeightedIndex(const std::vector<int>& weights);
    // The card's next level would pass its kind's cap or has no level-up row.
    bool CardAtItsEnd(const IMTindelCardInfo& card) const;
    // The kind of the first table row boosting the item; null without one.
    const IMTindelItem* KindForItem(int index) const;
    const IMMissionItem* MissionById(const std::string& missionId) const;

    std::weak_ptr<IMActivityData> liveRecord_;  ///< the record the live values were read from
    bool recalculating_ = false;                ///< RecalOutputPerSec saves once at its end
    bool rankRewardLoading_ = false;
};
