/*
 * Runs the screens for deleting a friend, sending an application and answering received ones. They
 * share one pattern: the button is disabled before the request, any code other than 1 enables it
 * again, and code 1 closes the screen or reloads the lists the change touches. The lists are
 * reloaded through the static RefreshOpen methods, so these screens need no pointer to the tab
 * that shows the result. Replies test self first, because the player may have closed the screen
 * while waiting.
 */
#include "social/UI_FriendScreens.h"

#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "net/Http.h"
#include "platform/SdkMgr.h"
#include "social/TFMgr.h"
#include "social/TFService.h"
#include "social/UI_Friend.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

// Replaces earlier listeners, so a row that is set twice still answers a click once.
template <class F>
void FriendScreensOnClick(engine::Button* button, F f) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(f));
}

}  // namespace

void UI_DeleteFriend::Awake() {
    engine::Ref<UI_DeleteFriend> self(this);
    FriendScreensOnClick(delete_btn.get(), [self] {
        if (self) self->OnDeleteBtn();
    });
    FriendScreensOnClick(cancle_btn.get(), [self] {
        if (self) UIMgr::Instance()->DisposeUI(self.get());
    });
}

// Must be called before the delete button is used: the id that OnDeleteBtn sends comes from this
// copy.
void UI_DeleteFriend::Set(const FriendItemData& data) {
    CurFriendItemData = data;
    if (name_txt) name_txt->text(data.friendName);
}

void UI_DeleteFriend::OnDeleteBtn() {
    if (delete_btn) delete_btn->interactable(false);
    engine::Ref<UI_DeleteFriend> self(this);
    TFService::DeleteFriend(this, CurFriendItemData.friendId, [self](const HttpEnvelope& e) {
        if (!self) return;
        if (e.code != 1) {
            if (self->delete_btn) self->delete_btn->interactable(true);
            return;
        }
        // The tab is told first and the screen disposed last, so nothing touches self after it has
        // been given up.
        UI_Friend::RefreshOpen();
        UIMgr::Instance()->DisposeUI(self.get());
    });
}

void UI_AddFriend::Awake() {
    engine::Ref<UI_AddFriend> self(this);
    FriendScreensOnClick(confirm_btn.get(), [self] {
        if (self) self->OnConfirmBtn();
    });
    FriendScreensOnClick(close_btn.get(), [self] {
        if (self) UIMgr::Instance()->DisposeUI(self.get());
    });
    FriendScreensOnClick(paste_btn.get(), [self] {
        if (self) self->OnPasteBtn();
    });
}

void UI_AddFriend::OnPasteBtn() {
    engine::Ref<UI_AddFriend> self(this);
    // The text arrives through a callback and replaces the whole input. With no clipboard text the
    // input keeps what was typed.
    Fennick::SdkMgr::Instance()->getClipboardData([self](int, const std::optional<std::string>& text) {
        if (self && self->friendId_if && text) self->friendId_if->text(*text);
    });
}

void UI_AddFriend::OnConfirmBtn() {
    // A missing input field counts as an empty id. Only emptiness is tested here; other text goes
    // to the service as typed.
    const std::string id = friendId_if ? friendId_if->text() : std::string();
    if (id.empty()) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("ID不能为空"), 2.5f);
        return;
    }
    // Comes after the empty check, so a rejected empty input leaves the button usable.
    if (confirm_btn) confirm_btn->interactable(false);
    engine::Ref<UI_AddFriend> self(this);
    TFService::ApplyToAddFriend(this, id, [self](const HttpEnvelope& e) {
        if (!self) return;
        if (e.code != 1) {
            if (self->confirm_btn) self->confirm_btn->interactable(true);
            return;
        }
        Utils::ShowPopups(LocalizationHelper::GetWord("好友申请已发出"), 2, false);
        UIMgr::Instance()->DisposeUI(self.get());
    });
}

