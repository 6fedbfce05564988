/*
 * Builds the teacher tab, the list of requests and the ask-a-teacher screen out of hidden row
 * templates. A load through TFMgr returns the data, the old rows are destroyed, and a copy of the
 * template is filled for each entry. Row buttons send their request through TFService and, on
 * success, call the static RefreshOpen methods, which reload a screen only if it is still showing.
 * Requests and window openings finish later, so callbacks that touch a row or screen hold a Ref
 * and test it first.
 */
#include "social/UI_Teacher.h"

#include "boot/AssetsLoaderMgr.h"
#include "core/CustomExtension.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/ui/RectTransform.h"
#include "events/passes/UI_ActivityTips.h"
#include "net/ApiService.h"
#include "net/Http.h"
#include "platform/SdkMgr.h"
#include "social/TFConfig.h"
#include "social/TFMgr.h"
#include "social/TFService.h"
#include "social/UI_TeacherFriend.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_ConfirmAgain.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips2.h"

namespace {

// Replaces whatever listeners the button had, so a row that is set twice still reacts once per
// click. A null button is skipped, which lets a layout leave widgets out.
template <class F>
void TeacherTabOnClick(engine::Button* button, F f) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(f));
}

void TeacherTabShow(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// Gives 0 when no player data is loaded; Build then keeps the apprentice button hidden, as that
// needs epoch 1 or 2.
int TeacherTabPlayerEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 0;
}

// Looks the epoch up in the held config and returns a copy of its rewards. No config, an unknown
// epoch or a null entry all give an empty list, so callers need no check of their own.
std::vector<RewardConfig> TeacherTabRewards(int epoch) {
    const TFConfig* config = TFConfig::Held();
    if (!config) return {};
    auto it = config->teacherRewardMap.find(epoch);
    return it == config->teacherRewardMap.end() || !it->second ? std::vector<RewardConfig>{}
                                                               : it->second->rewardList;
}

// Destroys the row objects from last to first and empties the cache. Clearing matters as much as
// destroying: the caches are refilled by appending, so old entries would otherwise pile up.
template <class T>
void TeacherTabDestroyRows(std::vector<engine::Ref<T>>& rows) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it) engine::Object::Destroy((*it)->gameObject());
    rows.clear();
}

// Copies the hidden template under the parent; the copy's component, or null.
template <class T>
T* TeacherTabCopy(engine::GameObject* tpl, engine::Transform* parent) {
    // A layout without the template or the parent gives null, and callers skip that row instead of
    // failing.
    if (!tpl || !parent) return nullptr;
    engine::GameObject* go = engine::Instantiate(tpl, parent);
    T* row = go ? go->GetComponent<T>() : nullptr;
    // The template is kept inactive and so is its copy, which is why it has to be switched on
    // here.
    if (row) go->SetActive(true);
    return row;
}

}  // namespace

// Draws one epoch's reward button for a disciple. The index starts at 0 and the epoch at 1, so
// index 2 stands for epoch 3. With the disciple in epoch 3, the buttons for epochs 1 to 3 can be
// claimed unless that was done already, and the one for epoch 4 only shows its rewards.
void TeacherRewardItem::Set(const DiscipleItemData& disciple, int index) {
    CurDiscipleItemData = disciple;
    CurEpochIndex = index;
    const int e = index + 1;
    const bool claimed = disciple.IsClaim(e);
    AssetsLoaderMgr* assets = AssetsLoaderMgr::Instance();
    if (epoch_img)
        epoch_img->sprite(assets->LoadSpriteOrPlaceholder("Sprites/MainMission/epoch" + std::to_string(e)));
    if (frame_img)
        frame_img->sprite(assets->LoadSpriteOrPlaceholder(
            disciple.discipleEpoch == e ? "Sprites/TeacherFriend/Teacher/epoch_frame_Cur"
                                        : "Sprites/TeacherFriend/Teacher/epoch_frame_notCur"));
    if (!claim_btn) return;
    if (auto* look = claim_btn->GetComponent<engine::Image>())
        look->sprite(assets->LoadSpriteOrPlaceholder(claimed ? "Sprites/DailyMission/dm_claim"
                                                             : "Sprites/DailyMission/dm_unCliam"));
    // The badge marks rewards that can be claimed now: reached and not yet claimed.
    if (engine::Transform* badge = claim_btn->transform()->Find("RedPoint_img"))
        badge->gameObject()->SetActive(!claimed && disciple.discipleEpoch >= e);
    // A locked button stays clickable on purpose of the hint; only a claimed one is disabled.
    claim_btn->interactable(!claimed);
    engine::Ref<TeacherRewardItem> self(this);
    // Worked out once and captured by value, so the click follows the state drawn here until the
    // next Set.
    const bool locked = disciple.discipleEpoch < e;
    TeacherTabOnClick(claim_btn.get(), [self, locked] {
        if (!self) return;
        if (locked)
            self->ShowRewardHint();
        else
            self->ClaimReward();
    });
}

