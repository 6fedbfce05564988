/*
 * Shows the sidebar reward and follows the state held by SidebarCtrl: a state change, a return to
 * the app and OnView all redraw it through Refresh. A confirm in the Show state navigates to the
 * sidebar, and one in CanGetAward starts the payout. The payout marks the state Over first, hides
 * the screen, lets the coins fly and pays in OnAwardLanded, which also saves and disposes of the
 * screen.
 */
#include "platform/UI_SidebarGuide.h"

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "hub/UI_Main.h"
#include "platform/SdkMgr.h"
#include "platform/SidebarCtrl.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

void UI_SidebarGuide::Awake() {
    // Of the children of appInfo only the first stays visible.
    if (engine::Transform* info = tfContent ? tfContent->Find("appInfo") : nullptr)
        for (int i = 0; i < info->childCount(); ++i) info->GetChild(i)->gameObject()->SetActive(i == 0);
    engine::Ref<UI_SidebarGuide> self(this);
    if (btnConfirm)
        btnConfirm->onClick().AddListener([self] {
            if (self) self->OnConfirmButtonDown();
        });
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) UIMgr::Instance()->DisposeUI(self.get());
        });
    stateListener_ =
        Fennick::SidebarCtrl::Instance()->onStateChangeEvent.AddListener([self](Fennick::SidebarStatus) {
            if (self) self->Refresh();
        });
    // Parsed once here, so the amount shown by Refresh and the amount paid on landing are the same
    // value.
    awardNum = BigNumber::Parse(Fennick::SdkMgr::Instance()->RemoteCfg().sidebarAwardNumStr);
    // Registered with the bare this pointer, unlike the guarded lambdas above, so OnDestroy has to
    // remove it.
    Fennick::EventManager::Instance()->RegisterEvent<&UI_SidebarGuide::OnPause>(
        "Custom_OnApplicationPauseEvent", this);
}

void UI_SidebarGuide::OnDestroy() {
    Fennick::SidebarCtrl::Instance()->onStateChangeEvent.RemoveListener(stateListener_);
    Fennick::EventManager::Instance()->RemoveEventsOf(this);
}

void UI_SidebarGuide::OnView() {
    UIBase::OnView();
    transform()->SetAsLastSibling();
    Refresh();
}

// A visit to the sidebar leads away from the game, so the text and button are redrawn on the way
// back. Going into the background does nothing.
void UI_SidebarGuide::OnPause(bool paused) {
    if (!paused) Refresh();
}

void UI_SidebarGuide::Refresh() {
    Fennick::SidebarCtrl* sidebar = Fennick::SidebarCtrl::Instance();
    if (teAwardNum) teAwardNum->text(Utils::GetNumberString(awardNum, 1));
    if (teAwardState) teAwardState->text(sidebar->getCurStateText());
    if (btnConfirm) btnConfirm->interactable(!sidebar->getIsGetOver());
}

void UI_SidebarGuide::OnConfirmButtonDown() {
    Fennick::SidebarCtrl* sidebar = Fennick::SidebarCtrl::Instance();
    Fennick::LogMgr::LogNormal("OnConfirmButtonDown state: ", static_cast<int>(sidebar->state));
    if (sidebar->state == Fennick::SidebarStatus::Show) {
        Fennick::SdkMgr::Instance()->navigateToScene("0", [](int code, const std::optional<std::string>&) {
            if (code == 0) TipManager::ShowNotification("跳转侧边栏失败！请手动前往!", 2.5f);
        });
        return;
    }
    // Any state other than Show and CanGetAward ends here without a payment.
    if (sidebar->state != Fennick::SidebarStatus::CanGetAward) return;
    SoundMgr::PlaySound("Coin", 1.0f, false);
    // Set before the flight rather than on landing: a second confirm in the meantime no longer
    // finds CanGetAward and cannot pay twice.
    sidebar->setStatus(Fennick::SidebarStatus::Over);
    // Hidden but not disposed of, because the landing callback still needs this object to pay the
    // award.
    gameObject()->SetActive(false);
    GameManager* root = GameManager::Instance();
    UI_Main* main = UIMgr::Find<UI_Main>();
    engine::Transform* under = main ? main->transform() : UIMgr::Instance()->GetParentTF(true);
    // Without a main screen (a screen test) the coins fly to the layer's centre.
    engine::Transform* counter = main && main->powerNum ? main->powerNum->transform() : under;
    // The flight is only decoration. If a piece it needs is missing, the award is paid at once.
    if (!root || !under || !counter || !btnConfirm) {
        OnAwardLanded();
        return;
    }
    // The coins fly under the main screen to its power counter.
    engine::Ref<UI_SidebarGuide> self(this);
    root->ShowAwardEffect(
        btnConfirm->transform()->position(), counter->position(), under, kCoinTemplate, -1, kCoinCount,
        [self] {
            if (self) self->OnAwardLanded();
        },
        kFlightSeconds, false, false);
}

// The count and the power change before the save so that it includes both. Disposing comes last,
// as awardNum belongs to this screen.
void UI_SidebarGuide::OnAwardLanded() {
    if (GameManager* root = GameManager::Instance()) {
        if (root->PlayerData) root->PlayerData->siderbarAwardGetCount += 1;
        root->GetPower(awardNum, nullptr, "normal");
    }
    GameManager::Save(true);
    UIMgr::Instance()->DisposeUI(this);
}
