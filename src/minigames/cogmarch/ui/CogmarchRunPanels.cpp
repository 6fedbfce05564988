/*
 * Drives the panels around a run: each OnView binds its buttons, and the handlers pass the
 * player's choice to the game controller, the player data or the event manager, then close the
 * panel. Button listeners hold an engine reference to the panel and test it before use, because a
 * button can keep its listener longer than the panel lives. The controller is looked up at the
 * moment of each press, and a missing one is tolerated, so a panel can still close without a run.
 */
#include "minigames/cogmarch/ui/CogmarchRunPanels.h"

#include <string>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "minigames/cogmarch/CogmarchEvents.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/player/PlayerMgr.h"
#include "minigames/cogmarch/ui/UI_CogmarchShop.h"

namespace MiniGame::Cogmarch {

namespace {

// Clears earlier listeners first, since OnView can run again on the same panel and a second
// listener would fire the action twice per press.
template <class P>
void OnClick(engine::Button* button, P* panel, void (P::*action)()) {
    if (!button) return;
    engine::Ref<P> self(panel);
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([self, action] {
        if (self) (self.get()->*action)();
    });
}

// Hides the whole item for zero or a negative amount; an amount of 25 shows it with "x25".
void ShowAmount(engine::GameObject* item, int amount) {
    if (!item) return;
    item->SetActive(amount > 0);
    if (engine::Transform* t = item->transform()->Find("TeNum"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>())
            text->text("x" + std::to_string(amount));
}

}  // namespace

void UI_CogmarchPause::OnView() {
    UIBase::OnView();
    OnClick(BtnConfirm.get(), this, &UI_CogmarchPause::OnBtnConfirmClick);
    OnClick(BtnCancel.get(), this, &UI_CogmarchPause::OnBtnCancelClick);
}

void UI_CogmarchPause::OnBtnConfirmClick() {
    Fennick::LogMgr::LogNormal("退出到主界面");
    if (CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance()) {
        ctrl->OnEndGame();
        ctrl->OnEndGame1(false);
    }
    CloseSelf();
}

void UI_CogmarchPause::OnBtnCancelClick() {
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    // With the shop open the run stays suspended: the shop's play button restarts it.
    const bool shopOpen = ctrl && ctrl->gearShop && ctrl->gearShop->gameObject()->activeSelf();
    if (ctrl && !shopOpen) {
        // The stage is set before the event goes out, so a listener that reads it already sees
        // Start.
        ctrl->GameData->GameStage(CogmarchGameStage::Start);
        Fennick::EventManager::Instance()->DispatchEvent(CogmarchEventName::pausedGame, false);
    }
    CloseSelf();
}

void UI_CogmarchRevive::OnView() {
    UIBase::OnView();
    OnClick(btnRelive.get(), this, &UI_CogmarchRevive::OnBtnReliveClick);
    OnClick(btnClose.get(), this, &UI_CogmarchRevive::OnBtnPlayClick);
    // The controller waits for the answer of the revive it offered.
    if (!_callback)
        _callback = [](bool revived) {
            if (CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance()) ctrl->ReviveAnswer(revived);
        };
}

// Takes the callback out of the member before calling it, so one offer is answered at most once: a
// second press finds nothing to call. The explicit null is needed because a moved-from
// std::function has an unspecified state, and OnView tests it to decide whether to install the
// default answer.
void UI_CogmarchRevive::Answer(bool revived) {
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(revived);
    CloseSelf();
}

void UI_CogmarchGameResult::OnView() {
    UIBase::OnView();
    engine::Ref<UI_CogmarchGameResult> self(this);
    // The number paired with each button is the multiplier handed to GetReward: 1 for the plain
    // claim, 2 for the doubled one.
    for (auto [button, m] : {std::pair{btnReceive.get(), 1}, std::pair{btnReceiveDouble.get(), 2}}) {
        if (!button) continue;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, m] {
            if (!self) return;
            self->GetReward(m);
            self->CloseSelf();
        });
    }
}

void UI_CogmarchGameResult::Init(int gold, int diamond, bool win) {
    goldNum = gold;
    diaNum = diamond;
    isWin = win;
    Fennick::LogMgr::LogNormal("goldNum:", gold, ", diamond:", diamond);
    ShowAmount(ndItemGold.get(), gold);
    ShowAmount(ndItemDiamond.get(), diamond);
}

// Credits the amounts stored by Init, so Init has to run before a claim. With goldNum 50 and
// diaNum 3, a multiplier of 2 adds 100 gold and 6 diamonds.
void UI_CogmarchGameResult::GetReward(int multiplier) {
    auto& user = PlayerMgr::Instance()->UserData();
    user.AddGoldNum(static_cast<float>(multiplier * goldNum));
    user.AddDiamondNum(multiplier * diaNum, true);
    using Model = CogmarchGameData::CogmarchGameModel;
    CogmarchGameCtrl* ctrl = CogmarchGameCtrl::Instance();
    // Without a controller or game data the mode falls back to Normal, which ends in GameEnd
    // below.
    const Model mode = ctrl && ctrl->GameData ? ctrl->GameData->gameModle : Model::Normal;
    const char* event = mode == Model::Boss               ? CogmarchEventName::BossEnd
                        : mode == Model::Counterpart      ? CogmarchEventName::DungeonsEnd
                        : mode == Model::DailyCounterpart ? CogmarchEventName::DailyDungeonsEnd
                                                          : CogmarchEventName::GameEnd;
    Fennick::EventManager::Instance()->DispatchEvent(event);
}

}  // namespace MiniGame::Cogmarch
