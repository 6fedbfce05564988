#include "events/goblins/UI_Goblins_Reward.h"

#include <algorithm>

#include "core/CustomExtension.h"
#include "core/GameUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/core/Resources.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsSaveData.h"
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

std::shared_ptr<GoblinsSaveData> SettlementRecord() {
    return GoblinsExtManager::Instance()->ActivityData();
}

bool SettlementOwnsGold() {
    std::shared_ptr<GoblinsSaveData> record = SettlementRecord();
    return record && record->isGoldBP;
}

}  // namespace

void UI_Goblins_Reward::SetUp(int rank, std::function<void()> callback) {
    closeCbk = std::move(callback);
    curRank = rank;
    if (txtRank)
        txtRank->text(LocalizationHelper::GetWord("您在此次活动中的排名为") + " " + std::to_string(rank));
    RefreshRankReward();
    if (btnClaim) {
        btnClaim->interactable(true);
        btnClaim->onClick().RemoveAllListeners();
        engine::Ref<UI_Goblins_Reward> self(this);
        btnClaim->onClick().AddListener([self] {
            if (self) self->ClaimAllReward();
        });
    }
    RefreshBPReward();
}

void UI_Goblins_Reward::RefreshRankReward() {
    std::optional<std::vector<RewardConfig>> list =
        GoblinsExtManager::Instance()->GetRankRewardConfig(curRank);
    if (!list || list->empty()) return SettlementShow(RewardGroup.get(), false);
    SettlementShow(RewardGroup.get(), true);
    auto cell = engine::Resources::Load<engine::GameObject>(kRankCell);
    for (const RewardConfig& reward : *list) {
        if (!cell) break;
        engine::GameObject* clone = engine::Instantiate(cell.get(), RewardGroup->transform());
        if (auto* item = clone->GetComponentInChildren<Item_Reward>()) item->SetWithIMRank(reward, true);
    }
    SettlementShow(noRewardTip_Rank.get(), false);
}

std::vector<RewardConfig> UI_Goblins_Reward::GetUnClaimBPConfig(BattlePassType type,
                                                                std::vector<int>& levels) const {
    levels.clear();
    std::vector<RewardConfig> merged;  // insertion order, one entry per kind
    std::shared_ptr<GoblinsSaveData> record = SettlementRecord();
    if (!record) return merged;
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    for (const GoblinsBattlePassMission& row : ext->GetBattlePassMissionList()) {
        if (row.level > record->unlockBPLevel) break;
        if (!ext->CanClaimBPReward(row.level, type)) continue;
        levels.push_back(row.level);
        const RewardConfig& reward = type == BattlePassType::Gold ? row.reward_gold : row.reward_free;
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const RewardConfig& r) { return r.type == reward.type; });
        if (same != merged.end())
            same->amount += reward.amount;
        else
            merged.emplace_back(reward.type, reward.amount, reward.param);
    }
    return merged;
}

void UI_Goblins_Reward::FillPassCells(engine::Transform* parent, const std::vector<RewardConfig>& list) {
    if (!parent || !itemReward) return;
    for (const RewardConfig& reward : list) {
        engine::GameObject* clone = engine::Instantiate(itemReward.get(), parent);
        clone->SetActive(true);
        if (auto* item = clone->GetComponentInChildren<Item_Reward>()) item->SetWithIMRank(reward, true);
    }
}

void UI_Goblins_Reward::RefreshBPReward() {
    if (btnUpgrade) {
        btnUpgrade->onClick().RemoveAllListeners();
        ConfigManager* configs = ConfigManager::Instance();
        const ProductConfig* product = configs && configs->ShoppingConfig
                                           ? configs->ShoppingConfig->getConfigByName(kGoldPassProduct)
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
    const bool gold = SettlementOwnsGold();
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

void UI_Goblins_Reward::ClaimAllReward() {
    if (btnClaim) btnClaim->interactable(false);
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    std::vector<RewardConfig> rankList =
        ext->GetRankRewardConfig(curRank).value_or(std::vector<RewardConfig>{});
    std::vector<RewardConfig> passList;
    const bool gold = SettlementOwnsGold();
    if (!freeConfigs.empty()) passList = freeConfigs;
    if (gold && !goldConfigs.empty()) passList.insert(passList.end(), goldConfigs.begin(), goldConfigs.end());
    engine::Ref<UI_Goblins_Reward> self(this);
    RewardH::ConfirmChoiceReward(rankList, [self, passList, gold](std::vector<RewardConfig> rankPicked) {
        RewardH::ConfirmChoiceReward(
            passList, [self, rankPicked, gold](std::vector<RewardConfig> passPicked) {
                GoblinsExtManager::Instance()->ReceiveRankReward(
                    GoblinsExtManager::kActivityId, [self, rankPicked, passPicked, gold](bool ok) {
                        if (!self) return;
                        if (!ok) {
                            if (self->btnClaim) self->btnClaim->interactable(true);
                            return;
                        }
                        GoblinsExtManager* manager = GoblinsExtManager::Instance();
                        RewardH::GainMulti(rankPicked, kRankGetType, true);
                        RewardH::GainMulti(passPicked, kPassGetType, false);
                        for (int level : self->normalIds) manager->ClaimBPReward(level, BattlePassType::Free);
                        if (gold)
                            for (int level : self->goldIds)
                                manager->ClaimBPReward(level, BattlePassType::Gold);
                        manager->SendGoblinsCounter("结算", std::to_string(self->curRank), 0);
                        manager->SaveData();
                        std::vector<RewardConfig> shown = rankPicked;
                        shown.insert(shown.end(), passPicked.begin(), passPicked.end());
                        shown = RewardH::GetCombineRewardList(shown);
                        UIMgr::TryAsyncOpen<UI_RewardShow>("", [self, shown](UI_RewardShow* show) {
                            auto done = [self] {
                                if (!self) return;
                                std::function<void()> callback = self->closeCbk;
                                UIMgr::Instance()->DisposeUI(UI_Goblins_Reward::kUIName);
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