void TeacherRewardItem::ClaimReward() {
    // Blocks a second claim while the request is under way; a failed answer enables the button
    // again.
    if (claim_btn) claim_btn->interactable(false);
    const int e = CurEpochIndex + 1;
    engine::Ref<TeacherRewardItem> self(this);
    // Paid by the claim's settle, tab or no tab: this only shows and redraws.
    TFService::ClaimStudentReward(CurDiscipleItemData.discipleId, e, [self, e](const HttpEnvelope& r) {
        if (r.code != ResultCode::Success) {
            if (self && self->claim_btn) self->claim_btn->interactable(true);
            return;
        }
        // The amounts shown come from the local config, not from the answer. Nothing from here on
        // needs the row, so the reward window opens even if the tab was closed meanwhile.
        const std::vector<RewardConfig> rewards = TeacherTabRewards(e);
        UIMgr::TryAsyncOpen<UI_RewardShow>("", [rewards](UI_RewardShow* show) {
            if (show) show->Set(rewards, UISystemType::BattlePass, nullptr);
        });
        // Reloads the tab, which replaces this row with one drawn from the new data.
        UI_Teacher::RefreshOpen();
    });
}

void TeacherRewardItem::ShowRewardHint() {
    const std::vector<RewardConfig> rewards = TeacherTabRewards(CurEpochIndex + 1);
    engine::Ref<TeacherRewardItem> self(this);
    UIMgr::Instance()->TryAsyncOpenUI2<UI_RewardTips2>(
        "", "UI_Teacher", nullptr, [self, rewards](UI_RewardTips2* tips) {
            if (!tips) return;
            // If the row is gone by the time the tips open, they still show their rewards but keep
            // the parent they were opened with.
            if (self && self->claim_btn) {
                engine::Transform* button = self->claim_btn->transform();
                tips->transform()->SetParent(button, false);
                // Moves the tips 30 to the left when PointInScreen gives 1 and 30 to the right
                // otherwise, always 30 up.
                if (auto* rect = dynamic_cast<engine::RectTransform*>(tips->transform()))
                    rect->anchoredPosition(Utils::PointInScreen(button) == 1 ? engine::Vector2(-30, 30)
                                                                             : engine::Vector2(30, 30));
            }
            tips->Set(rewards, kHintSeconds);
        });
}

void DiscipleItem::Awake() {
    if (teacherRewardItem) teacherRewardItem->SetActive(false);
}

void DiscipleItem::ResetAll() {
    TeacherTabDestroyRows(teacherRewardCache);
}

