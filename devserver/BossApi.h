// The weekly boss of activities "1" and "2": each account's standing per activity window (its
// tickets, damage score and layers broken), one ticket a day while the activity is open plus three
// by video, submissions only while it is open, and in the reward period the two diamond shares,
// each credited to the ledger once (the privilege share only to a holder of the privilege card).
// A body naming another player than the caller is refused.
#pragma once

#include <cstdint>
#include <string>

#include "devserver/Router.h"

namespace devserver {

class BossApi {
public:
    static constexpr int kFreeTotal = 3;     ///< video tickets a day
    static constexpr int kDailyTickets = 1;  ///< granted on each server day of the open phase
    // The most damage one submission reports, and where a window's total saturates: far past any
    // battle, and far enough below the largest double that every sum and comparison stays finite.
    static constexpr double kMaxScore = 1e300;
    static constexpr const char* kStatePrefix = "boss:state:";    ///< + activity id: the standing, JSON
    static constexpr const char* kWindowPrefix = "boss:window:";  ///< + activity id: the window of the damage
    static constexpr const char* kUserKey = "activity:user";      ///< {name, avatar, avatarFrame}

    // The most layers one battle of the boss breaks (data/WorldBoss.json, from the boss tables),
    // and the most one window's battles break together; 0 for an id that is no boss.
    static int MaxStepsPerBattle(const std::string& id);
    static std::int64_t MaxStepsPerWindow(const std::string& id);

    // The shares in diamonds, in 32-bit float from totalStep × 50 as the client works them; a
    // total past the most a window reaches counts as that most.
    static int NormalShare(std::int64_t totalStep);
    static int PrivilegeShare(std::int64_t totalStep);

    // POST "activity/login" {name, avatar, avatarFrame}: kept for the rankings; ActivityUserData.
    static ApiReply Login(ApiContext& ctx);
    // POST "activity/getActivityInfo_v2" {activityId, userId?}: the caller's AcTicketInfo.
    static ApiReply GetInfo(ApiContext& ctx);
    // POST "activity/getActivityTicket_v2" {activityId, force, userId}: one video ticket while
    // the activity is open and freeCount < freeTotal.
    static ApiReply GetTicket(ApiContext& ctx);
    // POST "activity/submitActivity_v2" {activityId, score, userId, step}: while open, takes a
    // ticket and adds the score (saturating at kMaxScore) and the step; the new AcTicketInfo. A
    // score past kMaxScore, or a step past one battle's layers or the window's, is 422 and changes
    // nothing.
    static ApiReply Submit(ApiContext& ctx);
    // POST "activity/checkRewards_v2" {activityId}: {normalGain, vipGain}, 0/1/2.
    static ApiReply CheckRewards(ApiContext& ctx);
    // POST "activity/getReward_v2" {activityId, gainType 0|1}: in the reward period, credits that
    // share's diamonds once.
    static ApiReply GetReward(ApiContext& ctx);
};

}  // namespace devserver
