/*
 * Fills the friend tab and handles its buttons. A refresh asks TFMgr for the friend list, then for
 * the pour records, and only when both have arrived does Build destroy the old rows and make new
 * ones. Each friend row keeps its own copy of the data, because its buttons act long after the
 * build has returned. A claim that succeeds comes back through RefreshOpen, which reloads the
 * whole tab instead of patching one row. If either fetch yields nothing, the UI_TeacherFriend
 * screen is closed.
 */
#include "social/UI_Friend.h"

#include "battle/BattleManager.h"
#include "battle/GroupSerializeData.h"
#include "boot/AssetsLoaderMgr.h"
#include "core/CustomExtension.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "events/passes/UI_ActivityTips.h"
#include "net/ApiService.h"
#include "net/Http.h"
#include "net/ResponseBody.h"
#include "social/TFConfig.h"
#include "social/TFMgr.h"
#include "social/TFService.h"
#include "social/UI_FriendScreens.h"
#include "social/UI_TeacherFriend.h"
#include "ui/UIMgr.h"

namespace {

// Old listeners go first, so binding the same button again replaces its handler; otherwise one
// click after two Set calls would send two requests. A missing button is skipped.
template <class F>
void FriendTabOnClick(engine::Button* button, F f) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(f));
}

void FriendTabShow(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void TFLoadOtherPlayerPicture(engine::Image* image, const std::string& path) {
    // An empty path returns before the load, so a player without a picture causes no log line.
    if (!image || path.empty()) return;
    // Another player's text: the asset layer refuses paths that leave its root, and a refused
    // or missing picture keeps what the avatar setter chose.
    auto sprite = AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::Sprite>(path, true);
    if (sprite)
        image->sprite(sprite);
    else
        Fennick::LogMgr::LogWaring("TF: no avatar picture at " + path);
}

// Can be called again on the same row: the state is overwritten and the handlers are replaced, not
// stacked.
void FriendItem::Set(const FriendItemData& data, const std::vector<PourItemData>& pours) {
    CurFriendItemData = data;
    CurPourData = pours;
    if (name_txt) name_txt->text(Utils::GetNickName(data.friendName));
    if (avatar_img) {
        // The setter goes first and the picture is laid over it, so a failed load still leaves the
        // setter's result on the image.
        CustomExtension::SetAvatar(avatar_img.get(), data.friendAvatar, 1, data.avatarFrame);
        TFLoadOtherPlayerPicture(avatar_img.get(), data.friendAvatar);
    }
    engine::Ref<FriendItem> self(this);
    if (claimReward_btn) {
        // 0 hides the button, 1 offers the claim and 2 shows it greyed as already claimed. The
        // listeners are cleared before the branches, so only state 1 ends up with a click handler.
        FriendTabShow(claimReward_btn.get(), data.isClaimReward != 0);
        claimReward_btn->onClick().RemoveAllListeners();
        engine::Text* label = claimReward_btn->GetComponentInChildren<engine::Text>();
        if (data.isClaimReward == 2) {
            if (label) label->text(LocalizationHelper::GetWord("已领取"));
            claimReward_btn->interactable(false);
        } else if (data.isClaimReward == 1) {
            if (label) label->text(LocalizationHelper::GetWord("领取"));
            claimReward_btn->interactable(true);
            claimReward_btn->onClick().AddListener([self] {
                if (self) self->OnClaimRewardBtn();
            });
        }
    }
    if (pour_btn) {
        pour_btn->interactable(data.isPour != 1);
        FriendTabOnClick(pour_btn.get(), [self] {
            if (self) self->OnPourBtn();
        });
    }
    FriendTabOnClick(delete_btn.get(), [self] {
        if (self) self->OnDeleteBtn();
    });
    // Only emptiness decides visibility here; whether the text reads as an army is checked on the
    // click, in OnFightBtn.
    FriendTabShow(fight_btn.get(), !data.campData.empty());
    FriendTabOnClick(fight_btn.get(), [self] {
        if (self) self->OnFightBtn();
    });
}

void FriendItem::OnClaimRewardBtn() {
    // CurPourData covers more than this friend, so the ids are picked by fid. For friend "7" and
    // pours a (fid 7), b (fid 9) and c (fid 7), the claim sends a and c.
    std::vector<std::string> ids;
    for (const PourItemData& pour : CurPourData)
        if (pour.fid == CurFriendItemData.friendId) ids.push_back(pour.pourId);
    // Disabled before the request so that a second tap cannot send the same ids again. Only a
    // failure enables it here; after a success the rebuild replaces the row.
    if (claimReward_btn) claimReward_btn->interactable(false);
    engine::Ref<FriendItem> self(this);
    // Redraw only: the buckets are the server's, and its read-back follows the claim's success.
    TFService::ClaimReward(ids, [self](const HttpEnvelope& e) {
        if (e.code == ResultCode::Success) {
            UI_Friend::RefreshOpen();
            return;
        }
        if (self && self->claimReward_btn) self->claimReward_btn->interactable(true);
    });
}

void FriendItem::OnPourBtn() {
    if (pour_btn) pour_btn->interactable(false);
    engine::Ref<FriendItem> self(this);
    // Code 1 leaves the button disabled, as the pour is done; any other code lets the player try
    // again. The row may be gone by the time of the reply, hence the test of self.
    TFService::PourFriend(this, CurFriendItemData.friendId, [self](const HttpEnvelope& e) {
        if (self && self->pour_btn) self->pour_btn->interactable(e.code != 1);
    });
}

void FriendItem::OnDeleteBtn() {
    // The screen opens asynchronously and a refresh may destroy this row meanwhile, so the
    // callback carries its own copy of the friend.
    const FriendItemData data = CurFriendItemData;
    UIMgr::TryAsyncOpen<UI_DeleteFriend>("", [data](UI_DeleteFriend* screen) {
        if (screen) screen->Set(data);
    });
}

void FriendItem::OnFightBtn() {
    // A row without an id returns silently, while a lineup that is empty or unreadable is logged
    // with the friend's id and name.
    if (CurFriendItemData.friendId.empty()) return;
    GroupSerializeData army;
    // Another player's text: one that does not read as an army starts nothing, as an empty one.
    if (CurFriendItemData.campData.empty() ||
        !GroupSerializeData::FromJson(CurFriendItemData.campData, army).ok) {
        Fennick::LogMgr::LogError(engine::NetFormat::Format("{0}:{1}没有布阵数据", CurFriendItemData.friendId,
                                                            CurFriendItemData.friendName));
        return;
    }
    BattleManager::Instance()->EnterFriendBattle(army);
}

void UI_Friend::Awake() {
    engine::Ref<UI_Friend> self(this);
    FriendTabOnClick(friendApplyList_btn.get(), [] { UIMgr::TryAsyncOpen<UI_FriendApplyList>(); });
    FriendTabOnClick(addFriend_btn.get(), [] { UIMgr::TryAsyncOpen<UI_AddFriend>(); });
    FriendTabOnClick(back_btn.get(), [self] {
        if (self) self->OnBackBtn();
    });
    FriendTabOnClick(embattle_btn.get(), [self] {
        if (self) self->OnEmbattleBtn();
    });
    FriendTabOnClick(tips_btn.get(),
                     [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("好友玩法介绍")); });
    FriendTabOnClick(copyId_btn.get(), [] {
        // The id is read at the moment of the click, not when the handler is bound, so player data
        // that is set after Awake is still picked up.
        GameManager* root = GameManager::Instance();
        if (root && root->PlayerData) Utils::AddCopyInfo(root->PlayerData->playerId);
    });
    FriendTabShow(embattle_btn.get(), false);
    // These are the templates that Build clones, so they stay hidden and only the activated copies
    // are seen.
    if (friendItem) friendItem->SetActive(false);
    if (missionItem) missionItem->SetActive(false);
}

