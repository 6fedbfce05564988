// The client of the three leaderboards: uploads scores and profile facts when the game changes
// them, fetches the lists, prize states and profiles, sends likes, and keeps the in-memory flags
// behind the leaderboards' red dots. Nothing here is saved; the daily like flags live in the
// player record. Requests run on the process-wide request object; failures call no callback.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Reflect.h"
#include "social/TFBodies.h"

class PlayerData;

enum class UploadRankInfoType {
    ClearWarLevel = 1,
    WinCommonArena = 2,
    GiantCount = 3,
    GodHighStar = 4,
    ClearCommonExpeditionCount = 5,
    ClearDifficultExpeditionCount = 6,
    GiantShowInfo = 7,
};
enum class BattleRankType {
    ClearWarLevel = 1,
    WinCommonExpedition = 2,
    ClearCommonExpedition = 3,
    WinDifficultExpedition = 4,
    ClearDifficultExpedition = 5,
    WinCommonArena = 6,
    CommonArenaSettlement = 7,
    CommonArenaSettlementRank = 8,
    WinWorldBoss = 9,
};
enum class RankListType { TindelRank = 1, BattleRank = 2, DevelopRank = 3 };
// The server sends 1 to 3; CountDown is the reward popup's own display state.
enum class RankRewardState { NotReach = 1, CanReceive = 2, AlreadyReceived = 3, CountDown = 4 };
enum class RankRewardType { FirstPrize = 1, SecondPrize = 2, ThirdPrize = 3 };

// One row of a list.
struct CommonRank {
    std::string userId;
    std::string name;
    int rank = 0;  ///< 1-based
    int score = 0;
    std::string avatar;
    std::string avatarFrame;
    int likeNum = 0;  ///< likes received
    ENGINE_FIELDS(userId, name, rank, score, avatar, avatarFrame, likeNum)
};

// The reply of the three list requests.
struct CommonRankBody {
    std::vector<CommonRank> rankTindelVos;   ///< in rank order
    std::optional<CommonRank> rankTindelVo;  ///< the player's own row; none when not listed
    int rank = 0;                            ///< the player's settled rank (development list)
    int status = 0;                          ///< development: 0 running, 1 reward waiting, 2 received
    std::int64_t enterTimeStamp = 0;         ///< development: seconds until the list settles
    ENGINE_FIELDS(rankTindelVos, rankTindelVo, rank, status, enterTimeStamp)
};

// One row of the combined list: a CommonRank with the list it belongs to.
struct TotalRankBody : CommonRank {
    int type = 0;  ///< RankListType; `rank` is the place within that list
    ENGINE_FIELDS_BASE(CommonRank, type)
};

// The prize states (RankRewardState) of the Tindel or battle list.
struct RankRewardBody {
    int first = 0;
    int second = 0;
    int third = 0;
    ENGINE_FIELDS(first, second, third)
};

// A player's public profile as the leaderboard service answers it.
struct RankUserBody {
    int levelProgress = 0;  ///< campaign progress in percent
    int arenaWinNum = 0;
    int tindelNum = 0;
    int tindelHighStar = 0;
    int expeditionNum = 0;
    int difficultExpeditionNum = 0;
    int likeNum = 0;
    std::string showCards;  ///< the showcase's JSON text: slot -> {cardType, cardId, starLevel}
    ENGINE_FIELDS(levelProgress, arenaWinNum, tindelNum, tindelHighStar, expeditionNum,
                  difficultExpeditionNum, likeNum, showCards)
};

class RankListManager : public Singleton<RankListManager> {
public:
    static constexpr int kLikeGiantPoints = 10;
    static constexpr const char* kLikeGiantPointReason = "伟人点获取_排行榜点赞";

    int CurTindelRankScore = 0;  ///< the Tindel score last computed for upload
    bool TindelRankReward = false;
    bool BattleRankReward = false;
    bool DevelopRankReward = false;  ///< set only by Init
    std::optional<RankRewardBody> TindelRewardBody;
    std::optional<RankRewardBody> BattleRewardBody;
    std::vector<FriendItemData> FriendItemDatas;  ///< loaded with the total list

    // The start of a game: every score and fact uploaded, prize states and the development
    // list loaded, all at once.
    void Init();

    int CalculateTindelRankScore() const;
    // Uploads the recomputed Tindel score only when it grew.
    void TryReportTindelScoreToServer();
    // Stores the computed score without uploading it.
    void InitTindelRankScore();

    void ReportTindelScoreToServer();
    void ReportBattleScoreToServer(BattleRankType type, int typeValue);
    void ReportRankInfoToServer(UploadRankInfoType type, const std::string& typeValue);
    // Nothing while development uploads are locked; the score is the industry level sum / 10.
    void ReportDevelopScoreToServer();
    // The crusade battle just won, by the difficulty and the level index just played.
    void ReportExpeditionDataToServer();
    void ReportRankInfoExpeditionDataToServer();
    // After a god card's upgrade: its level, when no owned god card is higher.
    void ReportRankInfoGodHighStarToServer(const std::string& cardId);
    // Re-sends the stored Tindel score, the campaign score and the development score, so every
    // list shows the new portrait and frame.
    void UpdatePlayerAvatarAndFrame();

    void GetTindelRank(std::function<void(const CommonRankBody&)> callBack);
    void GetBattleRank(std::function<void(const CommonRankBody&)> callBack);
    void GetDevelopRank(std::function<void(const CommonRankBody&)> callBack);
    // Also refreshes FriendItemDatas from the friend service.
    void GetTotalRank(std::function<void(const std::vector<TotalRankBody>&)> callBack);
    void GetTindelReward(std::function<void()> callBack = nullptr);
    void GetBattleReward(std::function<void()> callBack = nullptr);
    // A list prize through the change journal: frameId, the prize's avatar frame, is granted once
    // the server marked the prize received, whether or not the list is still open.
    void ReceiveTindelReward(RankRewardType type, std::optional<int> frameId, std::function<void()> callBack);
    void ReceiveBattleReward(RankRewardType type, std::optional<int> frameId, std::function<void()> callBack);
    // onFailure hears of a refusal or a lost request, so the popup can free its click block.
    void ReceiveDevelopReward(std::function<void()> callBack, std::function<void()> onFailure = nullptr);
    // Seconds until the Tindel and battle lists settle.
    void GetRankListCountDown(std::function<void(int)> callback);
    // A player's public profile; the callback hears only of a success.
    void GetRankPlayerInfo(const std::string& userId, std::function<void(const RankUserBody&)> callback);
    // On success: the callback, +10 giant points and the day's flag of that list.
    void ReportLikeAction(const std::string& userId, RankListType likeType, std::function<void()> callback);

    static int GetDevelopRankReward(int rank);
    // Campaign progress in percent as the profile shows it: floor(level / lastOpen * 100) in
    // single precision (53 of 100 gives 52).
    static int ClearWarLevelProgress(int level, int lastOpen);

    bool CheckCanLikeActionByType(RankListType type) const;
    bool CheckCanLikeAction() const;
    void SaveLikeAction(RankListType likeType);
    bool NeedShowRedPoint() const;

    // The dump key "rank" of the program's --dump-state.
    static void RegisterStateDump();

private:
    void ReceivePrize(const char* route, RankRewardType type, std::optional<int> frameId,
                      std::function<void()> onSuccess);
    static bool AnyCanReceive(const RankRewardBody& body);
    void ReportClearWarLevel();
};
