/*
 * Sets up the buttons that open platform features and guards the clicks that need fresh data. The
 * first OnEnable binds the handlers and subscribes to the invitation and game-club controllers,
 * whose enabled flags decide whether the share and game-club buttons show; OnDestroy ends those
 * subscriptions. A click on either button passes AcceptClick, refreshes the extra record and then
 * asks the controller for its data. The page opens at once if such data was fetched before, else
 * after the answer.
 */
#include "platform/OpenAbility.h"

#include "data/NetExtraDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/TemplateFields.h"
#include "minigames/hub/UI_MiniGame.h"
#include "platform/FeedSubscribeBtn.h"
#include "platform/GameClubCtrl.h"
#include "platform/InviteFriendCtrl.h"
#include "platform/RecordBtn.h"
#include "platform/SdkMgr.h"
#include "platform/ShortcutBtn.h"
#include "platform/SidebarBtn.h"
#include "platform/SubscribeCom.h"
#include "platform/UI_GameClub.h"
#include "platform/UI_InviteFriend.h"
#include "platform/UI_SidebarGuide.h"
#include "platform/UI_WelfareCenter.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace {

void ShowOpenAbilityButton(const engine::Ref<engine::Button>& button, bool visible) {
    // An unset button is skipped, so a prefab may leave out buttons.
    if (button) button->gameObject()->SetActive(visible);
}

// Replaces the button's click handlers by the one given.
template <class F>
void BindOpenAbilityClick(const engine::Ref<engine::Button>& button, F handler) {
    if (!button) return;
    // Clearing first keeps one handler per button, however often a refresh binds it again;
    // otherwise one click would run the handler several times.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(handler));
}

}  // namespace

void OpenAbility::RegisterComponents() {
    engine::PrefabLoader::RegisterComponent<OpenAbility>();
    engine::PrefabLoader::RegisterComponent<FeedSubscribeBtn>();
    engine::PrefabLoader::RegisterComponent<UI_GameClub>();
    engine::PrefabLoader::RegisterComponent<UI_InviteFriend>();
    engine::PrefabLoader::RegisterComponent<RecordBtn>();
    engine::PrefabLoader::RegisterComponent<SidebarBtn>();
    engine::PrefabLoader::RegisterComponent<ShortcutBtn>();
    engine::PrefabLoader::RegisterComponent<UI_SidebarGuide>();
    engine::PrefabLoader::RegisterComponent<UI_WelfareCenter>();
    engine::PrefabLoader::RegisterComponent<SidebarPage>();
    engine::PrefabLoader::RegisterComponent<AddShortcutPage>();
}

void OpenAbility::OnEnable() {
    // OnEnable can run again whenever the object is reactivated. Without this flag, each run would
    // add another pair of controller listeners, and OnDestroy would know only the last ids.
    if (started_) return;
    started_ = true;
    engine::Ref<OpenAbility> self(this);
    RefreshShareBtn();

    ShowOpenAbilityButton(btnSubscribe, false);
    // The handler is bound although the button is hidden, so it works as soon as something shows
    // the button.
    BindOpenAbilityClick(btnSubscribe, [] {
        Fennick::SubscribeCom* subscribe = Fennick::SubscribeCom::Instance();
        subscribe->Subscribe();
        subscribe->SubscribeForever([](int, const std::optional<std::string>&) {});
    });

    ShowOpenAbilityButton(btnJointGroup, false);
    BindOpenAbilityClick(btnJointGroup, [] {
        Fennick::SdkMgr* sdk = Fennick::SdkMgr::Instance();
        // Code 1 means success. The message is appended only to the failure text: code 0 with "x"
        // shows "失败!x", while code 1 shows "成功!" alone.
        sdk->joinGroup(sdk->RemoteCfg().joinGroupId, [](int code, const std::optional<std::string>& message) {
            Fennick::SdkMgr::Instance()->showGameTips(code == 1 ? "成功!" : "失败!" + message.value_or(""));
        });
    });

    RefreshGameClubBtn();

    // These buttons are only hidden here and get no click handler in this method. The loop goes
    // over pointers so that the references are not copied.
    for (const auto* button :
         {&btnSidebar, &btnRecord, &btnAddShortcut, &btnFeedSubscribe, &btnWelfareCenter})
        ShowOpenAbilityButton(*button, false);

    BindOpenAbilityClick(btnMiniGame, [] { UIMgr::TryAsyncOpen<UI_MiniGame>(); });

    // The controllers are singletons and can outlive this component, so the listener tests self
    // before using it.
    inviteListener_ = Fennick::InviteFriendCtrl::Instance()->onEnabledChange.AddListener([self](bool) {
        if (self) self->RefreshShareBtn();
    });
    clubListener_ = Fennick::GameClubCtrl::Instance()->onEnabledChange.AddListener([self](bool) {
        if (self) self->RefreshGameClubBtn();
    });
}

