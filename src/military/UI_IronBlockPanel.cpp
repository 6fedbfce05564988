/*
 * Runs one offer of soldier iron for a watched video. Show opens the panel and hands it the
 * amount, the kind and the callback; a press on confirm then leads through the video to a server
 * claim that uses up one of the day's offers. The iron is granted by the handler registered under
 * kIronClaim, while the panel's own callbacks look after the button, the flying icons and the
 * closing. However the offer ends, Finish reports it through OnClose.
 */
#include "military/UI_IronBlockPanel.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RewardConfig.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "hub/UI_Main.h"
#include "net/GlobalMgr.h"
#include "net/ModifyUserInfoBody.h"
#include "platform/ADHelper.h"
#include "ui/UIMgr.h"
#include "ui/UISystemType.h"
#include "ui/UI_RewardPanel.h"

// The fields are set when the panel has opened, after its listeners are bound elsewhere, so
// RefreshView is called here by hand to draw the amount. If the panel fails to open, the callback
// is not run.
void UI_IronBlockPanel::Show(int needCount, GameRewardType type, std::function<void(bool)> callback) {
    UIMgr::TryAsyncOpen<UI_IronBlockPanel>(
        "", [needCount, type, callback = std::move(callback)](UI_IronBlockPanel* panel) {
            if (!panel) return;
            panel->NeedCount = needCount;
            panel->RewardType = type;
            panel->OnClose = callback;
            panel->RefreshView();
        });
}

void UI_IronBlockPanel::Awake() {
    engine::Ref<UI_IronBlockPanel> self(this);
    if (btnClose) {
        btnClose->onClick().RemoveAllListeners();
        btnClose->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
    }
    if (btnConfirm) {
        btnConfirm->onClick().RemoveAllListeners();
        btnConfirm->onClick().AddListener([self] {
            if (self) self->GetIronBlock();
        });
    }
}

void UI_IronBlockPanel::OnView() {
    UIBase::OnView();
    // GetIronBlock switches the button off and leaves it off after a success, so each new showing
    // has to switch it on again.
    if (btnConfirm) btnConfirm->interactable(true);
}

void UI_IronBlockPanel::OnDisView() {
    // Closing without the reward reports false. After a granted offer OnClose is already empty,
    // and this does nothing.
    Finish(false);
    UIBase::OnDisView();
}

void UI_IronBlockPanel::RefreshView() {
    if (imgReward) imgReward->sprite(RewardH::GetIcon(RewardConfig(RewardType, 0), UISystemType::Common));
    if (txtCount) txtCount->text(engine::NetFormat::Format("+{0}", NeedCount));
    if (txtResetCount) {
        GlobalMgr* global = GlobalMgr::HeldInstance();
        txtResetCount->text(engine::NetFormat::Format("{0}{1}", LocalizationHelper::GetWord("今日剩余次数"),
                                                      global ? global->IronBlockCount : 0));
    }
}

void UI_IronBlockPanel::Finish(bool success) {
    if (!OnClose) return;
    // The callback is taken out of the field before it runs, so closing or reopening the offer
    // from inside it can neither run it twice nor lose a newly set one.
    std::function<void(bool)> callback = std::move(OnClose);
    OnClose = nullptr;
    callback(success);
}

namespace {

constexpr const char* kIronClaim = "ironBlock";

// GetIronBlock uses this for both the open check and the claim, so the two describe an offer
// identically; the handler below reads the same two keys back as integers.
nlohmann::ordered_json IronOf(GameRewardType type, int count) {
    return {{"type", static_cast<int>(type)}, {"count", count}};
}

// One of today's offers spent on the server: the offer's reward, in the commit that removes the
// entry, whether or not the offer is still open. A refusal took nothing.
[[maybe_unused]] const bool kIronClaimRegistered =
    RewardH::RegisterClaim(kIronClaim, [](const nlohmann::ordered_json& of, bool paid) {
        if (!paid) return true;
        GameManager* root = GameManager::Instance();
        // Without player data there is nowhere to put the iron, so the handler answers false
        // instead of true.
        if (!root || !root->PlayerData) return false;
        const auto type = of.is_object() ? of.find("type") : of.end();
        const auto count = of.is_object() ? of.find("count") : of.end();
        if (type == of.end() || !type->is_number_integer() || count == of.end() ||
            !count->is_number_integer())
            return true;
        RewardH::Gain(RewardConfig(static_cast<GameRewardType>(type->get<int>()), count->get<int>()),
                      "广告获取兵种升级铁块");
        return true;
    });

}  // namespace

// The button stays off from the press until a skipped video or a refused claim switches it back on
// through reopen.
void UI_IronBlockPanel::GetIronBlock() {
    // Open already: its first offer is paid when the server answers.
    if (RewardH::ClaimOpen(kIronClaim, IronOf(RewardType, NeedCount))) return;
    if (btnConfirm) btnConfirm->interactable(false);
    engine::Ref<UI_IronBlockPanel> self(this);
    auto reopen = [self] {
        if (self && self->btnConfirm) self->btnConfirm->interactable(true);
    };
    ADHelper::showReward("获取升级兵种不足的铁块", ADHelper::AdFinish([self, reopen](bool rewarded) {
                             if (!self) return;
                             if (!rewarded) return reopen();
                             RewardH::ChangeClaim(
                                 {{UserInfoType::IronBlockCount, 1, UpdateMode::Consume}},
                                 "看广告获取不足的铁块", kIronClaim,
                                 IronOf(self->RewardType, self->NeedCount), [self, reopen](bool made) {
                                     // A panel gone by now costs the player nothing: the grant
                                     // belongs to the registered handler, and what follows is
                                     // display.
                                     if (!self) return;
                                     if (!made) return reopen();
                                     auto done = [self] {
                                         if (!self) return;
                                         // Success is reported before closing, because OnDisView
                                         // would otherwise report false first.
                                         self->Finish(true);
                                         self->CloseSelf();
                                     };
                                     UI_Main* main = UI_Main::Find();
                                     if (main && main->gameObject()->activeInHierarchy() &&
                                         main->Bar_Develop && self->txtCount) {
                                         UI_RewardPanel::ShowRewardEffects(
                                             RewardObject::Frozen, self->txtCount->transform(),
                                             main->Bar_Develop->transform(), kFlyingIcons, done, 1, false);
                                     } else {
                                         // Without the main screen there is nothing to fly to: the grant
                                         // ends the offer at once.
                                         done();
                                     }
                                 });
                         }));
}