void UI_Friend::OnView() {
    UIBase::OnView();
    Set();
}

void UI_Friend::OnBackBtn() {
    UI_TeacherFriend::LeaveToWorld();
}

void UI_Friend::OnEmbattleBtn() {
    BattleManager::Instance()->EnterPlaceSoldier();
}

// Does nothing when the tab is not open or is inactive, also through an inactive parent. A hidden
// tab loses nothing by this, since OnView runs Set when it is shown.
void UI_Friend::RefreshOpen() {
    UIMgr* ui = UIMgr::HeldInstance();
    UI_Friend* tab = ui ? ui->FindUI<UI_Friend>() : nullptr;
    if (tab && tab->gameObject()->activeInHierarchy()) tab->Set();
}

void UI_Friend::Set() {
    engine::Ref<UI_Friend> self(this);
    TFMgr::Instance()->GetFriendData([self](const std::optional<FriendListBody>& friends) {
        if (!self) return;
        // No value means the fetch failed, which closes the container. An empty list is a valid
        // answer and goes on to Build, which shows the hint text.
        if (!friends) {
            UIMgr::Instance()->DisposeUI("UI_TeacherFriend");
            return;
        }
        // Copied because the inner callback may run after this one has returned, when the
        // reference would no longer be valid.
        FriendListBody body = *friends;
        TFMgr::Instance()->GetPourData([self, body](const std::optional<std::vector<PourItemData>>& pours) {
            if (!self) return;
            if (!pours) {
                UIMgr::Instance()->DisposeUI("UI_TeacherFriend");
                return;
            }
            self->Build(body, *pours);
        });
    });
}

