// Friends and mentors: one relation store shared by every account (friends, applications, pours,
// teachers and disciples, the armies friends fight). The caller is always the token's account;
// every id in a body names the other party, and a request acts only on what concerns the caller
// (an application to the caller, a pour made to the caller, the caller's own disciple).
#pragma once

#include "devserver/Router.h"

namespace devserver {

class FriendApi {
public:
    static constexpr int kFriendLimit = 20;      ///< friends of one player
    static constexpr int kDiscipleLimit = 5;     ///< disciples of one teacher
    static constexpr int kRewardEpochs = 5;      ///< disciple epochs with a teacher reward: 1 to this
    static constexpr int kLastStudentEpoch = 2;  ///< a player asks for a teacher in epochs 1 and 2 only

    // POST "friend/getFriends" {userName, avatar, avatarFrame, epoch}: keeps the caller's profile
    // and epoch; the FriendListBody.
    static ApiReply GetFriends(ApiContext& ctx);
    // POST "friend/getPourList": the pours made to the caller and not yet claimed.
    static ApiReply GetPourList(ApiContext& ctx);
    // POST "friend/friendAddList": the applications to the caller.
    static ApiReply FriendAddList(ApiContext& ctx);
    // POST "friend/applyToAddFriend" {friendId}.
    static ApiReply ApplyToAddFriend(ApiContext& ctx);
    // POST "friend/confrimFriendAdd" and "friend/refuseFriendApply" {friendId}: an application
    // to the caller.
    static ApiReply ConfirmFriendAdd(ApiContext& ctx);
    static ApiReply RefuseFriendApply(ApiContext& ctx);
    // POST "friend/deleteFriend" {friendId}: both sides.
    static ApiReply DeleteFriend(ApiContext& ctx);
    // POST "friend/pourFriend" {friendId}: once per friend per server day.
    static ApiReply PourFriend(ApiContext& ctx);
    // POST "friend/claimReward" {pourIds}: the caller's own unclaimed pours, all or none; one
    // common water bucket each, credited to the ledger.
    static ApiReply ClaimReward(ApiContext& ctx);
    // POST "friend/getDiscipleList": {teacherId, discipleList}.
    static ApiReply GetDiscipleList(ApiContext& ctx);
    // POST "friend/teacherRequestList": the requests to the caller to be their teacher.
    static ApiReply TeacherRequestList(ApiContext& ctx);
    // POST "friend/sendStudentRequest" {teacherId, curEpoch}.
    static ApiReply SendStudentRequest(ApiContext& ctx);
    // POST "friend/comfrimTeacher" and "friend/refuseTeacherApply" {discipleId}: a request to
    // the caller.
    static ApiReply ConfirmTeacher(ApiContext& ctx);
    static ApiReply RefuseTeacherApply(ApiContext& ctx);
    // POST "friend/claimStudentReward" {discipleId, rewardEpoch}: once per disciple and epoch.
    static ApiReply ClaimStudentReward(ApiContext& ctx);
    // POST "friend/uploadFlightCamp" {userId, campData}: the caller's army for friends to fight;
    // userId must be an id of the caller's account.
    static ApiReply UploadFlightCamp(ApiContext& ctx);
};

}  // namespace devserver