// Can be called again on the same row: the old reward buttons are destroyed before new ones are
// made, one for each epoch the config counts.
void DiscipleItem::Set(const DiscipleItemData& disciple) {
    CurDiscipleItemData = disciple;
    ResetAll();
    if (name_txt) name_txt->text(Utils::GetNickName(disciple.discipleName));
    if (avatar_img)
        CustomExtension::SetAvatar(avatar_img.get(), disciple.discipleAvatar, disciple.discipleEpoch,
                                   disciple.avatarFrame);
    const TFConfig* config = TFConfig::Held();
    const int amount = config ? config->teacherRewardAmount : 0;
    // The bar runs from the first epoch to the last. With 5 epochs, epoch 1 gives 0, epoch 3 gives
    // 2 / 4 = 0.5 and epoch 5 gives 1. An amount of 1 or less would divide by zero or worse, so
    // the bar is simply full.
    if (progress_img)
        progress_img->fillAmount(amount > 1 ? static_cast<float>(disciple.discipleEpoch - 1) /
                                                  static_cast<float>(amount - 1)
                                            : 1.0f);
    for (int i = 0; i < amount; ++i) {
        TeacherRewardItem* item =
            TeacherTabCopy<TeacherRewardItem>(teacherRewardItem.get(), teacherRewardContent.get());
        if (!item) continue;
        item->Set(disciple, i);
        teacherRewardCache.emplace_back(item);
    }
}

void UI_Teacher::Awake() {
    TeacherTabOnClick(teacherApplyList_btn.get(), [] { UIMgr::TryAsyncOpen<UI_TeacherApplyList>(); });
    TeacherTabOnClick(apprentice_btn.get(), [] { UIMgr::TryAsyncOpen<UI_AddTeacher>(); });
    TeacherTabOnClick(back_btn.get(), [] { UI_TeacherFriend::LeaveToWorld(); });
    TeacherTabOnClick(tips_btn.get(),
                      [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("师徒玩法介绍")); });
    TeacherTabOnClick(copyId_btn.get(), [] {
        GameManager* root = GameManager::Instance();
        if (root && root->PlayerData) Utils::AddCopyInfo(root->PlayerData->playerId);
    });
    // The templates live in the scene beside the real rows and must stay hidden; TeacherTabCopy
    // switches on the copies.
    if (discipleItem) discipleItem->SetActive(false);
    if (missionItem) missionItem->SetActive(false);
}

// Reloads each time the tab is enabled, which is why RefreshOpen can pass over a hidden tab.
void UI_Teacher::OnEnable() {
    Set();
}

// Called by rows after a successful request. It does nothing when there is no UI manager, no tab
// or the tab is hidden.
void UI_Teacher::RefreshOpen() {
    UIMgr* ui = UIMgr::HeldInstance();
    UI_Teacher* tab = ui ? ui->FindUI<UI_Teacher>() : nullptr;
    if (tab && tab->gameObject()->activeInHierarchy()) tab->Set();
}

void UI_Teacher::ResetAll() {
    TeacherTabDestroyRows(discipleCache);
    TeacherTabDestroyRows(missionCache);
}

void UI_Teacher::Set() {
    engine::Ref<UI_Teacher> self(this);
    TFMgr::Instance()->GetTeacherData([self](const std::optional<DiscipleListBody>& body) {
        if (!self) return;
        // Without data there is nothing to build, so the window named UI_TeacherFriend is closed
        // instead of showing an empty tab.
        if (!body) {
            UIMgr::Instance()->DisposeUI("UI_TeacherFriend");
            return;
        }
        self->Build(*body);
    });
}

