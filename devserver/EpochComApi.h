// The epoch competition: enrolled accounts are put into groups of up to kGroupSize, and each
// group's competition runs three server days from the day the group was opened (day 1). Each
// member has a score per day; a finished day's reward is the band of the member's rank that day,
// credited by this server from its own table once per day. Groups belong to no account: they
// live under an owner no account can have and change only through the caller's own membership.
#pragma once

#include <cstdint>

#include "devserver/Router.h"

namespace devserver {

class EpochComApi {
public:
    static constexpr int kGroupSize = 30;
    static constexpr int kDays = 3;

    // POST "epochCompetition/register" {name, avatar, avatarFrame}: the caller's group, joined by
    // the first call; {groupId, restTime}.
    static ApiReply Register(ApiContext& ctx);
    // POST "epochCompetition/login" {name, avatar, avatarFrame}: {rewardTime, curDay,
    // rewardState_1..3, restTime}; refused before enrolment.
    static ApiReply Login(ApiContext& ctx);
    // POST "epochCompetition/reportScore" {score}: adds a positive score to the current day;
    // {score: the day's total}.
    static ApiReply ReportScore(ApiContext& ctx);
    // GET "epochCompetition/rankList": one ranking per day from 1 to the current day.
    static ApiReply RankList(ApiContext& ctx);
    // GET "epochCompetition/RewardList": the reward bands, best rank first.
    static ApiReply RewardList(ApiContext& ctx);
    // POST "epochCompetition/claimReward" {day}: credits a finished day's band once; {reward}.
    static ApiReply ClaimReward(ApiContext& ctx);
};

}  // namespace devserver
