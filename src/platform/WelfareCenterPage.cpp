/*
 * Holds the shared reward-list handling of the welfare pages and the two pages built on it, for
 * the sidebar and the desktop shortcut. Each page's Awake hands its list view to the base, finds
 * its labels, subscribes to its controller and fills the list. From then on controller events,
 * ShowPage and finished claims lead to Refresh, which reads the controller anew. The confirm
 * button sends the player to the host feature or claims the reward, depending on the controller's
 * state.
 */
#include "platform/WelfareCenterPage.h"

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "platform/ShortcutCtrl.h"
#include "platform/SidebarCtrl.h"
#include "ui/RedDot/GameModel.h"

namespace {

// Accepts a null component, so a page without a confirm button simply gets a null label. Callers
// test the result before writing to it.
engine::Text* WelfareLabel(engine::Component* under, const char* path) {
    engine::Transform* child = under ? under->transform()->Find(path) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// The confirm button is switched separately, so it follows the page even if it is not placed
// beneath it.
void WelfareCenterPage::SetPageActive(engine::Button* confirm, bool active) {
    gameObject()->SetActive(active);
    if (confirm) confirm->gameObject()->SetActive(active);
}

// Needs rewardListView_ to be set already. Without a view the item data is still built, but
// nothing is shown.
void WelfareCenterPage::InitRewardList(const std::vector<RewardConfig>& list) {
    _rewardDataList = RewardListView::GetItemDatasByCfgList(list);
    if (!rewardListView_) return;
    auto data = std::make_shared<RewardListViewData>();
    data->Count = static_cast<int>(_rewardDataList.size());
    engine::Ref<WelfareCenterPage> self(this);
    // The view asks for items by index and gets a copy from the page's current list, so later
    // changes to _rewardDataList reach it at the next redraw. An index outside the list gives an
    // empty item.
    data->GetRewardItemData = [self](int id) {
        if (!self || id < 0 || static_cast<size_t>(id) >= self->_rewardDataList.size())
            return RewardListViewItemData{};
        return self->_rewardDataList[static_cast<size_t>(id)];
    };
    rewardListView_->Initialize(data);
}

void WelfareCenterPage::RefreshRewardList(const std::vector<RewardConfig>& list, bool taken) {
    if (!rewardListView_) return;
    rewardListView_->RefreshData(list, _rewardDataList);
    // The taken mark is set after RefreshData has worked on the items and before RefreshAll draws
    // them. In another order the mark could be lost or shown one refresh late.
    for (RewardListViewItemData& item : _rewardDataList) item.IsGet = taken;
    rewardListView_->RefreshAll();
}

// ---- the sidebar page

void SidebarPage::Awake() {
    // Must come before InitRewardList below, which returns early while the base has no view.
    rewardListView_ = rewardListView;
    if (engine::Transform* info = tfContent ? tfContent->Find("AppInfo") : nullptr)
        for (int i = 0; i < info->childCount(); ++i) info->GetChild(i)->gameObject()->SetActive(i == 0);
    _textAwardDesc = WelfareLabel(this, "TextAwardDesc");
    teAwardState = WelfareLabel(btnConfirm.get(), "TeAwardState");
    engine::Ref<SidebarPage> self(this);
    if (btnConfirm)
        btnConfirm->onClick().AddListener([self] {
            if (self) self->OnConfirmButtonDown();
        });
    stateListener_ =
        Fennick::SidebarCtrl::Instance()->onStateChangeEvent.AddListener([self](Fennick::SidebarStatus) {
            if (self) self->Refresh();
        });
    // Having no award list is treated as an empty one, so the view is set up with zero items.
    InitRewardList(Fennick::SidebarCtrl::Instance()->getAwardList().value_or(std::vector<RewardConfig>{}));
    Fennick::EventManager::Instance()->RegisterEvent<&SidebarPage::OnPause>("Custom_OnApplicationPauseEvent",
                                                                            this);
}

void SidebarPage::Start() {
    if (rewardListView) rewardListView->RefreshAll();
    if (teGameDesc) {
        std::string text = teGameDesc->text();
        // Only the first "%s" is replaced, by plain text replacement and not by formatting, so a
        // percent sign in the name does no harm. In "Play %s now" the two characters at position 5
        // give way to the name; a text without the mark stays as it is.
        if (size_t at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, Fennick::AppCfg::AppNameCN());
        teGameDesc->text(std::move(text));
    }
}

// Undoes both subscriptions from Awake. The pause event was registered with the bare this pointer
// and must not outlive the page.
void SidebarPage::OnDestroy() {
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
    Fennick::SidebarCtrl::Instance()->onStateChangeEvent.RemoveListener(stateListener_);
}

// The player may come back from the sidebar here, so the page is redrawn on return.
void SidebarPage::OnPause(bool paused) {
    if (!paused) Refresh();
}

void SidebarPage::ShowPage(const std::string&) {
    SetPageActive(btnConfirm.get(), true);
    Refresh();
}

void SidebarPage::ClosePage(const std::string&) {
    SetPageActive(btnConfirm.get(), false);
}

void SidebarPage::Refresh() {
    Fennick::SidebarCtrl* sidebar = Fennick::SidebarCtrl::Instance();
    const bool taken = sidebar->curAwardTypeGetOver();
    // Chooses the word in the heading: lifetime for Once, daily for every other award type.
    const bool once = sidebar->awardType == OpenAbilityCfg::Once;
    RefreshRewardList(sidebar->getAwardList().value_or(std::vector<RewardConfig>{}), taken);
    if (teAwardState) teAwardState->text(sidebar->getCurStateText());
    if (_textAwardDesc) _textAwardDesc->text(std::string("奖励预览(") + (once ? "终身" : "每日") + ")");
    if (btnConfirm) btnConfirm->interactable(!taken);
}

// Show leads to the sidebar and CanGetAward claims. In any other state the press is only logged.
void SidebarPage::OnConfirmButtonDown() {
    Fennick::SidebarCtrl* sidebar = Fennick::SidebarCtrl::Instance();
    Fennick::LogMgr::LogNormal("OnConfirmButtonDown state: ", static_cast<int>(sidebar->state));
    if (sidebar->state == Fennick::SidebarStatus::Show) {
        sidebar->toSidebar();
    } else if (sidebar->state == Fennick::SidebarStatus::CanGetAward) {
        engine::Ref<SidebarPage> self(this);
        // The result is not looked at: Refresh reads the controller again, so the page shows the
        // outcome either way.
        sidebar->getAward([self](bool) {
            if (self) self->Refresh();
        });
    }
}

// ---- the shortcut page

void AddShortcutPage::Awake() {
    // As on the sidebar page, the base needs the view before InitRewardList runs.
    rewardListView_ = rewardListView;
    engine::Ref<AddShortcutPage> self(this);
    if (btnConfirm)
        btnConfirm->onClick().AddListener([self] {
            if (self) self->OnConfirmButtonDown();
        });
    teAwardState = WelfareLabel(btnConfirm.get(), "TeAwardState");
    // The event's flag is passed on but not used, because Refresh asks the controller itself. That
    // lets other callers leave it out.
    existListener_ = ShortcutCtrl::Instance()->onIsExistShortcutChangeEvent.AddListener([self](bool exists) {
        if (self) self->Refresh(exists);
    });
    InitRewardList(ShortcutCtrl::Instance()->getAwardList().value_or(std::vector<RewardConfig>{}));
}

void AddShortcutPage::OnDestroy() {
    ShortcutCtrl::Instance()->onIsExistShortcutChangeEvent.RemoveListener(existListener_);
}

void AddShortcutPage::ShowPage(const std::string&) {
    SetPageActive(btnConfirm.get(), true);
    Refresh();
}

void AddShortcutPage::ClosePage(const std::string&) {
    SetPageActive(btnConfirm.get(), false);
}

void AddShortcutPage::Refresh(bool) {
    ShortcutCtrl* shortcut = ShortcutCtrl::Instance();
    const bool taken = shortcut->getIsGetOver();
    const bool exists = shortcut->isExistShortcut();
    RefreshRewardList(shortcut->getAwardList().value_or(std::vector<RewardConfig>{}), taken);
    // Taken is tested first, so a paid reward stays marked as taken even if the shortcut is gone.
    // Otherwise an existing shortcut offers the claim and a missing one the way to create it.
    if (teAwardState) teAwardState->text(taken ? "已领取" : exists ? "领取" : "前往");
    if (btnConfirm) btnConfirm->interactable(!taken);
    // The red dot is lit only while there is something to collect: not taken with a shortcut
    // present gives true, the other three combinations false.
    RedDotSystem::GameModel::Singleton().SetShortcutRewardFunc(!taken && exists);
}

void AddShortcutPage::OnConfirmButtonDown() {
    ShortcutCtrl* shortcut = ShortcutCtrl::Instance();
    Fennick::LogMgr::LogNormal("OnConfirmButtonDown state: ", shortcut->isExistShortcut());
    // Without a shortcut the press only asks for one and pays nothing. The claim takes another
    // press once the shortcut exists.
    if (!shortcut->isExistShortcut()) {
        shortcut->CreateShortcut();
        return;
    }
    if (shortcut->getIsGetOver()) {
        Fennick::SdkMgr::Instance()->showGameTips("已经领取过奖励!");
        return;
    }
    // Blocks a second tap while the claim is under way. The Refresh in the callback enables the
    // button again if the reward is still not taken, so the claim can be repeated.
    if (btnConfirm) btnConfirm->interactable(false);
    engine::Ref<AddShortcutPage> self(this);
    shortcut->GetAward([self](bool) {
        if (self) self->Refresh();
    });
}
