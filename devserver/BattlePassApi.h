// The battle pass, per account: periods of the authored length from the authored start day
// (data/BattlePass.json, compiled in), counted on the server clock, the level-up and reward
// tables, point gains with level-ups, claims that credit the server-kept kinds of a reward to
// the ledger, points bought with diamonds, and the gold flag of a period. An account's pass
// belongs to one period; every call sees a pass of an older period as a fresh one of the
// current period, and "updateBattlePassPeriod_v1" stores that move. The old-style "game/*"
// paths answer a closed old pass unless a test script answers them.
#pragma once

#include <cstdint>

#include "devserver/Router.h"

namespace devserver {

class BattlePassApi {
public:
    // Account data: the pass as JSON {period, level, point, free, gold}; the periods with gold.
    static constexpr const char* kPassKey = "battlePass";
    static constexpr const char* kGoldPeriodsKey = "battlePass:goldPeriods";

    // The current period (from 1) and the seconds left in it.
    static std::int64_t PeriodOf(std::int64_t now);
    static std::int64_t SecondsLeft(std::int64_t now);
    // Sets the gold flag of the caller's current period (a completed gold-pass order).
    static void SetGold(ApiContext& ctx);

    // POST "game/new/getBattlePassInfo": BattlePassInfoBody.
    static ApiReply GetInfo(ApiContext& ctx);
    // POST "game/new/getBattlePassRewardConfig": the reward rows.
    static ApiReply GetRewardConfig(ApiContext& ctx);
    // POST "game/new/getBattlePassUpgradeCondition": the level-up rows.
    static ApiReply GetUpgradeCondition(ApiContext& ctx);
    // POST {battlePassPoint > 0}: {battlePassPoint, battlePassLevel} after the level-ups.
    static ApiReply GainPoint(ApiContext& ctx);
    // POST {level, battlePassType}: a level at or below the account's, gold only with the flag,
    // once; the reward's server-kept kinds are credited.
    static ApiReply ClaimReward(ApiContext& ctx);
    // POST {}: claims every claimable reward; the claimed [{level, type}].
    static ApiReply QuickClaim(ApiContext& ctx);
    // GET: diamonds per point.
    static ApiReply GetDiamondToPoint(ApiContext& ctx);
    // POST {point > 0}: takes point × the rate of diamonds, all or nothing, then adds the points.
    static ApiReply ConsumeDiamondsUpgrade(ApiContext& ctx);
    // POST: stores the move of the caller's pass to the current period.
    static ApiReply UpdatePeriod(ApiContext& ctx);
    // POST {type}: debug accounts only (--cheat-allow): 2 sets the gold flag, 1 adds the points
    // of one level-up.
    static ApiReply Cheat(ApiContext& ctx);
    // The old-style paths: a closed pass, no rows.
    static ApiReply OldInfo(ApiContext& ctx);
    static ApiReply OldRows(ApiContext& ctx);
    // POST "test/battlePassGold" {} (token): the caller's current period gets the gold flag.
    static ApiReply TestGold(ApiContext& ctx);
};

}  // namespace devserver
