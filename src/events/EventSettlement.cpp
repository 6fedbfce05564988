#include "events/EventSettlement.h"

#include <algorithm>

#include "core/CustomExtension.h"
#include "core/GameUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/core/Resources.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "shop/SubsidyItem.h"
#include "ui/Item_Reward.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

namespace {

void SettlementShow(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void EventSettlement::SetUp(int rank, std::function<void()> onClose) {
    closeCbk = std::move(onClose);
    curRank = rank;
    if (txtRank)
        txtRank->text(LocalizationHelper::GetWord("您在此次活动中的排名为") + " " + std::to_string(rank));
    RefreshRankReward();
    if (btnClaim) {
        btnClaim->interactable(true);
        btnClaim->onClick().RemoveAllListeners();
        engine::Ref<EventSettlement> self(this);
        btnClaim->onClick().AddListener([self] {
            if (self) self->ClaimAllReward();
        });
    }
    RefreshBPReward();
}

void EventSettlement::RefreshRankReward() {
    const Traits& traits = SettlementTraits();
    std::optional<std::vector<RewardConfig>> list = traits.rankRewards(curRank);
    if (traits.rankTipWhenEmpty) {
        if (!list || list->empty() || !RewardGroup) {
            SettlementShow(RewardGroup.get(), false);
            SettlementShow(noRewardTip_Rank.get(), true);
            return;
        }
    } else if (!list || list->empty()) {
        return SettlementShow(RewardGroup.get(), false);
    }
    SettlementShow(RewardGroup.get(), true);
    if (traits.rankTipWhenEmpty) CustomExtension::DestroyAllChildren(RewardGroup->transform());
    auto cell = engine::Resources::Load<engine::GameObject>(traits.rankCell);
    for (const RewardConfig& reward : *list) {
        if (!cell) break;
        engine::GameObject* clone = engine::Instantiate(cell.get(), RewardGroup->transform());
        if (auto* item = clone->GetComponentInChildren<Item_Reward>()) item->SetWithIMRank(reward, true);
    }
    SettlementShow(noRewardTip_Rank.get(), false);
}

std::vector<RewardConfig> EventSettlement::GetUnClaimBPConfig(BattlePassType type,
                                                              std::vector<int>& levels) const {
    levels.clear();
    std::vector<RewardConfig> claimed;
    const Traits& traits = SettlementTraits();
    std::optional<std::vector<PassRow>> rows = traits.passRows();
    if (!rows) return claimed;
    const int unlocked = traits.unlockedPassLevel();
    for (const PassRow& row : *rows) {
        if (row.level > unlocked) break;
        if (!traits.canClaimPass(row.level, type)) continue;
        levels.push_back(row.level);
        const RewardConfig& reward = type == BattlePassType::Gold ? *row.gold : *row.free;
        claimed.emplace_back(reward.type, reward.amount, reward.param);
    }
    // Cards and other kinds that are never summed stay one entry each, as in every other merge.
    return RewardConfigEx::Combine(claimed);
}

void EventSettlement::FillPassCells(engine::Transform* parent, const std::vector<RewardConfig>& list) {
    if (!parent || !itemReward) return;
    for (const RewardConfig& reward : list) {
        engine::GameObject* clone = engine::Instantiate(itemReward.get(), parent);
        clone->SetActive(true);
        if (auto* item = clone->GetComponentInChildren<Item_Reward>()) item->SetWithIMRank(reward, true);
    }
}

void EventSettlement::RefreshBPReward() {
    if (btnUpgrade) {
        btnUpgrade->onClick().RemoveAllListeners();
        ConfigManager* configs = ConfigManager::Instance();
        const ProductConfig* product =
            configs && configs->ShoppingConfig
                ? configs->ShoppingConfig->getConfigByName(SettlementTraits().goldPassProduct)
                : nullptr;
        if (btnUpgrade->gameObject()->activeSelf() && product) {
            const std::string productId = product->iOSId;
            if (txtPrice) {
                txtPrice->text(Purchaser::getProductPrice(productId));
                SubsidyItem::AddOrRefreshComp(txtPrice.get(), productId);
            }
            btnUpgrade->onClick().AddListener([productId] { Purchaser::OnPurchaseClick(productId); });
        }
    }
    const bool gold = SettlementTraits().ownsGoldPass();
    SettlementShow(goldMask.get(), !gold);
    freeConfigs = GetUnClaimBPConfig(BattlePassType::Free, normalIds);
    goldConfigs = GetUnClaimBPConfig(BattlePassType::Gold, goldIds);
    CustomExtension::DestroyAllChildren(freeRewardGroup.get());
    CustomExtension::DestroyAllChildren(goldRewardGroup.get());
    FillPassCells(freeRewardGroup.get(), freeConfigs);
    SettlementShow(noRewardTip_Free.get(), freeConfigs.empty());
    FillPassCells(goldRewardGroup.get(), goldConfigs);
    SettlementShow(noRewardTip_Gold.get(), goldConfigs.empty());
    if (btnUpgrade)
        btnUpgrade->gameObject()->SetActive(!gold && !goldConfigs.empty() &&
                                            Fennick::GameUtils::Instance()->CheckOpenShopping(false));
}

void EventSettlement::ClaimAllReward() {
    if (btnClaim) btnClaim->interactable(false);
    const Traits* traits = &SettlementTraits();
    std::vector<RewardConfig> rankList = traits->rankRewards(curRank).value_or(std::vector<RewardConfig>{});
    std::vector<RewardConfig> passList = freeConfigs;
    const bool gold = traits->ownsGoldPass();
    if (gold) passList.insert(passList.end(), goldConfigs.begin(), goldConfigs.end());
    engine::Ref<EventSettlement> self(this);
    RewardH::ConfirmChoiceReward(
        rankList, [self, traits, passList, gold](std::vector<RewardConfig> rankPicked) {
            RewardH::ConfirmChoiceReward(
                passList, [self, traits, rankPicked, gold](std::vector<RewardConfig> passPicked) {
                    traits->receive([self, traits, rankPicked, passPicked, gold](bool ok) {
                        if (!self) return;
                        if (!ok) {
                            if (self->btnClaim) self->btnClaim->interactable(true);
                            return;
                        }
                        RewardH::GainMulti(rankPicked, traits->rankGetType, true);
                        RewardH::GainMulti(passPicked, traits->passGetType, false);
                        for (int level : self->normalIds) traits->claimPassLevel(level, BattlePassType::Free);
                        if (gold)
                            for (int level : self->goldIds)
                                traits->claimPassLevel(level, BattlePassType::Gold);
                        traits->afterClaim(self->curRank);
                        std::vector<RewardConfig> shown = rankPicked;
                        shown.insert(shown.end(), passPicked.begin(), passPicked.end());
                        shown = RewardH::GetCombineRewardList(shown);
                        UIMgr::TryAsyncOpen<UI_RewardShow>("", [self, traits, shown](UI_RewardShow* show) {
                            auto done = [self, traits] {
                                if (!self) return;
                                std::function<void()> callback = self->closeCbk;
                                UIMgr::Instance()->DisposeUI(traits->uiName);
                                if (callback) callback();
                            };
                            if (show)
                                show->Set(shown, UISystemType::BattlePass, done);
                            else
                                done();
                        });
                    });
                });
        });
}