void OpenAbility::OnDestroy() {
    // An id of 0 means no listener, as when OnEnable never ran.
    if (inviteListener_)
        Fennick::InviteFriendCtrl::Instance()->onEnabledChange.RemoveListener(inviteListener_);
    if (clubListener_) Fennick::GameClubCtrl::Instance()->onEnabledChange.RemoveListener(clubListener_);
    inviteListener_ = clubListener_ = 0;
}

void OpenAbility::RefreshShareBtn() {
    const bool enabled = Fennick::InviteFriendCtrl::Instance()->enabled();
    ShowOpenAbilityButton(btnShare, enabled);
    // A disabled button keeps its earlier handler, which cannot be clicked while the button is
    // hidden.
    if (!enabled) return;
    engine::Ref<OpenAbility> self(this);
    BindOpenAbilityClick(btnShare, [self] {
        if (self) self->OnShareClick();
    });
}

void OpenAbility::RefreshGameClubBtn() {
    const bool enabled = Fennick::GameClubCtrl::Instance()->enabled();
    ShowOpenAbilityButton(btnGameClub, enabled);
    if (!enabled) return;
    engine::Ref<OpenAbility> self(this);
    BindOpenAbilityClick(btnGameClub, [self] {
        if (self) self->OnGameClubClick();
    });
}

// Each button passes its own time by reference, so a click on one does not hold back the other.
// Only accepted clicks move that time: after one at 10 s, a click at 12 s is refused and one at 14
// s is accepted, as it is measured from 10.
bool OpenAbility::AcceptClick(double& lastClickTimeS) {
    const double now = engine::Time::time();
    // The clock is a sum of frame steps: four seconds of them may land a hair short of 4.
    constexpr double kRounding = 1e-6;
    // A stored time of 0 counts as no click yet. With the tolerance, a gap of 3.9999995 s passes
    // and one of 3.9 s does not.
    if (lastClickTimeS > 0 && now - lastClickTimeS < kClickInterval - kRounding) {
        TipManager::ShowNotification("当前操作过于频繁！");
        return false;
    }
    lastClickTimeS = now;
    return true;
}

void OpenAbility::OnGameClubClick() {
    if (!AcceptClick(lastClickTimeS_2)) return;
    NetExtraDataMgr::Instance()->RefreshNetExtraData([](bool success) {
        if (!success) return;
        Fennick::GameClubCtrl* club = Fennick::GameClubCtrl::Instance();
        // Read before the request below, because its answer can change the flag. The callback
        // captures this earlier state to know whether the page was already opened.
        const bool neverFetched = !club->isFirstDataGetOver;
        if (neverFetched)
            TipManager::ShowNotification("当前正在获取数据请稍等!");
        else
            UIMgr::TryAsyncOpen<UI_GameClub>();
        // Asked for even when the page has just opened, so that data fetched earlier gets renewed.
        club->GetGameClubData([neverFetched](bool) {
            // The callback's own argument is ignored; the controller's flag decides. Without the
            // neverFetched test the page would be opened twice.
            if (neverFetched && Fennick::GameClubCtrl::Instance()->isFirstDataGetOver)
                UIMgr::TryAsyncOpen<UI_GameClub>();
        });
    });
}

void OpenAbility::OnShareClick() {
    if (!AcceptClick(lastClickTimeS_1)) return;
    NetExtraDataMgr::Instance()->RefreshNetExtraData([](bool success) {
        if (!success) return;
        Fennick::InviteFriendCtrl* invite = Fennick::InviteFriendCtrl::Instance();
        // Covers both kNeverAsked (-2) and kAskFailed (-1). A count of 0 is a real answer and
        // opens the page at once.
        const bool neverFetched = invite->tempRelationUserTotal() < 0;
        if (neverFetched)
            TipManager::ShowNotification("当前正在获取数据请稍等!");
        else
            UIMgr::TryAsyncOpen<UI_InviteFriend>();
        invite->GetRelationUserTotal([neverFetched](int) {
            // After a failure the stored count is -1, so the page stays closed and the next
            // accepted click again waits for the answer.
            if (neverFetched && Fennick::InviteFriendCtrl::Instance()->tempRelationUserTotal() >= 0)
                UIMgr::TryAsyncOpen<UI_InviteFriend>();
        });
    });
}
