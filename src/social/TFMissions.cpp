/*
 * Shows missions as rows, opens a claim screen for a pressed row and pays the rewards. A row
 * passes its mission id to the screen, which lists the rewards and lets the player claim once the
 * goal is reached. The claim goes to RewardH under a kind name; the handler registered here for
 * that kind marks the mission when the payment is made. Screen and payment are independent after
 * that: the screen closes at once, and the reward display and tab refresh follow from the
 * payment's callback.
 */
#include "social/TFMissions.h"

#include "boot/AssetsLoaderMgr.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "net/AccountManager.h"
#include "shop/Item_Reward_Common.h"
#include "shop/Item_Reward_Giant.h"
#include "social/TFConfig.h"
#include "social/TFHelper.h"
#include "social/TFMgr.h"
#include "social/UI_Friend.h"
#include "social/UI_Teacher.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

namespace {

// The fields both mission kinds share, looked up by the twin's flag.
struct TFMissionView {
    // Both pointers lead into the held configuration and stay null when the id is unknown, which
    // callers must test; the icon path is a copy.
    const std::vector<std::string>* coe = nullptr;
    const std::vector<RewardConfig>* rewards = nullptr;
    std::string icon;
};

TFMissionView TFMissionLookup(bool teacher, const std::string& id) {
    TFMissionView view;
    if (teacher) {
        if (const TeacherTaskData* t = TFHelper::GetTeacherTaskData(id)) {
            view.coe = &t->coe;
            view.rewards = &t->rewardList;
            view.icon = t->icon;
        }
    } else if (const FriendTaskData* f = TFHelper::GetFriendTaskData(id)) {
        view.coe = &f->coe;
        view.rewards = &f->rewardList;
        view.icon = f->icon;
    }
    return view;
}

void TFMissionShow(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The same names serve registration and OnClaimBtn. A claim sent under a name without a handler
// would have nothing to mark its mission.
constexpr const char* kFriendMissionClaim = "friendMission";
constexpr const char* kTeacherMissionClaim = "teacherMission";

// A mission's mark, written in the commit that pays its rewards; `of` is the mission id.
bool MarkMission(bool teacher, const nlohmann::ordered_json& of, bool paid) {
    // An unpaid outcome, or an id that is no string, changes no mark and still returns true; false
    // is returned only when there is no record to mark.
    if (!paid || !of.is_string()) return true;
    TFMgr* mgr = TFMgr::Instance();
    if (!mgr || !mgr->tfData) return false;
    const std::string id = of.get<std::string>();
    if (teacher)
        mgr->GetTFData().CompleteTeacherTask(id);
    else
        mgr->GetTFData().CompleteFriendTask(id);
    // Comes after the mark is set and saved. Without an account manager the upload is skipped and
    // the result is still true.
    if (AccountManager* account = AccountManager::Instance())
        account->PushSaveData(true, nullptr, teacher ? "传火奖励上传" : "好友奖励上传", false);
    return true;
}

// Registered while the program's static objects are initialized, so the handler does not depend on
// a mission screen having been opened. The constant itself is never read.
[[maybe_unused]] const bool kFriendMissionRegistered = RewardH::RegisterClaim(
    kFriendMissionClaim,
    [](const nlohmann::ordered_json& of, bool paid) { return MarkMission(false, of, paid); });
[[maybe_unused]] const bool kTeacherMissionRegistered = RewardH::RegisterClaim(
    kTeacherMissionClaim,
    [](const nlohmann::ordered_json& of, bool paid) { return MarkMission(true, of, paid); });

}  // namespace

void Item_TFMission::Set(const std::string& id) {
    CurId = id;
    TFMissionView view = TFMissionLookup(teacher, id);
    // An empty path leaves the picture the row already had.
    if (icon_img && !view.icon.empty())
        icon_img->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(view.icon));
    if (des_txt) des_txt->text(teacher ? TFHelper::GetTeacherTaskDes(id) : TFHelper::GetFriendTaskDes(id));
    const int progress = teacher ? TFHelper::GetTeacherTaskProgress(id) : TFHelper::GetFriendTaskProgress(id);
    // The goal is shown as authored, so progress 3 with coe {"5"} reads 3/5; an unknown mission or
    // empty coe leaves the part after the slash blank.
    const std::string goal = view.coe && !view.coe->empty() ? view.coe->front() : std::string();
    if (progress_txt) progress_txt->text(engine::NetFormat::Format("{0}/{1}", progress, goal));
    const TFData& data = TFMgr::Instance()->GetTFData();
    const bool claimed = teacher ? data.IsClaimedTask_Teacher(id) : data.IsClaimedTask_Friend(id);
    // Depends on the claim alone: an unfinished mission keeps its button, which opens the screen
    // to show the rewards with claiming disabled.
    TFMissionShow(reward_btn.get(), !claimed);
    TFMissionShow(finished_img.get(), claimed);
    if (reward_btn) {
        // Set can run again on the same row; without the removal one press would open a screen for
        // each earlier Set.
        reward_btn->onClick().RemoveAllListeners();
        engine::Ref<Item_TFMission> self(this);
        reward_btn->onClick().AddListener([self] {
            if (self) self->OnRewardBtn();
        });
    }
}

