#include "social/TFService.h"

#include "net/ApiService.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"

namespace {

using nlohmann::ordered_json;

template <class T>
void Fetch(engine::MonoBehaviour* obj, const char* path, ordered_json body, TFService::Callback<T> res) {
    MonoExtension::Post<T>(HttpUtils::RunnerOf(obj), path, std::move(body), std::move(res), true, true,
                           false);
}

void Act(engine::MonoBehaviour* obj, const char* path, ordered_json body, TFService::Action res) {
    MonoExtension::PostRaw(HttpUtils::RunnerOf(obj), path, std::move(body), std::move(res), true, true,
                           false);
}

}  // namespace

void TFService::GetFriends(engine::MonoBehaviour* obj, const Profile& me, Callback<FriendListBody> res) {
    Fetch<FriendListBody>(obj, ApiService::GetFriendList,
                          {{"userName", me.userName},
                           {"avatar", me.avatar},
                           {"avatarFrame", me.avatarFrame},
                           {"epoch", me.epoch}},
                          std::move(res));
}

void TFService::GetPourList(engine::MonoBehaviour* obj, Callback<std::vector<PourItemData>> res) {
    Fetch<std::vector<PourItemData>>(obj, ApiService::GetPourList, ordered_json::object(), std::move(res));
}

void TFService::FriendAddList(engine::MonoBehaviour* obj, Callback<std::vector<FriendApplyItemData>> res) {
    Fetch<std::vector<FriendApplyItemData>>(obj, ApiService::GetFriendApplyList, ordered_json::object(),
                                            std::move(res));
}

void TFService::GetDiscipleList(engine::MonoBehaviour* obj, Callback<DiscipleListBody> res) {
    Fetch<DiscipleListBody>(obj, ApiService::GetDiscipleList, ordered_json::object(), std::move(res));
}

void TFService::TeacherRequestList(engine::MonoBehaviour* obj,
                                   Callback<std::vector<TeacherApplyItemData>> res) {
    Fetch<std::vector<TeacherApplyItemData>>(obj, ApiService::GetTeacherApplyList, ordered_json::object(),
                                             std::move(res));
}

void TFService::ApplyToAddFriend(engine::MonoBehaviour* obj, const std::string& friendId, Action res) {
    Act(obj, ApiService::ApplyToAddFriend, {{"friendId", friendId}}, std::move(res));
}

void TFService::ConfirmFriendAdd(engine::MonoBehaviour* obj, const std::string& applicantId, Action res) {
    Act(obj, ApiService::ConfirmFriendApply, {{"friendId", applicantId}}, std::move(res));
}

void TFService::RefuseFriendApply(engine::MonoBehaviour* obj, const std::string& applicantId, Action res) {
    Act(obj, ApiService::RefuseFriendApply, {{"friendId", applicantId}}, std::move(res));
}

void TFService::DeleteFriend(engine::MonoBehaviour* obj, const std::string& friendId, Action res) {
    Act(obj, ApiService::DeleteFriend, {{"friendId", friendId}}, std::move(res));
}

void TFService::PourFriend(engine::MonoBehaviour* obj, const std::string& friendId, Action res) {
    Act(obj, ApiService::PourFriend, {{"friendId", friendId}}, std::move(res));
}

void TFService::ClaimReward(engine::MonoBehaviour* obj, const std::vector<std::string>& pourIds, Action res) {
    Act(obj, ApiService::ClaimPourReward, {{"pourIds", pourIds}}, std::move(res));
}

void TFService::SendStudentRequest(engine::MonoBehaviour* obj, const std::string& teacherId, int curEpoch,
                                   Action res) {
    Act(obj, ApiService::ApplyToAddTeacher, {{"teacherId", teacherId}, {"curEpoch", curEpoch}},
        std::move(res));
}

void TFService::ConfirmTeacher(engine::MonoBehaviour* obj, const std::string& discipleId, Action res) {
    Act(obj, ApiService::ConfirmTeacherApply, {{"discipleId", discipleId}}, std::move(res));
}

void TFService::RefuseTeacherApply(engine::MonoBehaviour* obj, const std::string& discipleId, Action res) {
    Act(obj, ApiService::RefuseTeacherApply, {{"discipleId", discipleId}}, std::move(res));
}

void TFService::ClaimStudentReward(engine::MonoBehaviour* obj, const std::string& discipleId, int rewardEpoch,
                                   Action res) {
    Act(obj, ApiService::ClaimTeacherReward, {{"discipleId", discipleId}, {"rewardEpoch", rewardEpoch}},
        std::move(res));
}

void TFService::UploadFlightCamp(engine::MonoBehaviour* obj, const std::string& userId,
                                 const std::string& campData, Action res) {
    Act(obj, ApiService::UploadEmbattle, {{"userId", userId}, {"campData", campData}}, std::move(res));
}

void TFService::SendEpochProgress(engine::MonoBehaviour* obj, int curEpoch, Action res) {
    MonoExtension::PostRaw(HttpUtils::RunnerOf(obj), ApiService::UploadEpoch, {{"curEpoch", curEpoch}},
                           std::move(res), false, false, false);
}