// Destroys the whole game object of each row, not just its component, and skips rows that are
// already gone. Clearing the caches afterwards keeps the next Build from meeting dead entries.
void UI_Friend::ResetAll() {
    for (auto it = friendCache.rbegin(); it != friendCache.rend(); ++it)
        if (*it) engine::Object::Destroy((*it)->gameObject());
    friendCache.clear();
    for (auto it = missionCache.rbegin(); it != missionCache.rend(); ++it)
        if (*it) engine::Object::Destroy((*it)->gameObject());
    missionCache.clear();
}

void UI_Friend::Build(const FriendListBody& friends, const std::vector<PourItemData>& pours) {
    ResetAll();
    TFMgr* mgr = TFMgr::Instance();
    const int n = static_cast<int>(friends.friendList.size());
    mgr->GetTFData().friendAmount = n;
    mgr->Save();
    FriendTabShow(tips_txt.get(), n < 1);
    const TFConfig* config = TFConfig::Held();
    // Without a config the limit is 0 and no mission rows are made, but the friend rows are still
    // built.
    const int limit = config ? config->friendUL : 0;
    if (friendAmount_txt) friendAmount_txt->text(LocalizationHelper::GetWord("好友数量", n, limit));
    for (const FriendItemData& f : friends.friendList) {
        // A missing template or parent ends the loop, as no later row could be made either; a copy
        // without the row component is only skipped.
        if (!friendItem || !friendContent) break;
        engine::GameObject* go = engine::Instantiate(friendItem.get(), friendContent.get());
        FriendItem* row = go ? go->GetComponent<FriendItem>() : nullptr;
        if (!row) continue;
        // The copy inherits the template's inactive state and must be switched on.
        go->SetActive(true);
        row->Set(f, pours);
        friendCache.emplace_back(row);
    }
    if (config) {
        for (const auto& [id, task] : config->friendTaskMap) {
            if (!missionItem || !missionContent) break;
            engine::GameObject* go = engine::Instantiate(missionItem.get(), missionContent.get());
            Item_FriendMission* row = go ? go->GetComponent<Item_FriendMission>() : nullptr;
            if (!row) continue;
            go->SetActive(true);
            row->Set(id);
            missionCache.emplace_back(row);
        }
    }
    // The friend limit serves as the bucket limit too: 3 gained with a friendUL of 20 reads
    // "3/20".
    if (bucketAmount_txt)
        bucketAmount_txt->text(engine::NetFormat::Format("{0}/{1}", friends.gainBucketAmont, limit));
    RefreshRDS();
}

// Uses the applications TFMgr holds at this moment and requests nothing. The badge is found by its
// child name, so renaming "RedPoint_img" in the layout would leave it unchanged.
void UI_Friend::RefreshRDS() {
    const TFMgr* mgr = TFMgr::HeldInstance();
    const bool on = mgr && mgr->friendApplyData && !mgr->friendApplyData->empty();
    if (!friendApplyList_btn) return;
    if (engine::Transform* badge = friendApplyList_btn->transform()->Find("RedPoint_img"))
        badge->gameObject()->SetActive(on);
}
