/*
 * Paints the piggy bank from the record handed to SetUp and sells it. After SetUp, the countdown
 * and the purchase read PiggyManager's current bank instead, so they follow changes made while the
 * screen is open. The record's buyState decides between the two looks: still filling, with a count
 * and a dead button, or complete, with a price and a live one.
 */
#include "shop/UI_PiggyPanel.h"

#include "boot/AssetsLoaderMgr.h"
#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "shop/PiggyManager.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "shop/SubsidyItem.h"
#include "ui/TipManager.h"

namespace {

std::shared_ptr<engine::Sprite> PiggySprite(const char* format, int level) {
    // The level fills {0}: level 2 with the first format loads "Sprites/Piggy/piggy_level2".
    return AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(engine::NetFormat::Format(format, level));
}

}  // namespace

void UI_PiggyPanel::Awake() {
    engine::Ref<UI_PiggyPanel> self(this);
    if (closeBtn)
        closeBtn->onClick().AddListener([self] {
            if (!self) return;
            CounterHelper::PlayerDet("关闭", "发展", "存钱罐", "", "", "");
            self->Dispose();
        });
    if (buyBtn)
        buyBtn->onClick().AddListener([self] {
            if (self) self->OnBuy();
        });
}

void UI_PiggyPanel::SetUp(std::shared_ptr<PiggyInfo> info) {
    info_ = std::move(info);
    // A null record leaves the screen as it was painted before.
    if (!info_) return;
    PiggyInfo& piggy = *info_;
    if (piggyImg) piggyImg->sprite(PiggySprite("Sprites/Piggy/piggy_level{0}", piggy.level));
    if (piggyFrame) piggyFrame->sprite(PiggySprite("Sprites/Piggy/bg_piggy_level{0}", piggy.level));
    if (title) title->text(LocalizationHelper::GetWord(engine::NetFormat::Format("存钱罐{0}", piggy.level)));
    const float fill = piggy.Fill();
    if (bar) {
        engine::Vector3 scale = bar->localScale();
        bar->localScale(engine::Vector3(fill, scale.y, scale.z));
        const float w = bar->rect().width;
        // The offset runs from the bar's middle: with a width of 400, a fill of 0 gives -200, 0.25
        // gives -100 and 1 gives 200.
        if (marker) marker->anchoredPosition(engine::Vector2(fill * w - w / 2, kMarkerY));
    }
    if (countTxt) {
        auto* rect = dynamic_cast<engine::RectTransform*>(countTxt->transform());
        // The finished text stands at x 0 because the diamond icon is hidden below; a count is
        // moved right to leave the icon room.
        if (piggy.buyState) {
            countTxt->text(LocalizationHelper::GetWord("已完成"));
            if (rect) rect->anchoredPosition(engine::Vector2(0, kCountY));
        } else {
            countTxt->text(engine::NetFormat::Format("x{0}", piggy.totalCount));
            if (rect) rect->anchoredPosition(engine::Vector2(kCountWithIconX, kCountY));
        }
    }
    if (countIcon) countIcon->SetActive(!piggy.buyState);
    if (capTxt) capTxt->text(engine::NetFormat::Format("x{0}", piggy.maxCount));
    if (buyTxt) {
        if (piggy.buyState) {
            buyTxt->text(Purchaser::getProductPrice(piggy.productId));
            SubsidyItem::AddOrRefreshComp(buyTxt.get(), piggy.productId);
        } else {
            buyTxt->text(LocalizationHelper::GetWord("存钱罐未满"));
            // The label is shared by both states, so a subsidy mark from an earlier paint has to
            // come off.
            SubsidyItem::RemoveComp(buyTxt.get(), piggy.productId);
        }
    }
    if (buyBtn) buyBtn->interactable(piggy.buyState);
    const ProductConfig* product = nullptr;
    if (ConfigManager* configs = ConfigManager::Instance(); configs && configs->ShoppingConfig)
        product = configs->ShoppingConfig->getConfigById(piggy.productId);
    if (bonusTxt) {
        // Without a catalogue row there is no addition to quote, so the bonus stays hidden even on
        // a full bank.
        bonusTxt->gameObject()->SetActive(piggy.buyState && product);
        if (product) bonusTxt->text(LocalizationHelper::GetWord("ShopAddition", product->addition));
    }
}

void UI_PiggyPanel::Update() {
    if (!timeTxt) return;
    const std::shared_ptr<PiggyInfo>& piggy = PiggyManager::Instance()->CurPiggy;
    const bool counting = piggy && piggy->restTime > 0;
    timeTxt->gameObject()->SetActive(counting);
    if (counting)
        timeTxt->text(LocalizationHelper::GetWord("礼包倒计时提示", TimeUtils::GetTimeStr(piggy->restTime)));
}

void UI_PiggyPanel::OnBuy() {
    const std::shared_ptr<PiggyInfo>& piggy = PiggyManager::Instance()->CurPiggy;
    // Checked again at the click, since the event can end while the screen is open.
    if (!piggy || !piggy->openState) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("本次活动已结束"),
                                     TipManager::normalDuration);
        return;
    }
    const std::string productId = piggy->productId;
    Purchaser::OnPurchaseClick(productId);
    CounterHelper::PlayerDet("购买" + productId, "发展", "存钱罐", "", "", "");
    Counter::OnDiamondChange(piggy->ResolveMaxCount(), true,
                             engine::NetFormat::Format("存钱罐{0}", piggy->level));
    Dispose();
}