void FriendApplyItem::Set(const FriendApplyItemData& data) {
    CurFriendApplyItemData = data;
    if (name_txt) name_txt->text(data.friendName);
    TFLoadOtherPlayerPicture(avatar_img.get(), data.friendAvatar);
    engine::Ref<FriendApplyItem> self(this);
    FriendScreensOnClick(accept_btn.get(), [self] {
        if (self) self->OnAcceptBtn();
    });
    FriendScreensOnClick(refuse_btn.get(), [self] {
        if (self) self->OnRefuseBtn();
    });
}

// Both buttons switch together, so an application cannot be refused while its acceptance is still
// under way, or the reverse.
void FriendApplyItem::Usable(bool on) {
    if (accept_btn) accept_btn->interactable(on);
    if (refuse_btn) refuse_btn->interactable(on);
}

void FriendApplyItem::OnAcceptBtn() {
    Usable(false);
    engine::Ref<FriendApplyItem> self(this);
    TFService::ConfirmFriendAdd(this, CurFriendApplyItemData.friendId, [self](const HttpEnvelope& e) {
        if (!self) return;
        if (e.code != 1) {
            self->Usable(true);
            return;
        }
        // Accepting changes two lists: the friend tab gains a friend and the application list
        // loses an entry. The second reload also replaces this row, so self is not used after it.
        UI_Friend::RefreshOpen();
        UI_FriendApplyList::RefreshOpen();
    });
}

void FriendApplyItem::OnRefuseBtn() {
    Usable(false);
    engine::Ref<FriendApplyItem> self(this);
    TFService::RefuseFriendApply(this, CurFriendApplyItemData.friendId, [self](const HttpEnvelope& e) {
        if (!self) return;
        if (e.code != 1) {
            self->Usable(true);
            return;
        }
        // A refusal adds no friend, so only the application list is reloaded.
        UI_FriendApplyList::RefreshOpen();
    });
}

void UI_FriendApplyList::Awake() {
    engine::Ref<UI_FriendApplyList> self(this);
    FriendScreensOnClick(close_btn.get(), [self] {
        if (self) UIMgr::Instance()->DisposeUI(self.get());
    });
    // The template stays hidden; Set activates the copies it makes from it.
    if (friendApplyItem) friendApplyItem->SetActive(false);
}

void UI_FriendApplyList::OnView() {
    UIBase::OnView();
    Set();
}

// Reloads the list only if it is open and active; otherwise OnView loads it the next time it is
// shown.
void UI_FriendApplyList::RefreshOpen() {
    UIMgr* ui = UIMgr::HeldInstance();
    UI_FriendApplyList* list = ui ? ui->FindUI<UI_FriendApplyList>() : nullptr;
    if (list && list->gameObject()->activeInHierarchy()) list->Set();
}

void UI_FriendApplyList::Set() {
    engine::Ref<UI_FriendApplyList> self(this);
    TFMgr::Instance()->GetFriendApplyData(
        [self](const std::optional<std::vector<FriendApplyItemData>>& list) {
            // A failed fetch leaves the present rows standing and the screen open, unlike the
            // friend tab, which closes its container. An empty list does pass and clears the rows.
            if (!self || !list) return;
            // The old rows go only now that the new data is here, so the list does not blank while
            // waiting.
            for (auto it = self->friendApplyCache.rbegin(); it != self->friendApplyCache.rend(); ++it)
                if (*it) engine::Object::Destroy((*it)->gameObject());
            self->friendApplyCache.clear();
            for (const FriendApplyItemData& apply : *list) {
                // Without a template or parent no row can be made, so the loop ends; a copy
                // lacking the component is passed over.
                if (!self->friendApplyItem || !self->friendApplyContent) break;
                engine::GameObject* go =
                    engine::Instantiate(self->friendApplyItem.get(), self->friendApplyContent.get());
                FriendApplyItem* row = go ? go->GetComponent<FriendApplyItem>() : nullptr;
                if (!row) continue;
                go->SetActive(true);
                row->Set(apply);
                self->friendApplyCache.emplace_back(row);
            }
        });
}