// Rebuilds the whole tab from one answer. The old rows go first, then come missions, disciples,
// the saved copy of count and teacher id, and last the buttons that depend on them.
void UI_Teacher::Build(const DiscipleListBody& body) {
    ResetAll();
    const TFConfig* config = TFConfig::Held();
    if (config) {
        for (const auto& [id, task] : config->teacherTaskMap) {
            Item_TeacherMission* row =
                TeacherTabCopy<Item_TeacherMission>(missionItem.get(), missionContent.get());
            if (!row) continue;
            row->Set(id);
            missionCache.emplace_back(row);
        }
    }
    TFMgr* mgr = TFMgr::Instance();
    TFData& data = mgr->GetTFData();
    const int n = static_cast<int>(body.discipleList.size());
    // Without a config the limit is 0, so the count reads against 0 and the request list button
    // stays hidden.
    const int limit = config ? config->discipleUL : 0;
    data.discipleAmount = n;
    mgr->Save();
    TeacherTabShow(tips_txt.get(), n == 0);
    if (discipleAmount_txt) discipleAmount_txt->text(LocalizationHelper::GetWord("徒弟数量", n, limit));
    for (const DiscipleItemData& d : body.discipleList) {
        DiscipleItem* row = TeacherTabCopy<DiscipleItem>(discipleItem.get(), discipleContent.get());
        if (!row) continue;
        row->Set(d);
        discipleCache.emplace_back(row);
    }
    // Has to be stored before the apprentice button is decided below, because that reads the
    // teacher id back from data.
    data.teacherId = body.teacherId;
    mgr->Save();
    const int epoch = TeacherTabPlayerEpoch();
    // Asking for a teacher is offered only to a player who has none and is in epoch 1 or 2.
    TeacherTabShow(apprentice_btn.get(), data.teacherId.empty() && (epoch == 1 || epoch == 2));
    // With a limit of 3, two disciples leave the request list reachable and three hide it.
    TeacherTabShow(teacherApplyList_btn.get(), n < limit);
    RefreshRDS();
}

// Sets the badge from the requests TFMgr already holds and loads nothing itself. No manager, no
// list and an empty list all switch it off.
void UI_Teacher::RefreshRDS() {
    const TFMgr* mgr = TFMgr::HeldInstance();
    const bool on = mgr && mgr->teacherApplyData && !mgr->teacherApplyData->empty();
    if (!teacherApplyList_btn) return;
    if (engine::Transform* badge = teacherApplyList_btn->transform()->Find("RedPoint_img"))
        badge->gameObject()->SetActive(on);
}

void TeacherApplyItem::Set(const TeacherApplyItemData& data) {
    CurTeacherApplyItemData = data;
    if (name_txt) name_txt->text(Utils::GetNickName(data.discipleName));
    if (avatar_img)
        CustomExtension::SetAvatar(avatar_img.get(), data.discipleAvatar, TeacherTabPlayerEpoch());
    engine::Ref<TeacherApplyItem> self(this);
    TeacherTabOnClick(accept_btn.get(), [self] {
        if (self) self->OnAcceptBtn();
    });
    TeacherTabOnClick(refuse_btn.get(), [self] {
        if (self) self->OnRefuseBtn();
    });
}

void TeacherApplyItem::Usable(bool on) {
    if (accept_btn) accept_btn->interactable(on);
    if (refuse_btn) refuse_btn->interactable(on);
}

// Asks for confirmation first, because the bond cannot be undone once made. The row may be
// replaced while the question is open, so it is tested again before the request goes out.
void TeacherApplyItem::OnAcceptBtn() {
    engine::Ref<TeacherApplyItem> self(this);
    UIMgr::TryAsyncOpen<UI_ConfirmAgain>("", [self](UI_ConfirmAgain* confirm) {
        if (!confirm) return;
        confirm->Set(
            LocalizationHelper::GetWord("师徒关系一旦建立将无法取消"),
            [self] {
                if (self) self->AcceptTeacherApply();
            },
            nullptr);
    });
}

void TeacherApplyItem::AcceptTeacherApply() {
    // Locks both buttons, so one request cannot be accepted and refused at once; a failed answer
    // unlocks them.
    Usable(false);
    engine::Ref<TeacherApplyItem> self(this);
    TFService::ConfirmTeacher(this, CurTeacherApplyItemData.discipleId, [self](const HttpEnvelope& e) {
        if (!self) return;
        if (e.code != 1) {
            self->Usable(true);
            return;
        }
        // Accepting changes the disciples as well as the requests, so both screens reload. A
        // refusal reloads just the request list.
        UI_Teacher::RefreshOpen();
        UI_TeacherApplyList::RefreshOpen();
    });
}

void TeacherApplyItem::RefuseTeacherApply() {
    Usable(false);
    engine::Ref<TeacherApplyItem> self(this);
    TFService::RefuseTeacherApply(this, CurTeacherApplyItemData.discipleId, [self](const HttpEnvelope& e) {
        if (!self) return;
        if (e.code != 1) {
            self->Usable(true);
            return;
        }
        UI_TeacherApplyList::RefreshOpen();
    });
}

