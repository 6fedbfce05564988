/*
 * Runs the collection of a diamond bag: a click locks the panel and shows a video, a paid video
 * submits one claim that trades the bag for diamonds, and the settled claim flies the icons and
 * unlocks the panel. The collecting flag marks this whole span and keeps RefreshView from undoing
 * the lock. The claim's bookkeeping sits in a handler registered apart from the panel, so it does
 * not need the panel to be alive. Callbacks hold a reference to the panel and test it before use,
 * because the panel may be gone by then.
 */
#include "shop/DiamondBagPanel.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/CustomExtension.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "hub/UI_Main.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "shop/Purchaser.h"
#include "shop/ShopCard.h"
#include "ui/RewardObject.h"
#include "ui/UI_RewardPanel.h"

namespace {

constexpr const char* kWalletAdReason = "钻石获取_钱包获取";
constexpr const char* kWalletAdPlacement = "walletDiamond";

PlayerData* BagRecord() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData.get() : nullptr;
}

constexpr const char* kBagClaim = "diamondBag";
constexpr const char* kBagReason = "钻石获取_钻石袋获取";

// The bags opened: their diamonds are reported and the collection cool-down starts, unless an
// ad-free card is known to be active (it lets the next bag be collected at once).
[[maybe_unused]] const bool kBagClaimRegistered =
    RewardH::RegisterClaim(kBagClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // An unpaid claim changes nothing here, so there is nothing to report and no cool-down to
        // start.
        if (!paid) return true;
        PlayerData* record = BagRecord();
        if (!record) return false;
        // The number submitted with the claim is the bag count, and a value that is not an integer
        // falls back to one video's worth. One bag reports 1 * 30 = 30 diamonds.
        const int bags = of.is_number_integer() ? of.get<int>() : DiamondBagPanel::kBagsPerVideo;
        Counter::OnDiamondChange(bags * DiamondBagPanel::kDiamondsPerBag, true, kBagReason);
        bool adFree = false;
        Purchaser::QueryCardState(ShopCard::免广告卡, [&adFree](bool held) { adFree = held; });
        if (!adFree) record->SyncCollectDiamondTime();
        record->SetDirty();
        return true;
    });

}  // namespace

void DiamondBagPanel::Awake() {
    engine::Ref<DiamondBagPanel> self(this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseClick();
        });
    if (get_btn)
        get_btn->onClick().AddListener([self] {
            if (self) self->OnGetClick();
        });
}

void DiamondBagPanel::OnView() {
    UIBase::OnView();
    GameManager* root = GameManager::Instance();
    // A zero id means not listening, so showing the panel twice in a row does not add a second
    // listener.
    if (root && !powerListener_) {
        engine::Ref<DiamondBagPanel> self(this);
        powerListener_ = root->OnPowerChangeCb.AddListener([self](const std::string&) {
            if (self) self->RefreshView();
        });
    }
    RefreshView();
}

void DiamondBagPanel::OnDisView() {
    UIBase::OnDisView();
    StopListening();
}

void DiamondBagPanel::OnDestroy() {
    StopListening();
}

void DiamondBagPanel::StopListening() {
    // Reached both when the panel is hidden and when it is destroyed; the id is cleared afterwards
    // so that the second call removes nothing.
    if (GameManager* root = GameManager::Instance(); root && powerListener_)
        root->OnPowerChangeCb.RemoveListener(powerListener_);
    powerListener_ = 0;
}

void DiamondBagPanel::RefreshView() {
    // The buttons and the click block belong to the running collection, so whoever ends it must
    // clear collecting before calling this.
    if (collecting) return;
    if (close_btn) close_btn->interactable(true);
    UI_RewardPanel::IgnoreAllClick(false);
    const PlayerData* record = BagRecord();
    const float coolDown = record ? record->getCollectDiamondResetTime() : 0;
    const int bags = record ? record->numberOfDiamonds : 0;
    // All three must hold: no cool-down left, a bag in hand and no opening waiting for its settle.
    // With 2 bags and 90 seconds of cool-down the button is off and the label shows the time; at 0
    // it shows the 2 bags.
    if (get_btn) get_btn->interactable(coolDown <= 0 && bags > 0 && !BagOpening());
    if (!tvCount) return;
    if (coolDown > 0)
        tvCount->text(TimeUtils::GetTimeStr(coolDown));
    else
        tvCount->text(engine::NetFormat::Format("{0} {1}", LocalizationHelper::GetWord("领取次数"), bags));
}

void DiamondBagPanel::OnGetClick() {
    if (get_btn) CustomExtension::ShowScaleEffect(get_btn->transform());
    Counter::AdButtonClick(kWalletAdReason, 3);
    // Set before the video is requested, so that a power change arriving meanwhile cannot switch
    // the buttons back on.
    collecting = true;
    if (get_btn) get_btn->interactable(false);
    if (close_btn) close_btn->interactable(false);
    UI_RewardPanel::IgnoreAllClick(true);
    engine::Ref<DiamondBagPanel> self(this);
    ADHelper::showReward(
        kWalletAdPlacement,
        [self](bool couldReward) {
            if (self) self->ADFinish(couldReward);
        },
        kWalletAdReason, 3);
}

void DiamondBagPanel::ADFinish(bool couldReward) {
    // A bag whose opening is still open with the server is not opened again: its settle pays it.
    if (!couldReward || BagOpening()) {
        Unlock();
        return;
    }
    engine::Ref<DiamondBagPanel> self(this);
    // Spending the bag and gaining its diamonds go in one claim, 1 bag for 30 diamonds. The panel
    // stays locked until OnBagOpened gets the outcome.
    RewardH::ChangeClaim({{UserInfoType::DiamondBag, kBagsPerVideo, UpdateMode::Consume},
                          {UserInfoType::Diamond, kBagsPerVideo * kDiamondsPerBag, UpdateMode::Gain}},
                         kBagReason, kBagClaim, kBagsPerVideo, [self](bool ok) {
                             if (self) self->OnBagOpened(ok);
                         });
}

bool DiamondBagPanel::BagOpening() {
    // The name and the value must match those given to ChangeClaim in ADFinish, or an open claim
    // would not be recognised.
    return RewardH::ClaimOpen(kBagClaim, kBagsPerVideo);
}

void DiamondBagPanel::OnBagOpened(bool ok) {
    if (!ok) {
        Unlock();
        return;
    }
    engine::Ref<DiamondBagPanel> self(this);
    // Ends the collection, either after the flight or at once. RefreshView then restores the close
    // button and lifts the click block.
    auto landed = [self] {
        if (!self) return;
        self->collecting = false;
        self->RefreshView();
    };
    UI_Main* main = UI_Main::Find();
    // Without a start or a target for the flight the collection ends right away; otherwise the
    // panel would stay locked.
    if (!main || !main->diamond_txt || !IconTransform) {
        landed();
        return;
    }
    UI_RewardPanel::ShowRewardEffects(RewardObject::Diamond, IconTransform.get(),
                                      main->diamond_txt->transform(), kFlyingIcons, landed, 1, true);
}

void DiamondBagPanel::Unlock() {
    // Cleared first, as RefreshView returns early while it is set. That refresh has the last word
    // on the get button, which goes off again if there is a cool-down or no bag.
    collecting = false;
    if (get_btn) get_btn->interactable(true);
    if (close_btn) close_btn->interactable(true);
    UI_RewardPanel::IgnoreAllClick(false);
    RefreshView();
}
