/*
 * Switches pages for the hub's tabs and keeps their red dots current. Tab handlers go through
 * ShowTab, which clears the previous selection with ResetPage, then disables the pressed button
 * and activates its page. Awake wires the buttons and looks up the page components, so it has to
 * run before Refresh can reach the draw page. Update repeats the red-dot check about once a
 * second, and RefreshRedPoint reads the card records afresh each time instead of keeping dot state
 * here.
 */
#include "cards/UI_Giant.h"

#include <memory>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/UI_Card.h"
#include "cards/UI_GiantAddition.h"
#include "cards/UI_GiantGroup.h"
#include "cards/UI_GiantList.h"
#include "cards/UI_PropCard.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/Transform.h"
#include "hub/DailyManager.h"
#include "net/NetTime.h"
#include "platform/CounterHelper.h"
#include "ui/UIMgr.h"

namespace {

// A missing button or a button without the dot child is skipped, so callers pass their fields
// unchecked.
void GiantHubRedPoint(engine::Button* button, bool show) {
    if (!button) return;
    if (engine::Transform* dot = button->transform()->Find("RedPoint_img"))
        dot->gameObject()->SetActive(show);
}

// Gives 0 before the game root or player data exist, so the epoch tests below fail and the
// minister page counts as locked.
int GiantHubEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 0;
}

}  // namespace

UI_Giant* UI_Giant::Find() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_Giant>() : nullptr;
}

void UI_Giant::RefreshGiantList() {
    if (UI_Giant* hub = Find())
        if (hub->giantList) hub->giantList->Refresh();
}

