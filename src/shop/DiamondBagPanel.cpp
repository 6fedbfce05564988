#include "shop/DiamondBagPanel.h"

#include <string>

#include "core/CustomExtension.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "hub/UI_Main.h"
#include "net/GlobalMgr.h"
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
    if (GameManager* root = GameManager::Instance(); root && powerListener_)
        root->OnPowerChangeCb.RemoveListener(powerListener_);
    powerListener_ = 0;
}

void DiamondBagPanel::RefreshView() {
    if (collecting) return;
    if (close_btn) close_btn->interactable(true);
    UI_RewardPanel::IgnoreAllClick(false);
    const PlayerData* record = BagRecord();
    const float coolDown = record ? record->getCollectDiamondResetTime() : 0;
    const int bags = record ? record->numberOfDiamonds : 0;
    if (get_btn) get_btn->interactable(coolDown <= 0 && bags > 0);
    if (!tvCount) return;
    if (coolDown > 0)
        tvCount->text(TimeUtils::GetTimeStr(coolDown));
    else
        tvCount->text(engine::NetFormat::Format("{0} {1}", LocalizationHelper::GetWord("领取次数"), bags));
}

void DiamondBagPanel::OnGetClick() {
    if (get_btn) CustomExtension::ShowScaleEffect(get_btn->transform());
    Counter::AdButtonClick(kWalletAdReason, 3);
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
    if (!couldReward) {
        Unlock();
        return;
    }
    engine::Ref<DiamondBagPanel> self(this);
    GlobalMgr::Instance()->ConsumeDiamondBag(
        kBagsPerVideo,
        [self](bool ok) {
            if (self) self->OnBagOpened(ok);
        },
        kDiamondsPerBag);
}

void DiamondBagPanel::OnBagOpened(bool ok) {
    if (!ok) {
        Unlock();
        return;
    }
    engine::Ref<DiamondBagPanel> self(this);
    Purchaser::QueryCardState(ShopCard::免广告卡, [self](bool adFree) {
        PlayerData* record = BagRecord();
        // An active ad-free card lets the next bag be collected at once.
        if (record && !adFree) record->SyncCollectDiamondTime();
        GameManager::Save(true);
        if (!self) return;
        auto landed = [self] {
            if (!self) return;
            self->collecting = false;
            self->RefreshView();
        };
        UI_Main* main = UI_Main::Find();
        if (!main || !main->diamond_txt || !self->IconTransform) {
            landed();
            return;
        }
        UI_RewardPanel::ShowRewardEffects(RewardObject::Diamond, self->IconTransform.get(),
                                          main->diamond_txt->transform(), kFlyingIcons, landed, 1, true);
    });
}

void DiamondBagPanel::Unlock() {
    collecting = false;
    if (get_btn) get_btn->interactable(true);
    if (close_btn) close_btn->interactable(true);
    UI_RewardPanel::IgnoreAllClick(false);
    RefreshView();
}
