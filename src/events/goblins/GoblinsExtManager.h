// The Goblins event's meta layer: its five design tables, the three event currencies, rewards of
// the event's own kinds and their flight on the HUD, normal gifts, the event pass's claims and
// unlock, the analytics counter, and every call to the event server (login, score submission,
// ranking, rank rewards and the settlement's check and claim). All persistent state lives in
// the event record that the game root holds; a new event period replaces that record, so it is
// read through ActivityData each time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "economy/RewardConfig.h"
#include "engine/core/Math.h"
#include "events/goblins/GoblinRewardType.h"
#include "events/im/IMActivityPlayerInfo.h"
#include "events/im/IMRankBody.h"
#include "events/im/IMRewardState.h"
#include "events/passes/BattlePassType.h"

class GoblinsSaveData;
class GoblinsCard;
class UI_Goblins_Game;
namespace engine {
class Sprite;
class Transform;
}  // namespace engine

struct GoblinsTreasure {
    int id = 0;
    std::string name;  ///< the table's source text
    std::string spritePath;
    int minExpPoint = 0, maxExpPoint = 0, cardCount = 0, imgIndex = 0;

    std::string name_local() const;
};

struct GoblinsGift {
    std::string id;  ///< also the localisation key of its title
    int price = 0;   ///< diamonds; below 1 the gift is paid with a rewarded video
    GoblinRewardType giftType = GoblinRewardType::Treasure1;
    int count = 0;     ///< amount granted
    int maxCount = 0;  ///< videos a day
    int cd = 0;        ///< seconds between two videos
};

struct GoblinsBattlePassMission {
    int level = 0;
    int UpgradeTask = 0;  ///< the event score that opens the level
    RewardConfig reward_free, reward_gold;
};

struct GoblinsTurntable {
    int id = 0;
    GoblinRewardType rewardType = GoblinRewardType::Treasure1;
    int rewardCount = 0, angle = 0, weight = 0;
    bool showEffect = false;
};

class GoblinsExtManager : public Singleton<GoblinsExtManager> {
public:
    static constexpr const char* kActivityId = "4";
    static constexpr const char* kFrameGroup = "Goblins";
    static constexpr const char* kGiftAdPosition = "goblinsGift";
    static constexpr const char* kNewGroupPushReason = "活动分配新排行榜上传";

    std::vector<GoblinsTreasure> treasureList;
    std::vector<GoblinsGift> giftList;
    std::vector<GoblinsBattlePassMission> battlePassMissionList;
    std::vector<GoblinsTurntable> turntableList;
    std::shared_ptr<GoblinsCard> tindelInfoList;  ///< the card table, read by the card rules

    std::string groupID;                             ///< of the last login that was not a refresh
    std::optional<IMActivityPlayerInfo> PlayerInfo;  ///< the last successful login's reply

    // The record the game root holds now; null before the records loaded.
    std::shared_ptr<GoblinsSaveData> ActivityData() const;
    void SaveData();

    const GoblinsTreasure* GetTreasureById(int id) const;
    const std::vector<GoblinsBattlePassMission>& GetBattlePassMissionList();
    const GoblinsBattlePassMission* GetBattlePassMission(int level);

    void AddExpPoint(int count, const std::string& method);
    void CostExpPoint(double count, std::function<void(bool)> callback = nullptr);
    void AddTicket(int count, const std::string& method);
    void AddTreasureKey(int count, const std::string& method);

    void GainReward(GoblinRewardType rewardType, int count, const std::string& method);
    void GainReward(const std::vector<std::pair<GoblinRewardType, int>>& rewards, const std::string& method);
    static std::string GetRewardItemPrefab(GoblinRewardType type);
    static std::shared_ptr<engine::Sprite> GetTurntableIcon(GoblinRewardType type);
    static std::shared_ptr<engine::Sprite> GetGiftIcon(GoblinRewardType type);
    // The flying icons of a reward on the open HUD, then its refresh; nothing without a HUD.
    void ShowEffect(engine::Vector3 startPos, engine::Transform* parent, GoblinRewardType type,
                    int rewardCount);

    // Pays one purchase of a normal gift: keys for a chest, else a rewarded video (price < 1),
    // else diamonds. The key path refuses, taking nothing, when fewer than buyCount keys are held.
    void BuyNormalGift(const GoblinsGift& normalGift, std::function<void(bool)> callback = nullptr,
                       int buyCount = 1);
    void BuyPurchaseGift(const std::string& /*giftId*/) {}

    bool CanClaimBPReward(int level, BattlePassType type) const;
    bool HasClaimBOReward(int level, BattlePassType type) const;
    bool ClaimBPReward(int level, BattlePassType type);
    bool CheckBPReward() const;
    // Opens pass levels from the event score; the record is written with its next save.
    void CheckBattlePassUnlock();
    double GetGoblinsScore() const;

    // The event server. Callbacks are optional.
    void ActivityLogin(const std::string& activityID,
                       std::function<void(std::optional<IMActivityPlayerInfo>)> callback,
                       const std::optional<std::map<std::string, std::string>>& extra, bool refresh);
    // Nothing is sent, and the callback never runs, once the activity is missing or has ended.
    void SubmitActivityResult(const std::string& activityId, int score, std::function<void(bool)> callback);
    void LoadRankList(const std::string& activityId, std::function<void(const IMRankBody&)> callback);
    // Loads the rank reward table once; a failed load is asked again by the next call.
    void LoadRankRewardList(const std::string& activityId);
    // Whether the table's load has failed since the last call; the tile uses it to stop waiting.
    bool TakeRankRewardLoadFailure();
    // The rank's band of rewards, rank 1 with the first unowned "Goblins" frame; none while the
    // table has not arrived.
    std::optional<std::vector<RewardConfig>> GetRankRewardConfig(int rank) const;
    void CheckRankReward(const std::string& activityId,
                         std::function<void(std::optional<IMRewardState>)> callback);
    void ReceiveRankReward(const std::string& activityId, std::function<void(bool)> callback);

    void SendGoblinsCounter(const std::string& type, const std::string& pro, int value);
    void SendPlayTimeCounter();

    // 1 while no card data exist (the card rules fill these in).
    BigNumber GetTindelAdditionValue(int /*tindelId*/, int /*addLevel*/) const { return BigNumber::One(); }
    int GetTindelLevel(int /*tindelId*/) const { return 0; }

protected:
    void OnGetNewInstance() override;

private:
    void LoadTables();

    std::optional<std::map<int, GoblinsBattlePassMission>> _battlePassMissions;
    std::optional<std::vector<std::pair<int, std::vector<RewardConfig>>>> _rankConfigs;  ///< server order
    bool rankRewardLoading_ = false;
    bool rankRewardFailed_ = false;
};
