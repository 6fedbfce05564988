// The event server of the ranked timed events: per activity id and account, a standing in the
// activity's current period (its window in the activity schedule) with a group of up to 50
// players, the submitted score, the final rank once the period ended, and the rank reward of the
// authored bands (data/EventRankReward.json), credited to the ledger once. Activity "3" (the IM
// event) keeps its score as the last submitted big-number text; "4" sums whole scores.
#pragma once

#include <cstdint>

#include "devserver/Router.h"

namespace devserver {

class EventServerApi {
public:
    static constexpr int kGroupSize = 50;
    static constexpr const char* kStandingPrefix = "event:standing:";  ///< + activity id: JSON
    static constexpr std::int64_t kMaxScore = 2147483647;  ///< one "4" score and its total at most

    // POST "gameActivity/playerLogin_v2" {activityId, extra, name, avatar, avatarFrame}: places
    // the caller into a group of the period at its first login there (newGroup true);
    // IMActivityPlayerInfo {groupId, rank, newGroup, detail}.
    static ApiReply Login(ApiContext& ctx);
    // POST "gameActivity/submitActivity_v2" {activityId, activityResult: {result}}: while the
    // activity is open, "4" adds result (a whole number up to kMaxScore) to the caller's score,
    // which saturates at kMaxScore; "3" replaces it by result (a non-negative big-number text of
    // at most KeptText::kScoreBytes, else 422; 409 outside the open window).
    static ApiReply Submit(ApiContext& ctx);
    // GET "gameActivity/loadRank" {activityId}: the caller's group by score, {rankList, player}.
    static ApiReply LoadRank(ApiContext& ctx);
    // GET "gameActivity/LoadAllRankReward" {activityId}: {rewards: [{rank, list}]}.
    static ApiReply LoadAllRankReward(ApiContext& ctx);
    // GET "activity/checkRewards_develop_v1" {activityId}: {receiveState, rank}; 1 with the final
    // rank once the caller's period ended, 2 once received, else 0.
    static ApiReply CheckRewards(ApiContext& ctx);
    // POST "gameActivity/getReward_v2" {activityId}: only in state 1; credits the band's
    // server-kept kinds and sets state 2.
    static ApiReply GetReward(ApiContext& ctx);
    // GET "activity/getIMActivityDiamondGifts": the authored gifts (data/IMDiamondGifts.json) with
    // the caller's buyCount in the IM event's window.
    static ApiReply GetDiamondGifts(ApiContext& ctx);
    // POST "activity/buyIMActivityDiamondGift" {giftId}: 403 at maxCount, spends price diamonds
    // (409 when short) and counts the purchase, all or nothing; data the new count.
    static ApiReply BuyDiamondGift(ApiContext& ctx);
};

}  // namespace devserver
