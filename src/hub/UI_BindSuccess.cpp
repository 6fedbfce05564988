/*
 * Pays the binding reward when the get button is pressed and then closes the pop-up. The claim is
 * keyed by the bound account, so one already open for it is not sent twice. A paid claim flies
 * diamonds to the counter, refreshes it and disposes the pop-up; a failed or still open one shows
 * the close button as the way out. Callbacks hold a Ref and test it, because they can run after
 * the pop-up is gone.
 */
#include "hub/UI_BindSuccess.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/TimerManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/core/GameObject.h"
#include "ui/RewardObject.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

namespace {

constexpr const char* kBindClaim = "bindReward";

// The claim of one binding: the account it bound.
nlohmann::ordered_json BindClaimOf() {
    GameManager* root = GameManager::Instance();
    return {{"user", root && root->PlayerData ? root->PlayerData->ttUserId : std::string()}};
}

// The reward is the server's diamonds alone; the pop-up that asked only shows them land.
[[maybe_unused]] const bool kBindClaimRegistered =
    RewardH::RegisterClaim(kBindClaim, [](const nlohmann::ordered_json&, bool) { return true; });

}  // namespace

void UI_BindSuccess::Awake() {
    engine::Ref<UI_BindSuccess> self(this);
    if (btnClose) {
        btnClose->gameObject()->SetActive(false);
        // Old listeners are removed first, so one press runs one handler.
        btnClose->onClick().RemoveAllListeners();
        btnClose->onClick().AddListener([self] {
            if (self) self->Dispose();
        });
    }
    if (btn_Get) {
        btn_Get->onClick().RemoveAllListeners();
        btn_Get->onClick().AddListener([self] {
            if (self) self->OnGetButtonDown();
        });
    }
}

void UI_BindSuccess::OnView() {
    UIBase::OnView();
    ShowDiamonds();
    // OnGetButtonDown turns the button off and nothing else here turns it on again, so each view
    // must.
    if (btn_Get) btn_Get->interactable(true);
}

void UI_BindSuccess::ShowDiamonds() {
    GameManager* root = GameManager::Instance();
    if (txt_Diamond && root && root->PlayerData) txt_Diamond->text(std::to_string(root->PlayerData->diamond));
}

void UI_BindSuccess::OnGetButtonDown() {
    // Turned off before the claim goes out, so a second press cannot start another while it is
    // pending.
    if (btn_Get) btn_Get->interactable(false);
    const nlohmann::ordered_json of = BindClaimOf();
    // Pressed while this binding's claim is still open: its settle pays it.
    if (RewardH::ClaimOpen(kBindClaim, of)) {
        if (btnClose) btnClose->gameObject()->SetActive(true);
        return;
    }
    engine::Ref<UI_BindSuccess> self(this);
    RewardH::GainClaim({RewardConfig(GameRewardType::Diamond, kRewardDiamonds)}, kGrantLabel, kBindClaim, of,
                       [self](bool ok) {
                           if (!self) return;
                           if (!ok) {
                               if (self->btnClose) self->btnClose->gameObject()->SetActive(true);
                               return;
                           }
                           auto landed = [self] {
                               if (!self) return;
                               self->ShowDiamonds();
                               // Leaves the new total visible for half a second before closing.
                               TimerManager::Instance()->ApplyTimer(0.5f, [self] {
                                   if (self) self->Dispose();
                               });
                           };
                           if (!self->img_Diamond || !self->txt_Diamond) {
                               // With nothing to fly from or to, the end step runs at once;
                               // otherwise the pop-up would not close itself.
                               landed();
                               return;
                           }
                           UI_RewardPanel::ShowRewardEffects(
                               RewardObject::Diamond, self->img_Diamond->transform(),
                               self->txt_Diamond->transform(), 10, landed, 1, true);
                       });
}