void UI_Giant::Awake() {
    engine::Ref<UI_Giant> self(this);
    auto wire = [self](engine::Button* button, void (UI_Giant::*handler)()) {
        if (!button) return;
        // Earlier listeners are dropped first, so wiring twice still runs the handler once per
        // press.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    wire(card_btn.get(), &UI_Giant::OnCardButtonDown);
    wire(giantList_btn.get(), &UI_Giant::OnGiantListButtonDown);
    wire(giantGroup_btn.get(), &UI_Giant::OnGiantGroupButtonDown);
    wire(giantAddition_btn.get(), &UI_Giant::OnGiantAdditionButtonDown);
    wire(btnSuperCard.get(), &UI_Giant::OnSuperCardBtnDown);
    if (close_btn) {
        close_btn->onClick().RemoveAllListeners();
        close_btn->onClick().AddListener([self] {
            if (self) UIMgr::Instance()->DisposeUI(self.get());
        });
    }
    // A page that is not set leaves its component null, which is why Refresh and RefreshGiantList
    // test theirs before use.
    if (cardPage) card = cardPage->GetComponent<UI_Card>();
    if (giantListPage) giantList = giantListPage->GetComponent<UI_GiantList>();
    if (giantGroupPage) giantGroup = giantGroupPage->GetComponent<UI_GiantGroup>();
    if (giantAdditionPage) giantAddition = giantAdditionPage->GetComponent<UI_GiantAddition>();
}

// Each view opens on the draw tab, whichever tab was selected before, and the daily check runs
// ahead of the dots being read.
void UI_Giant::OnView() {
    UIBase::OnView();
    DailyManager::Instance()->CheckRefresh();
    OnCardButtonDown();
    Refresh();
}

void UI_Giant::Update() {
    const double now = NetTime::realtimeSinceStartup();
    // With a last refresh at 10.0, a frame at 10.6 returns here and one at 11.0 refreshes.
    if (now - lastRefreshTime < 1) return;
    lastRefreshTime = now;
    RefreshRedPoint();
}

void UI_Giant::Refresh() {
    RefreshRedPoint();
    if (card && card->limitPropRoot) card->limitPropRoot->RefreshPlayerData();
    if (card) card->RefreshPropChoiceBtn();
}

void UI_Giant::RefreshRedPoint() {
    std::shared_ptr<CardData> data = CardData::Current();
    engine::Ref<engine::Button> drawButton = card_btn;
    // The result arrives through a callback, which holds its own reference to the button and so
    // needs nothing from the hub.
    CardManager::Instance()->CanSingleDraw(
        [drawButton](bool open) { GiantHubRedPoint(drawButton.get(), open); });
    GiantHubRedPoint(giantList_btn.get(), data && data->unlockNewGiant);
    GiantHubRedPoint(giantGroup_btn.get(), data && !data->lockedGroup.empty());
    // The epoch test comes first, so CardUtils is not asked at epoch 2 or below.
    GiantHubRedPoint(giantAddition_btn.get(),
                     GiantHubEpoch() > 2 && CardUtils::Instance()->ShowRedPoint_AdditionCardPage());
    // One super card still marked new is enough to light the dot; without card data it stays off.
    bool anyNew = false;
    if (data)
        for (const auto& [id, held] : data->SuperCardDict) anyNew = anyNew || held.isNew;
    GiantHubRedPoint(btnSuperCard.get(), anyNew);
}

// Leaves no page showing and makes all five tabs pressable, including those SetTabsInteractable
// had turned off.
void UI_Giant::ResetPage() {
    for (engine::GameObject* page : {cardPage.get(), giantListPage.get(), giantGroupPage.get(),
                                     giantAdditionPage.get(), superCardPage.get()})
        if (page) page->SetActive(false);
    for (engine::Button* button : {card_btn.get(), giantList_btn.get(), giantGroup_btn.get(),
                                   giantAddition_btn.get(), btnSuperCard.get()})
        if (button) button->interactable(true);
}

void UI_Giant::ShowTab(engine::Button* button, engine::GameObject* page, const std::string& btnName) {
    ResetPage();
    // The disabled look marks the selected tab and also stops a second press on it.
    if (button) button->interactable(false);
    if (page) page->SetActive(true);
    CounterHelper::PlayerDet(btnName, "伟Tindel", "", "", "", "");
}

void UI_Giant::OnCardButtonDown() {
    ShowTab(card_btn.get(), cardPage.get(), "祭祀");
}

void UI_Giant::OnGiantListButtonDown() {
    if (std::shared_ptr<CardData> data = CardData::Current()) {
        // Opening the list counts as having seen the new giant. The flag is cleared before
        // RefreshRedPoint, so the dot goes out at once and not at the next timed check.
        data->unlockNewGiant = false;
        data->SetDirty();
    }
    GameManager::Save(true);
    RefreshRedPoint();
    ShowTab(giantList_btn.get(), giantListPage.get(), "伟Tindel");
}

void UI_Giant::OnGiantGroupButtonDown() {
    RefreshRedPoint();
    ShowTab(giantGroup_btn.get(), giantGroupPage.get(), "组合");
}

void UI_Giant::OnGiantAdditionButtonDown() {
    GameManager* root = GameManager::Instance();
    // Either condition opens the page: epoch 3 does, and so does epoch 2 with unlockGiantAddition
    // set. Otherwise the current tab stays selected and the press is still reported.
    const bool unlocked =
        GiantHubEpoch() > 2 || (root && root->PlayerData && root->PlayerData->unlockGiantAddition);
    if (!unlocked) {
        Utils::ShowPopups(LocalizationHelper::GetWord("进入青铜时代解锁伟人官职"), 2, false);
        CounterHelper::PlayerDet("官职", "伟Tindel", "", "", "", "");
        return;
    }
    RefreshRedPoint();
    ShowTab(giantAddition_btn.get(), giantAdditionPage.get(), "官职");
}

void UI_Giant::OnSuperCardBtnDown() {
    ShowTab(btnSuperCard.get(), superCardPage.get(), "神Tindel");
}

void UI_Giant::SetTabsInteractable(bool on) {
    // The draw tab is not in this list, so its own state is left as it is.
    for (engine::Button* tab :
         {giantAddition_btn.get(), giantGroup_btn.get(), giantList_btn.get(), btnSuperCard.get()})
        if (tab) tab->interactable(on);
}
