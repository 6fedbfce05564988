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
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"
#include "engine/core/Math.h"
#include "events/goblins/GoblinRewardType.h"
#include "events/goblins/GoblinsTindelInfo.h"
#include "events/im/IMActivityPlayerInfo.h"
#include "events/im/IMRankBody.h"
#include "events/im/IMRewardState.h"
#include "events/passes/BattlePassType.h"

class GoblinsSaveData;
struct TindelSave;
struct GCardLvParam;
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

// A chest's opening, rolled before it is paid so that the payment's answer (or the next start's
// resend of it) opens the same chest.
struct GoblinsChestOpen {
    std::string name;        ///< the chest's table name, for its event
    std::vector<int> cards;  ///< the cards drawn
    int exp = 0;             ///< the experience points

    ENGINE_FIELDS(name, cards, exp)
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
    std::vector<GoblinsTindelInfo> tindelInfoList;  ///< the card rows in table order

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

    // The event's kinds on its record; diamonds through the change journal under the label
    // `method`, committed with the record as the caller left it.
    void GainReward(GoblinRewardType rewardType, int count, const std::string& method);
    void GainReward(const std::vector<std::pair<GoblinRewardType, int>>& rewards, const std::string& method);
    static std::string GetRewardItemPrefab(GoblinRewardType type);
    static std::shared_ptr<engine::Sprite> GetTurntableIcon(GoblinRewardType type);
    static std::shared_ptr<engine::Sprite> GetGiftIcon(GoblinRewardType type);
    // The flying icons of a reward on the open HUD, then its refresh; nothing without a HUD.
    void ShowEffect(engine::Vector3 startPos, engine::Transform* parent, GoblinRewardType type,
                    int rewardCount);

    // Pays one purchase of a normal gift: keys for a chest, else a rewarded video (price < 1),
    // else diamonds, through the change journal, whose action grants the gift and opens `chest`
    // on the server's success, whether or not a screen is open. The key path refuses, taking
    // nothing, when fewer than buyCount keys are held. `callback` hears whether it was paid and
    // granted (false also while a diamond payment waits for an answer).
    void BuyNormalGift(const GoblinsGift& normalGift, std::function<void(bool)> callback = nullptr,
                       int buyCount = 1, std::optional<GoblinsChestOpen> chest = std::nullopt);
    // Rolls a chest's opening (multOpen times its cards and experience); OpenChest grants it.
    GoblinsChestOpen RollChest(const GoblinsTreasure& chest, int multOpen) const;
    void OpenChest(const GoblinsChestOpen& open);
    void BuyPurchaseGift(const std::string& /*giftId*/) {}

    // One turn's tickets: only one ticket is checked here, the screen checks the whole stake. The
    // field is saved at once in all four of its sync modes before the callback.
    void UseTurnTable(std::function<void()> callback, int costCount = 1);
    // The drawn prize row: the first whose running weight sum passes a draw in 0 .. total - 1; 0
    // for no rows or all weights 0.
    int GetTurnTableItemRandom() const;
    static int PickTurntableRow(const std::vector<GoblinsTurntable>& rows, int r);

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
    // As IMActivityManager::ReceiveIMRankReward.
    void ReceiveRankReward(const std::string& activityId, std::function<void(bool)> callback,
                           const std::string& action = {}, nlohmann::ordered_json part = nullptr);

    void SendGoblinsCounter(const std::string& type, const std::string& pro, int value);
    void SendPlayTimeCounter();

    // Tindel cards. The entry of a card is its first TindelSave in the record.
    // Null with an error for an id missing from the table.
    const GoblinsTindelInfo* GetTindelInfoById(int id) const;
    int GetTindelLevel(int tindelId) const;      ///< 0 when not owned
    int GetTindelCardCount(int tindelId) const;  ///< spare cards, 0 when not owned
    // The multiplier at the card's level + addLevel; 1 below level 1.
    BigNumber GetTindelAdditionValue(int tindelId, int addLevel) const;
    // The localized name of the first building the card belongs to; "" when none.
    std::string GetTindelAdditionName(int tindelId) const;
    GoblinsTindelLevelUp GetTindellevelUpCondition(int tindelId) const;
    bool CheckTindelCanLevelup(int tindelId) const;
    bool CheckAnyTindelCanLevelUp() const;
    // An unowned card logs and never calls back.
    void CostTindelCount(int tindelId, int costCount, std::function<void(bool)> callback = nullptr);
    // The first copy of an unowned card becomes the card, later copies spares.
    void AddTindelCard(int tindelId, int count);
    void AddTindelCard(const std::vector<int>& tindelIdList);
    // Takes no costs: the callers check and spend them.
    void LevelUpTindel(int tindelId, int addLevel);
    // cardCount weighted draws over the cards of the occupied buildings; empty without any.
    std::vector<int> GetCardsRandom(int cardCount) const;
    // The draw's rules on their own: total = the weights + 1 (1 for an empty pool); r in
    // 0 .. total - 1 takes the first card whose running weight sum reaches r (-1 for none).
    static int CardPoolTotal(const std::vector<const GoblinsTindelInfo*>& pool);
    static int PickCard(const std::vector<const GoblinsTindelInfo*>& pool, int r);

protected:
    void OnGetNewInstance() override;

private:
    void LoadTables();
    TindelSave* FindTindel(int tindelId) const;
    // The level data of the card at level lv, on the field's copy of the table when it runs.
    const GCardLvParam* LvParam(int tindelId, int lv) const;

    std::shared_ptr<GoblinsCard> cardTable_;

    std::optional<std::map<int, GoblinsBattlePassMission>> _battlePassMissions;
    std::optional<std::vector<std::pair<int, std::vector<RewardConfig>>>> _rankConfigs;  ///< server order
    bool rankRewardLoading_ = false;
    bool rankRewardFailed_ = false;
};
