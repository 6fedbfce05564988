/*
 * Takes orders into a single pop-up and walks the player through them. Show hands an order to the
 * open pop-up or opens one first; SetUp draws it, or pushes it on the stack while showing_ is set.
 * The button runs Confirm, which goes through ShowNext back into SetUp until the stack is empty,
 * then closes, syncs and saves. SetUp draws only when showing_ is false, so ShowNext and OnView
 * both clear it.
 */
#include "shop/UI_ShoppingReward.h"

#include "core/SaveDataMgr.h"
#include "engine/core/GameObject.h"
#include "hub/UI_Main.h"
#include "net/AccountManager.h"
#include "net/GlobalMgr.h"
#include "shop/ShopUtils.h"
#include "shop/UI_Shopping.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

namespace {

UI_Shopping* ActiveShop() {
    UI_Shopping* shop = UIMgr::Instance()->FindUI<UI_Shopping>();
    return shop && shop->gameObject()->activeInHierarchy() ? shop : nullptr;
}

}  // namespace

void UI_ShoppingReward::Show(const OrderReward& order, Callback cb,
                             std::function<void(UI_ShoppingReward*)> then) {
    UIMgr* mgr = UIMgr::Instance();
    if (UI_ShoppingReward* shown = mgr->FindUI<UI_ShoppingReward>();
        shown && shown->gameObject()->activeInHierarchy()) {
        shown->SetUp(order, std::move(cb));
        if (then) then(shown);
        return;
    }
    mgr->TryAsyncOpenUI<UI_ShoppingReward>(
        "", true, [order, cb = std::move(cb), then = std::move(then)](UI_ShoppingReward* ui) {
            if (!ui) return;
            ui->SetUp(order, cb);
            if (then) then(ui);
        });
}

void UI_ShoppingReward::SetUp(const OrderReward& order, Callback cb) {
    if (showing_) {
        OrderRewards.push(order);
        return;
    }
    showing_ = true;
    // The first purchase of a pack that doubles it shows the doubled amounts.
    const int q = order.doubleFirst && order.buyCount == 1 ? order.quantity * 2 : order.quantity;
    diamondReward_ = 0;
    if (rewardParent) {
        // Immediate destruction keeps the old rows out of the childCount test below; counting down
        // keeps the remaining indexes valid.
        for (int i = rewardParent->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(rewardParent->GetChild(i)->gameObject());
        for (const BagInfo& row : order.bagInfo) {
            if (row.key == "diamonds") diamondReward_ += q * row.count;
            ShopUtils::GenerateReward(rewardParent.get(), row, q, true);
        }
    }
    // With nothing to show, the order is skipped: the next waiting one takes over, or the callback
    // runs and the pop-up is disposed of.
    if (!rewardParent || rewardParent->childCount() == 0) {
        if (!OrderRewards.empty()) {
            ShowNext(std::move(cb));
            return;
        }
        if (cb) cb();
        Dispose();
        return;
    }
    if (!btnReward) return;
    btnReward->interactable(true);
    // The button serves each order in turn, so an earlier order's listener must go or one tap
    // would confirm twice.
    btnReward->onClick().RemoveAllListeners();
    engine::Ref<UI_ShoppingReward> self(this);
    btnReward->onClick().AddListener([self, cb] {
        if (self) self->Confirm(cb);
    });
}

void UI_ShoppingReward::ShowNext(Callback cb) {
    // Must come first, or SetUp would push the order straight back on the stack.
    showing_ = false;
    OrderReward next = std::move(OrderRewards.top());
    OrderRewards.pop();
    SetUp(next, std::move(cb));
}

void UI_ShoppingReward::Confirm(Callback cb) {
    if (btnReward) btnReward->interactable(false);
    if (diamondReward_ > 0) {
        engine::Transform* target = nullptr;
        if (UI_Shopping* shop = ActiveShop()) {
            if (shop->tvDiamond) target = shop->tvDiamond->transform();
        } else if (UI_Main* main = UIMgr::Instance()->FindUI<UI_Main>()) {
            if (main->diamond_txt) target = main->diamond_txt->transform();
        }
        UI_RewardPanel::ShowRewardEffects(RewardObject::Diamond,
                                          btnReward ? btnReward->transform() : transform(), target,
                                          kDiamondFlightIcons, nullptr, 1.0f, false);
    }
    // The callback travels along, so it runs once, after the last waiting order.
    if (!OrderRewards.empty()) {
        ShowNext(std::move(cb));
        return;
    }
    if (cb) cb();
    CloseSelf();
    GlobalMgr::Instance()->SyncUserInfo();
    if (UI_Shopping* shop = ActiveShop()) shop->OnView();
    if (AccountManager* account = AccountManager::Instance())
        account->PushSaveData(true, nullptr, kPushReason);
    SaveDataMgr::Instance()->BackUp();
}

void UI_ShoppingReward::OnView() {
    UIBase::OnView();
    // Confirm closes with showing_ still set; left so, the next opening would stack its order and
    // draw nothing.
    showing_ = false;
}

void UI_ShoppingReward::OnDisView() {
    UIBase::OnDisView();
    while (!OrderRewards.empty()) OrderRewards.pop();
    Purchaser::ShowBindMessage();
}

void UI_ShoppingReward::Update() {
    if (!gameObject()->activeInHierarchy()) return;
    UIBase* top = UIMgr::Instance()->TopUI.get();
    // Stays in front of its siblings, except when one of these two screens is on top.
    if (top == this || (top && (top->Identity == "UI_Idfa" || top->Identity == "UI_Message"))) return;
    transform()->SetAsLastSibling();
}
