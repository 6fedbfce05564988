// The battle pass manager: the period's mission, reward and level-up tables, the last pass info,
// the red-dot flags and the period countdown, and the game-server calls that fill them and change
// the pass record. The server decides every level, point total and claim. Claims and bought
// points go through the change journal: resent under one id until answered, their device part
// applied in the reply whether or not the page is still open.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "economy/RewardConfig.h"
#include "engine/base/OrderedMap.h"
#include "events/passes/BattlePassBodies.h"
#include "events/passes/BattlePassMissionConfig.h"
#include "events/passes/BattlePassType.h"

class BattlePassData;

class BattlePassMgr : public MonoSingleton<BattlePassMgr> {
public:
    static constexpr const char* kTypeName = "BattlePassMgr";
    static constexpr const char* dailyExpeditionId = "10001";
    static constexpr int dailyExpeditionPoint = 50;
    static constexpr const char* dailyExpeditionIcon = "Sprites/BattlePass/battlePass_mission_icon";
    static constexpr const char* MissionPath = "BattlePass/Mission";  ///< under "Config/", + the index
    static constexpr int DefaultMissionIndex = 2;

    using RewardTable = std::map<int, std::map<int, RewardConfig>>;  ///< level → track key → reward

    engine::OrderedMap<std::string, BattlePassMissionConfig> missionMap;  ///< the period's missions
    std::optional<RewardTable> rewardMap;
    std::optional<std::map<int, int>> upgradeCondMap;  ///< level → points needed to leave it
    std::optional<BattlePassInfoBody> info;            ///< the last pass-info reply

    static inline bool refreshDirty = false;  ///< the two flags below must be recomputed
    static inline int diamon2BpPointRate_ = -1;
    static inline bool haveCanClaimMissionReward = false;
    static inline bool haveCanClaimLevelReward = false;
    static inline double cutdownSec = 0;  ///< seconds left in the period, on the unscaled clock

    static int diamon2BpPointRate() { return diamon2BpPointRate_; }
    static void diamon2BpPointRate(int rate) { diamon2BpPointRate_ = rate; }

    // The game root's pass record (null before it loaded).
    static std::shared_ptr<BattlePassData> battlePassData();
    static std::shared_ptr<BattlePassData> GetBattlePassData() { return battlePassData(); }
    // Marks the record for the save manager's next flush.
    static void Save();

    bool InitSuccess() const { return rewardMap && info && upgradeCondMap; }
    // Null for an id the table lacks, with a log line.
    const BattlePassMissionConfig* GetMissionConfig(const std::string& id) const;
    // The period's own table index when its asset exists, else 2.
    static int getMissionIndex(int period);
    // Loads the mission table of the record's period (daily rows replaced, "10001" from epoch 3 on).
    void ParseMissionCSV();

    // The game-server calls. Each callback may be empty.
    void ReadInfo_v1(std::function<void(bool)> callback);
    void ReadRewardConfig_v1(std::function<void(bool)> callback = nullptr);
    void ReadUpgradeCond_v1();
    // POST the points through the journal: on success the record's level and points follow the
    // reply and, for a mission, it advances one stage, in one commit whether or not the screen is
    // still there; callback hears whether it was made. A mission whose points are open is sent
    // again under its id (ChangeJournal::Retry), and callback hears that answer instead.
    void GainPoint(int point, std::function<void(bool)> callback = nullptr, const std::string& mission = {});
    // On the server's success the level is marked claimed and `reward` granted (the pass server
    // credited its kept kinds), then callback hears true. False: refused, still open, or the
    // same claim is open already.
    void ClaimLevelReward(int level, BattlePassType type, const RewardConfig& reward,
                          std::function<void(bool)> callback);
    // On success the claimed levels are marked and their rewards granted, then callback gets them;
    // not called on a failure, nor while a quick claim is open.
    void QuickClaim(std::function<void(const std::vector<RewardConfig>&)> callback);
    // `done` runs once a new price has been taken over.
    void GetDiamond2BP(std::function<void()> done = nullptr);
    // callback gets (true, "") or (false, the envelope's code as text); while a purchase is open
    // another is not sent and callback is not called.
    void BuyBPPointByDiamond(int point, std::function<void(bool, const std::string&)> callback);
    void UpgradePeriod(std::function<void()> callback = nullptr);
    // The old-style pass, read only for its settlement; none of these touch the record or info.
    void ReadInfo(std::function<void(const std::optional<BattlePassInfoBody>&)> callback);
    void ReadRewardConfig(std::function<void(const std::optional<RewardTable>&)> callback);
    void ReadUpgradeCond();
    // A debug request naming a track; the reply is ignored.
    void Cheat(BattlePassType type);

    void Update() override;

    // The statics back to their start values.
    static void ResetForTests();

private:
    // The reward table of the rows; the first row of a (level, track) wins, unknown kinds are skipped.
    static RewardTable BuildRewardTable(const std::vector<BattlePassRewardBody>& rows);
    static std::map<int, int> BuildUpgradeCond(const std::vector<BattlePassUpgradeCondBody>& rows);
    // Forgets the level-up table and reads it from `path`.
    void ReadUpgradeCondFrom(const char* path);
    // The pack that the end of `oldPeriod` without the gold pass unlocks.
    static void UnlockMissedPack(int oldPeriod);
};
