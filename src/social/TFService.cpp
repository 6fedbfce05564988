/*
 * Posts the friend and mentor requests by two paths. Plain calls go through Fetch, when the reply
 * has a typed body, or Act, when the caller wants the bare envelope. The two reward claims go
 * through JournalClaim instead, which takes no scene object and sends an open claim again rather
 * than adding a second one. A settled mentor claim comes back to the handler registered under
 * kTeacherRewardAction, which pays the rewards stored with the entry and then marks the cached
 * disciple row.
 */
#include "social/TFService.h"

#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/HttpUtils.h"
#include "net/MonoExtension.h"
#include "social/TFConfig.h"
#include "social/TFMgr.h"

namespace {

using nlohmann::ordered_json;

// T has to be named at each call, as it decides how the reply's body is read before res hears it.
template <class T>
void Fetch(engine::MonoBehaviour* obj, const char* path, ordered_json body, TFService::Callback<T> res) {
    MonoExtension::Post<T>(HttpUtils::RunnerOf(obj), path, std::move(body), std::move(res), true, true,
                           false);
}

// For calls where success or failure is all that matters: res gets the envelope as it came, with
// no typed body.
void Act(engine::MonoBehaviour* obj, const char* path, ordered_json body, TFService::Action res) {
    MonoExtension::PostRaw(HttpUtils::RunnerOf(obj), path, std::move(body), std::move(res), true, true,
                           false);
}

// Sends the claim, or the open one of the same route and body again under its id.
void JournalClaim(const char* route, ordered_json body, const std::string& action, ordered_json part,
                  TFService::Action res) {
    // The journal's own flag is dropped here, so res judges the answer by the envelope alone. An
    // empty res is allowed.
    ChangeJournal::Done done = [res = std::move(res)](bool, const HttpEnvelope& e) {
        if (res) res(e);
    };
    ChangeJournal* journal = ChangeJournal::Instance();
    // A match needs the same route and an equal body, and JSON arrays compare in order: with
    // pourIds p1, p2 open, a claim for p2, p1 is a different one and gets its own entry.
    for (const PendingChange& open : journal->Open())
        if (open.route == route && open.body == body) {
            // Only the id and the callback go along, so the open entry keeps its first action and
            // part and the new ones are dropped. The loop has to end here because done has been
            // moved away.
            journal->Retry(open.id, std::move(done));
            return;
        }
    journal->Submit(route, std::move(body), action, std::move(part), std::move(done));
}

// Stored with the entry and looked up when the answer comes, possibly after a restart, so a
// changed string would part open entries from their handler.
constexpr const char* kTeacherRewardAction = "teacherEpochReward";

// An epoch the server marked claimed: its rewards, and the mark on the cached disciple row.
[[maybe_unused]] const bool kTeacherRewardRegistered = ChangeJournal::RegisterAction(
    kTeacherRewardAction, [](const PendingChange& change, const HttpEnvelope&, bool made) {
        // A claim that was not made pays nothing and leaves the row unmarked, but reports true
        // like a paid one.
        if (!made) return true;
        // Without a rewards part the list stays empty and no gain is made, while the row below is
        // still marked.
        std::vector<RewardConfig> rewards;
        if (change.part.contains("rewards"))
            (void)engine::json::Read(change.part["rewards"], rewards, "teacher reward");
        if (!rewards.empty()) RewardH::GainMulti(rewards, TFService::kTeacherRewardLabel);
        // Paying comes first and does not depend on the manager, which may not exist when the
        // answer arrives. The mark only keeps an already loaded list in step.
        if (TFMgr* mgr = TFMgr::HeldInstance(); mgr && mgr->teacherData) {
            const std::string discipleId = change.body.value("discipleId", "");
            // The claim states are keyed by text, so a rewardEpoch of 100 is marked under "100".
            const std::string epoch = std::to_string(change.body.value("rewardEpoch", 0));
            for (DiscipleItemData& disciple : mgr->teacherData->discipleList)
                if (disciple.discipleId == discipleId) disciple.epochClaimState.insert_or_assign(epoch, true);
        }
        return true;
    });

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

// The applicant's id travels under friendId, as in the other friend calls, so only the route tells
// confirming from refusing.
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

// No action name and no part: nothing is left for the device to do when this claim settles.
void TFService::ClaimReward(const std::vector<std::string>& pourIds, Action res) {
    JournalClaim(ApiService::ClaimPourReward, {{"pourIds", pourIds}}, {}, nullptr, std::move(res));
}

void TFService::SendStudentRequest(engine::MonoBehaviour* obj, const std::string& teacherId, int curEpoch,
                                   Action res) {
    Act(obj, ApiService::ApplyToAddTeacher, {{"teacherId", teacherId}, {"curEpoch", curEpoch}},
        std::move(res));
}

// Called on the mentor's side, so the body names the disciple, where SendStudentRequest names the
// teacher.
void TFService::ConfirmTeacher(engine::MonoBehaviour* obj, const std::string& discipleId, Action res) {
    Act(obj, ApiService::ConfirmTeacherApply, {{"discipleId", discipleId}}, std::move(res));
}

void TFService::RefuseTeacherApply(engine::MonoBehaviour* obj, const std::string& discipleId, Action res) {
    Act(obj, ApiService::RefuseTeacherApply, {{"discipleId", discipleId}}, std::move(res));
}

void TFService::ClaimStudentReward(const std::string& discipleId, int rewardEpoch, Action res) {
    // The rewards as the button showed them, kept with the entry: a later table does not change
    // what this claim pays.
    std::vector<RewardConfig> rewards;
    // With no table held, no row for the epoch or an empty row, the claim is still sent with an
    // empty list, and its handler then only marks the epoch.
    if (const TFConfig* config = TFConfig::Held()) {
        auto it = config->teacherRewardMap.find(rewardEpoch);
        if (it != config->teacherRewardMap.end() && it->second) rewards = it->second->rewardList;
    }
    // The rewards sit in the part, not in the body, so they play no role in finding an open claim:
    // a second press after a table change still resends the first entry.
    JournalClaim(ApiService::ClaimTeacherReward, {{"discipleId", discipleId}, {"rewardEpoch", rewardEpoch}},
                 kTeacherRewardAction, {{"rewards", engine::json::Write(rewards)}}, std::move(res));
}

void TFService::UploadFlightCamp(engine::MonoBehaviour* obj, const std::string& userId,
                                 const std::string& campData, Action res) {
    Act(obj, ApiService::UploadEmbattle, {{"userId", userId}, {"campData", campData}}, std::move(res));
}

void TFService::SendEpochProgress(engine::MonoBehaviour* obj, int curEpoch, Action res) {
    // Posts directly because Act has the toast and the loading cover switched on.
    MonoExtension::PostRaw(HttpUtils::RunnerOf(obj), ApiService::UploadEpoch, {{"curEpoch", curEpoch}},
                           std::move(res), false, false, false);
}
