// The crossover event's points and stage claims, per account, while its open window (ActivityApi)
// runs. The stage needs are this server's copy of the authored ones.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class LinkageApi {
public:
    // GET "linkage/getGameData": {linkagePoint}.
    static ApiReply GetGameData(ApiContext& ctx);
    // POST "linkage/getLinkagePoint" {linkagePoint}: adds a positive amount while the window is
    // open; refused otherwise.
    static ApiReply GainPoint(ApiContext& ctx);
    // POST "linkage/cheatGetLinkagePoint" {linkagePoint}: debug accounts only (--cheat-allow).
    static ApiReply CheatGainPoint(ApiContext& ctx);
    // POST "linkage/getStageRewardMap": the four stages, [{stage, isClaim}].
    static ApiReply GetStageRewardMap(ApiContext& ctx);
    // POST "linkage/canClaimStageReward" {stageNeedLinkagePoint}: whether the points reach it.
    static ApiReply CanClaimStageReward(ApiContext& ctx);
    // POST "linkage/claimStageReward" {stage}: true once the points reach the stage's cumulative
    // need and it was not claimed before; refused otherwise.
    static ApiReply ClaimStageReward(ApiContext& ctx);
};

}  // namespace devserver