void Item_TFMission::OnRewardBtn() {
    // The screen opens asynchronously, so it gets a copy of the id as it was at the press, even if
    // the row is Set to another mission meanwhile.
    const std::string id = CurId;
    auto set = [id](UI_ClaimReward_TFMission* screen) {
        if (screen) screen->Set(id);
    };
    if (teacher)
        UIMgr::TryAsyncOpen<UI_ClaimReward_TeacherMission>("", set);
    else
        UIMgr::TryAsyncOpen<UI_ClaimReward_FriendMission>("", set);
}

void UI_ClaimReward_TFMission::Awake() {
    engine::Ref<UI_ClaimReward_TFMission> self(this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseBtn();
        });
    // The two reward objects are only templates for Set to clone, so they are kept hidden.
    if (reward_common) reward_common->SetActive(false);
    if (reward_giant) reward_giant->SetActive(false);
}

void UI_ClaimReward_TFMission::OnCloseBtn() {
    UIMgr::Instance()->DisposeUI(this);
}

void UI_ClaimReward_TFMission::ResetAll() {
    for (auto it = itemCache.rbegin(); it != itemCache.rend(); ++it)
        if (*it) engine::Object::Destroy(it->get());
    itemCache.clear();
}

void UI_ClaimReward_TFMission::Set(const std::string& id) {
    CurId = id;
    // Clears the rows of an earlier Set, which would otherwise stay above the new ones.
    ResetAll();
    TFMissionView view = TFMissionLookup(teacher, id);
    if (view.rewards && reward_content) {
        for (const RewardConfig& reward : *view.rewards) {
            const bool giant = reward.type == GameRewardType::Giant;
            engine::GameObject* tpl = giant ? reward_giant.get() : reward_common.get();
            // A missing template drops only this row from view; the payment takes the configured
            // list, not the rows.
            if (!tpl) continue;
            engine::GameObject* go = engine::Instantiate(tpl, reward_content.get());
            if (!go) continue;
            // The clone starts inactive like its template.
            go->SetActive(true);
            if (giant) {
                if (auto* row = go->GetComponent<Item_Reward_Giant>()) row->Set(reward);
            } else if (auto* row = go->GetComponent<Item_Reward_Common>()) {
                row->Set(reward, "");
            }
            itemCache.emplace_back(go);
        }
    }
    // Decides both whether the button can be pressed and which label it shows. It is a snapshot:
    // progress arriving later does not change it until the next Set.
    const bool complete = teacher ? TFHelper::IsCompleteTeacherTask(id) : TFHelper::IsCompleteFriendTask(id);
    if (claim_btn) {
        claim_btn->interactable(complete);
        claim_btn->onClick().RemoveAllListeners();
        engine::Ref<UI_ClaimReward_TFMission> self(this);
        claim_btn->onClick().AddListener([self] {
            if (self) self->OnClaimBtn();
        });
    }
    if (claim_btnTex)
        claim_btnTex->text(LocalizationHelper::GetWord(complete ? "收下" : "良师益友界面奖励不能领取时"));
}

// Works everything out again instead of relying on the button's state, since the cached lists can
// change after Set. If the list is being refetched, progress is 0 and a goal above 0 makes the
// press do nothing.
void UI_ClaimReward_TFMission::OnClaimBtn() {
    TFMissionView view = TFMissionLookup(teacher, CurId);
    const bool complete =
        teacher ? TFHelper::IsCompleteTeacherTask(CurId) : TFHelper::IsCompleteFriendTask(CurId);
    TFData& data = TFMgr::Instance()->GetTFData();
    const bool claimed = teacher ? data.IsClaimedTask_Teacher(CurId) : data.IsClaimedTask_Friend(CurId);
    // A mission pays once ever; a press that lands after the claim (or before completion) does nothing.
    if (!view.rewards || !complete || claimed) return;
    const char* claim = teacher ? kTeacherMissionClaim : kFriendMissionClaim;
    // Open already: its first press is paid when the server answers, this one pays nothing.
    if (RewardH::ClaimOpen(claim, CurId)) {
        UIMgr::Instance()->DisposeUI(this);
        return;
    }
    // Copied because the callback can run long after this call and needs the list for the reward
    // display.
    const std::vector<RewardConfig> rewards = *view.rewards;
    // One claim: the mark, the local kinds and the server-kept kinds' change settle together,
    // whether or not this screen is still there.
    const bool isTeacher = teacher;
    // Captures values only, never this: the screen is disposed below, possibly before the callback
    // runs. When the payment is not made, nothing is shown or refreshed.
    auto paid = [rewards, isTeacher](bool made) {
        if (!made) return;
        UIMgr::TryAsyncOpen<UI_RewardShow>("", [rewards](UI_RewardShow* show) {
            if (show) show->Set(rewards, UISystemType::BattlePass, nullptr);
        });
        // Lets an open tab redraw its rows, so the mission just paid can appear as finished.
        if (isTeacher)
            UI_Teacher::RefreshOpen();
        else
            UI_Friend::RefreshOpen();
    };
    if (teacher)
        RewardH::GainClaim(rewards, "师徒奖励获取", claim, CurId, paid);
    else
        RewardH::GainClaim(rewards, "好友奖励获取", claim, CurId, paid);
    // Closes without waiting for the outcome, which reaches the player through the callback.
    UIMgr::Instance()->DisposeUI(this);
}
