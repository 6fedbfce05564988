// The IM event's model: its tables, and the live values of its idle economy (items, output,
// costs, level-up modes, milestones, stages and currencies) read from and written back into the
// game root's IMActivityData. Runs on the main thread; the main screen's timers drive it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "economy/RewardConfig.h"
#include "engine/base/DateTime.h"
#include "events/im/IMADGiftConfig.h"
#include "events/im/IMBattlePassConfig.h"
#include "events/im/IMGlobalConfig.h"
#include "events/im/IMMissionConfig.h"
#include "events/im/IMMissionTypeConfig.h"
#include "events/im/IMObjectCapConfig.h"
#include "events/im/IMObjectItemConfig.h"
#include "events/im/IMTindelConfig.h"
#include "events/im/IMTindelLevelUpConfig.h"
#include "events/im/IMTindelPoolConfig.h"
#include "events/im/IMTurntableConfig.h"
#include "events/passes/BattlePassType.h"

namespace engine {
class Sprite;
}
class IMActivityData;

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

    // ---- Tindel cards (their own rules fill in the rest)

    // The multiplier of the first owned card aimed at the item, at its level; 1 without one.
    BigNumber GetTindelAddition(int index) const;
    // addBottom ^ (levelAdd entry level − 1), at least 1.
    static BigNumber GetTindelAddition(const IMTindelItem& kind, int level);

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
    // Credits the board's missions of a type; the missions' rules fill it in.
    void AddMissionProgress(const std::string& /*type*/, const BigNumber& /*amount*/,
                            const std::vector<std::string>& /*extra*/ = {}, bool /*saveImme*/ = false) {}

    // The "imActivity" key of --dump-state: the power texts, the counts, the mode, the item
    // levels by index and the settlement state.
    static void RegisterStateDump();

    // Whether the IM pass's reward of that level and track can be claimed: unlocked, not yet
    // claimed, and the gold track only with the IM gold pass.
    bool CanClaimBPReward(int level, BattlePassType type) const;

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
    std::map<int, std::vector<RewardConfig>> _rankConfigs;
    engine::DateTime lastSendTime = engine::DateTime::MinValue;

protected:
    void OnGetNewInstance() override { Start(false); }

private:
    const std::vector<IMObjectItemConfigItem>* ItemRows(int index) const;
    // The stage of the last milestone at or below the item's level; 0 below the first.
    int TargetStage(int index) const;

    // The levels a mode-3 purchase buys, 1 to gap, at base cost `base` and growth a.
    int ModeThreeLevels(const BigNumber& base, const BigNumber& a, int gap) const;

    std::weak_ptr<IMActivityData> liveRecord_;  ///< the record the live values were read from
    bool recalculating_ = false;                ///< RecalOutputPerSec saves once at its end
};
