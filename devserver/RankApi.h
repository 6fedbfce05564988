// The leaderboards: one board shared by every account, holding each uploader's identity (name,
// avatar, frame from its latest upload), its Tindel, fight and development scores, its profile
// facts and likes, and the prizes of the last weekly settlement (Monday 00:00 UTC+8). Every
// upload and claim works on the token's account only.
#pragma once

#include <cstdint>

#include "devserver/Router.h"

namespace devserver {

class RankApi {
public:
    static constexpr int kRefusedLike = 403;     ///< a self-like, or the list's like of the day already made
    static constexpr int kLikeGiantPoints = 10;  ///< a like's reward, booked with it
    static constexpr int kNoPrize = 409;         ///< a prize that is not CanReceive, a reward not waiting
    static constexpr int kBadType = 422;         ///< a type outside its enumeration

    // Unix seconds of the settlement that opens the week holding `now`, and of the next one.
    static std::int64_t WeekStart(std::int64_t now);
    static std::int64_t NextSettlement(std::int64_t now);

    // POST "rank/uploadTindelScore" {score, avatar, avatarFrame, name}.
    static ApiReply UploadTindelScore(ApiContext& ctx);
    // POST "rank/uploadFightScore" {type, typeValue, ...}: ClearWarLevel sets the level part of
    // the fight score; every other event adds its authored points.
    static ApiReply UploadFightScore(ApiContext& ctx);
    // POST "rank/uploadDevelopmentScore" {score, ...}.
    static ApiReply UploadDevelopmentScore(ApiContext& ctx);
    // POST "rank/uploadRankInfo" {type, typeValue (text), ...}: a profile fact.
    static ApiReply UploadRankInfo(ApiContext& ctx);
    // GET the three lists: the top rows (every uploader, zero included) and the caller's own.
    static ApiReply GetTindelRankList(ApiContext& ctx);
    static ApiReply GetFightRankList(ApiContext& ctx);
    static ApiReply GetDevelopmentRankList(ApiContext& ctx);
    // GET "rank/getTotalRankList": the top rows of each list, each with its list's type.
    static ApiReply GetTotalRankList(ApiContext& ctx);
    // GET the caller's prize states of the last settlement, {first, second, third}.
    static ApiReply GetTindelReward(ApiContext& ctx);
    static ApiReply GetFightReward(ApiContext& ctx);
    // POST {type}: a CanReceive prize becomes AlreadyReceived.
    static ApiReply ReceiveTindelReward(ApiContext& ctx);
    static ApiReply ReceiveFightReward(ApiContext& ctx);
    // POST "rank/receiveDevelopmentReward": credits the settled rank's giant points once.
    static ApiReply ReceiveDevelopmentReward(ApiContext& ctx);
    // GET "rank/rankReward": seconds until the next settlement.
    static ApiReply RankReward(ApiContext& ctx);
    // GET "rank/getRankInfo" {userId}: any account's profile.
    static ApiReply GetRankInfo(ApiContext& ctx);
    // POST "rank/likes" {userId, type}: one like per list and server day, never of oneself.
    static ApiReply Likes(ApiContext& ctx);
};

}  // namespace devserver
