// The friends-and-mentors game-server calls, one per path, each with its request fields. Every
// call is a POST with the error toast and the loading cover on and no resend, except the silent
// epoch report. A call runs on the given scene object (the screen or row that sent it), so a
// reply for one destroyed meanwhile is dropped; null runs it on the process-wide request object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/ResponseBody.h"
#include "social/TFBodies.h"

namespace engine {
class MonoBehaviour;
}
struct HttpEnvelope;

class TFService {
public:
    template <class T>
    using Callback = std::function<void(const ResponseBody<T>&)>;
    using Action = std::function<void(const HttpEnvelope&)>;

    // The player as friends see them; the server answers the friend list.
    struct Profile {
        std::string userName;
        std::string avatar;
        std::string avatarFrame;
        int epoch = 0;
    };

    static void GetFriends(engine::MonoBehaviour* obj, const Profile& me, Callback<FriendListBody> res);
    static void GetPourList(engine::MonoBehaviour* obj, Callback<std::vector<PourItemData>> res);
    static void FriendAddList(engine::MonoBehaviour* obj, Callback<std::vector<FriendApplyItemData>> res);
    static void GetDiscipleList(engine::MonoBehaviour* obj, Callback<DiscipleListBody> res);
    static void TeacherRequestList(engine::MonoBehaviour* obj,
                                   Callback<std::vector<TeacherApplyItemData>> res);

    static void ApplyToAddFriend(engine::MonoBehaviour* obj, const std::string& friendId, Action res);
    static void ConfirmFriendAdd(engine::MonoBehaviour* obj, const std::string& applicantId, Action res);
    static void RefuseFriendApply(engine::MonoBehaviour* obj, const std::string& applicantId, Action res);
    static void DeleteFriend(engine::MonoBehaviour* obj, const std::string& friendId, Action res);
    static void PourFriend(engine::MonoBehaviour* obj, const std::string& friendId, Action res);
    // Through the change journal, under one id until answered (at the next start too): the
    // server credits the pours' buckets itself. A press while the same claim is open sends that
    // one again. res hears each answer; the screen may be gone by then.
    static void ClaimReward(const std::vector<std::string>& pourIds, Action res);
    static void SendStudentRequest(engine::MonoBehaviour* obj, const std::string& teacherId, int curEpoch,
                                   Action res);
    static void ConfirmTeacher(engine::MonoBehaviour* obj, const std::string& discipleId, Action res);
    static void RefuseTeacherApply(engine::MonoBehaviour* obj, const std::string& discipleId, Action res);
    // Through the change journal as ClaimReward: the server marks the epoch claimed and the
    // device pays the epoch's rewards in the commit that settles it, whether or not the tab is open.
    static void ClaimStudentReward(const std::string& discipleId, int rewardEpoch, Action res);
    static constexpr const char* kTeacherRewardLabel = "师徒奖励";
    // The army friends fight, as army JSON.
    static void UploadFlightCamp(engine::MonoBehaviour* obj, const std::string& userId,
                                 const std::string& campData, Action res);
    // No toast, no loading cover.
    static void SendEpochProgress(engine::MonoBehaviour* obj, int curEpoch, Action res);
};