void UI_TeacherApplyList::Awake() {
    engine::Ref<UI_TeacherApplyList> self(this);
    TeacherTabOnClick(close_btn.get(), [self] {
        if (self) UIMgr::Instance()->DisposeUI(self.get());
    });
    if (teacherApplyItem) teacherApplyItem->SetActive(false);
}

void UI_TeacherApplyList::OnView() {
    UIBase::OnView();
    Set();
}

void UI_TeacherApplyList::RefreshOpen() {
    UIMgr* ui = UIMgr::HeldInstance();
    UI_TeacherApplyList* list = ui ? ui->FindUI<UI_TeacherApplyList>() : nullptr;
    if (list && list->gameObject()->activeInHierarchy()) list->Set();
}

void UI_TeacherApplyList::Set() {
    engine::Ref<UI_TeacherApplyList> self(this);
    TFMgr::Instance()->GetTeacherApplyData(
        [self](const std::optional<std::vector<TeacherApplyItemData>>& list) {
            // A failed load leaves the rows on screen as they are, unlike the teacher tab, which
            // closes its window.
            if (!self || !list) return;
            TeacherTabDestroyRows(self->teacherApplyCache);
            for (const TeacherApplyItemData& apply : *list) {
                TeacherApplyItem* row = TeacherTabCopy<TeacherApplyItem>(self->teacherApplyItem.get(),
                                                                         self->teacherApplyContent.get());
                if (!row) continue;
                row->Set(apply);
                self->teacherApplyCache.emplace_back(row);
            }
        });
}

void UI_AddTeacher::Awake() {
    engine::Ref<UI_AddTeacher> self(this);
    TeacherTabOnClick(confirm_btn.get(), [self] {
        if (self) self->OnConfirmBtn();
    });
    TeacherTabOnClick(close_btn.get(), [self] {
        if (self) UIMgr::Instance()->DisposeUI(self.get());
    });
    TeacherTabOnClick(paste_btn.get(), [self] {
        if (self) self->OnPasteBtn();
    });
}

void UI_AddTeacher::OnPasteBtn() {
    engine::Ref<UI_AddTeacher> self(this);
    Fennick::SdkMgr::Instance()->getClipboardData([self](int, const std::optional<std::string>& text) {
        // The status number is ignored; without a text the field keeps what the player typed.
        if (self && self->teacherId_if && text) self->teacherId_if->text(*text);
    });
}

void UI_AddTeacher::OnConfirmBtn() {
    // Stops an empty id before the confirmation opens. No other check is made on the id here.
    if (!teacherId_if || teacherId_if->text().empty()) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("ID不能为空"), 2.5f);
        return;
    }
    engine::Ref<UI_AddTeacher> self(this);
    UIMgr::TryAsyncOpen<UI_ConfirmAgain>("", [self](UI_ConfirmAgain* confirm) {
        if (!confirm) return;
        confirm->Set(
            LocalizationHelper::GetWord("师徒关系一旦建立将无法取消"),
            [self] {
                if (self) self->SendApprenticeRequest();
            },
            nullptr);
    });
}

void UI_AddTeacher::SendApprenticeRequest() {
    // Prevents a second request while this one is pending. Failure enables the button again with
    // the id still in the field, and success closes the screen.
    if (confirm_btn) confirm_btn->interactable(false);
    // Taken from the field when the player confirms, not when the confirmation was opened.
    const std::string id = teacherId_if ? teacherId_if->text() : std::string();
    engine::Ref<UI_AddTeacher> self(this);
    TFService::SendStudentRequest(this, id, TeacherTabPlayerEpoch(), [self](const HttpEnvelope& e) {
        if (!self) return;
        if (e.code != 1) {
            if (self->confirm_btn) self->confirm_btn->interactable(true);
            return;
        }
        Utils::ShowPopups(LocalizationHelper::GetWord("拜师申请已发出"), 1, false);
        UIMgr::Instance()->DisposeUI(self.get());
    });
}
