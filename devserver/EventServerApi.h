// The event server of the ranked timed events: per activity id and account, a standing in the
// activity's current period (its window in the activity schedule) with a group of up to 50
// players, the submitted score, the final rank once the period ended, and the rank reward of the
// authored bands (data/EventRankReward.json), credited to the ledger once.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class EventServerApi {
public:
    static constexpr int kGroupSize = 50;
    static constexpr const char* kStandingPrefix = "event:standing:";  ///< + activity id: JSON

    // POST "gameActivity/playerLogin_v2" {activityId, extra, name, avatar, avatarFrame}: places
    // the caller into a group of the period at its first login there (newGroup true);
    // IMActivityPlayerInfo {groupId, rank, newGroup, detail}.
    static ApiReply Login(ApiContext& ctx);
    // POST "gameActivity/submitActivity_v2" {activityId, activityResult: {result}}: adds result
    // to the caller's score while the activity is open.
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
};

}  // namespace devserver
