/*
 * Presents the gold pass for sale and starts its purchase. Each view runs Refresh, which looks up
 * the product for its price, requests the gift bags that supply the top-up points, and rebuilds
 * the reward cells from the gold entries in the manager's reward table. The points arrive through
 * a callback, so the rest of the screen does not wait for them. The buy button only passes the
 * product's id on to the purchaser.
 */
#include "events/passes/UI_UpgradeBattlePass.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "events/passes/BattlePassMgr.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "shop/SubsidyItem.h"

namespace {

const ProductConfig* GoldPassProduct() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs && configs->ShoppingConfig
               ? configs->ShoppingConfig->getConfigByName(UI_UpgradeBattlePass::kProductName)
               : nullptr;
}

}  // namespace

void UI_UpgradeBattlePass::Awake() {
    UIBase::Awake();
    // The template stays inactive and serves only as the source for the copies made in Refresh.
    if (rewardItem) rewardItem->gameObject()->SetActive(false);
    engine::Ref<UI_UpgradeBattlePass> self(this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnCloseBtn();
        });
    if (upgrade_btn)
        upgrade_btn->onClick().AddListener([self] {
            if (self) self->OnUpgradeBtn();
        });
}

void UI_UpgradeBattlePass::OnView() {
    UIBase::OnView();
    Refresh();
}

void UI_UpgradeBattlePass::Refresh() {
    const ProductConfig* product = GoldPassProduct();
    const std::string productId = product ? product->iOSId : std::string();
    const std::string addition = product ? product->addition : std::string();
    if (price_txt) {
        price_txt->text(Purchaser::getProductPrice(productId));
        SubsidyItem::AddOrRefreshComp(price_txt.get(), productId);
    }
    // Hidden until the gift bags answer, so a reused screen does not show points from an earlier
    // view.
    if (rechargeTip) rechargeTip->gameObject()->SetActive(false);
    engine::Ref<UI_UpgradeBattlePass> self(this);
    // The strings are captured by copy because the answer may come after Refresh has returned. No
    // list, or no bag whose id equals the product's, leaves the tip hidden.
    Purchaser::getGiftBag([self, productId, addition](std::optional<std::vector<GiftBag>> bags) {
        if (!self || !self->rechargeTip || !bags) return;
        self->rechargeTip->gameObject()->SetActive(true);
        auto bag =
            std::find_if(bags->begin(), bags->end(), [&](const GiftBag& b) { return b.bagId == productId; });
        if (bag == bags->end()) {
            self->rechargeTip->gameObject()->SetActive(false);
            return;
        }
        self->rechargeTip->SetTip(bag->exp);
        if (self->additionTex) self->additionTex->text(LocalizationHelper::GetWord("ShopAddition", addition));
    });
    // A failure while building the list is logged and goes no further, so the buttons below still
    // become usable.
    try {
        for (auto& cell : cells_)
            if (cell) {
                // Hidden before it is destroyed, so an old cell cannot appear beside the new ones
                // should its removal take effect later.
                cell->gameObject()->SetActive(false);
                engine::Object::Destroy(cell->gameObject());
            }
        cells_.clear();
        std::vector<RewardConfig> gold;
        const BattlePassMgr* mgr = BattlePassMgr::Instance();
        if (mgr->rewardMap)
            for (const auto& [level, tracks] : *mgr->rewardMap) {
                auto cell = tracks.find(static_cast<int>(BattlePassType::Gold));
                // Levels without a gold reward are passed over; the rest are collected per level
                // first and merged afterwards, so a kind given at several levels takes one cell.
                if (cell != tracks.end()) gold.push_back(cell->second);
            }
        rewardList = RewardConfigEx::Combine(gold);
        if (rewardItem && rewardItem_content)
            for (const RewardConfig& reward : rewardList) {
                engine::GameObject* copy =
                    engine::Instantiate(rewardItem->gameObject(), rewardItem_content.get());
                // The template is inactive and so is its copy, which has to be switched on to be
                // seen.
                copy->SetActive(true);
                auto* item = copy->GetComponent<Item_Reward>();
                item->Set(reward, UISystemType::BattlePass);
                // The copy's parent is rewardItem_content, so the tips are given the object above
                // it, or null if there is none.
                engine::Transform* grand =
                    copy->transform()->parent() ? copy->transform()->parent()->parent() : nullptr;
                item->SetTips(grand, {40, -60}, "UI_UpgradeBattlePass");
                cells_.emplace_back(item);
            }
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError(std::string("征战令奖励列表构建失败: ") + e.what());
    }
    if (upgrade_btn) upgrade_btn->interactable(true);
    if (close_btn) close_btn->interactable(true);
}

void UI_UpgradeBattlePass::OnUpgradeBtn() {
    const ProductConfig* product = GoldPassProduct();
    // Nothing happens when the product is not configured; the outcome of the purchase is not
    // handled here.
    if (product) Purchaser::OnPurchaseClick(product->iOSId);
}

void UI_UpgradeBattlePass::OnCloseBtn() {
    CloseSelf();
}
