// The epoch competition's client: enrols the player, logs in for the day and the reward states,
// reports the scores earned in the economy, loads the day rankings and the reward table, claims
// the daily rewards and opens the competition screen. Its enrolment, state and close time live in
// the arena record. Requests run on this object, which lives for the rest of the run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/MonoSingleton.h"
#include "data/ECScoreConfig.h"
#include "social/EpochComBodies.h"

class ArenaData;

class EpochComManager : public MonoSingleton<EpochComManager> {
public:
    static constexpr const char* kTypeName = "EpochComManager";

    static constexpr int RankState_None = 0;
    static constexpr int RankState_Loading = 1;
    static constexpr int RankState_CanShow = 2;
    static constexpr int RankState_NotShow = 3;

    static constexpr double kCloseDelaySeconds = 60;
    static constexpr double kLoginRetrySeconds = 10;  ///< of real time, after a failed login

    using LoginCallback = std::function<void(const EpochComLoginEntity&)>;
    using RankLists = std::map<int, std::vector<ECRankBody::ECRankEntity>>;
    using RankListCallback = std::function<void(const std::vector<ECRankBody>*)>;

    std::shared_ptr<ECScoreConfig> ScoreConfig;
    bool isEnableEpochCom = true;  ///< the feature switch; nothing sets it
    std::optional<EpochComLoginEntity> loginEntity;
    RankLists rankList;  ///< by day
    int rankState = RankState_None;

    void Awake() override;
    void Update() override;

    // Loads the reward table unless it is loaded.
    void LoadRankReward();
    // Enrols the player unless enrolled.
    void Register();
    // With `refresh`, a held answer is handed back at once. A login in flight sends nothing and
    // never calls back; a failure never calls back.
    void Login(LoginCallback callback, bool refresh);
    // Sends the score of that kind earned at the player's epoch; nothing while not enrolled.
    void ReportScore(ECType type, int count);
    // Calls back with the day lists, or with null on failure.
    void LoadRankList(RankListCallback callback);
    // The band of that rank: the exact rank, else the first band in the server's order that
    // reaches at least as far; none without one.
    const RankRewardEntity* GetRankReward(int rank) const;
    // The server credits the reward; the client only shows it.
    void ClaimReward(int day);
    void OpenEpochCompetitionUI();
    void CheckRankState(std::function<void()> onOver = nullptr);
    bool GetCanOpenEpochCom();

    bool LoginInFlight() const { return loginInFlight; }
    const std::vector<RankRewardEntity>& RewardTable() const { return rankReward; }
    // The lists of an answer, by day.
    static RankLists ByDay(const std::vector<ECRankBody>& lists);

private:
    std::shared_ptr<ArenaData> Arena() const;
    // All three rewards claimed: the competition closes a minute later.
    void ApplyClosingRule();

    bool loginInFlight = false;
    std::optional<double> loginFailedAt;  ///< real time of the last failed login
    bool rankRewardLoaded = false;
    bool rankRewardInFlight = false;
    std::vector<RankRewardEntity> rankReward;  ///< in the server's order; rank -> band by lookup
};
