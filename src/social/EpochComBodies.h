// The epoch competition's kinds of score and the bodies of its game-server calls, with the
// server's JSON keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"

enum class ECType { Rev = 0, Tech = 1, Miracle = 2, NextLevel = 3 };

// The member name of a kind, as the analytics event carries it.
const char* ECTypeName(ECType type);

// The enrolment answer.
struct EpochComRegister {
    std::string groupId;
    double restTime = 0;  ///< not read

    ENGINE_FIELDS(groupId, restTime)
};

// The login answer: the day and the three daily reward states.
struct EpochComLoginEntity {
    static constexpr int kDays = 3;
    static constexpr int StateClaimable = 1;
    static constexpr int StateClaimed = 2;

    double rewardTime = 0;  ///< seconds until the current day's reward can be claimed
    int curDay = 0;         ///< the current day, from 1
    int rewardState_1 = 0;  ///< 1 claimable, 2 claimed, else not yet
    int rewardState_2 = 0;
    int rewardState_3 = 0;
    double restTime = 0;  ///< seconds; counted down, never read

    // The state of day 1, 2 or 3; 0 for any other day.
    int GetRewardState(int day) const;
    // Sets the state of day 1, 2 or 3; any other day changes nothing.
    void SetRewardState(int day, int state);
    bool AllClaimed() const;

    ENGINE_FIELDS(rewardTime, curDay, rewardState_1, rewardState_2, rewardState_3, restTime)
};

struct RewardEntity {
    std::string type;  ///< a GameRewardType member name
    int amount = 0;
    std::string param;

    // None for a type that names no reward kind.
    std::optional<RewardConfig> GetReward() const;

    ENGINE_FIELDS(type, amount, param)
};

// One band of the reward table: what `rank` (and the ranks the band covers) earns.
struct RankRewardEntity {
    int rank = 0;
    std::vector<RewardEntity> list;

    ENGINE_FIELDS(rank, list)
};

struct ClaimRewardEntity {
    std::vector<RewardEntity> reward;

    ENGINE_FIELDS(reward)
};

// The ranking of one day.
struct ECRankBody {
    struct ECRankEntity {
        std::string playerId;
        std::string name;
        std::string playerAvatar;
        std::string playerAvatarFrame;
        int playerRank = 0;  ///< from 1
        std::string detail;
        int score = 0;

        ENGINE_FIELDS(playerId, name, playerAvatar, playerAvatarFrame, playerRank, detail, score)
    };

    int day = 0;
    std::vector<ECRankEntity> list;  ///< by score, best first

    ENGINE_FIELDS(day, list)
};

// The reported day's total.
struct ECScoreBody {
    int score = 0;

    ENGINE_FIELDS(score)
};
