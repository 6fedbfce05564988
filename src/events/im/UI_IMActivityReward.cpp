#include "events/im/UI_IMActivityReward.h"

#include <algorithm>

#include "core/CustomExtension.h"
#include "core/GameUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/core/Resources.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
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

bool SettlementOwnsGold() {
    std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData();
    return record && record->isGoldBP;
}

}  // namespace

void UI_IMActivityReward::SetUp(int rank, std::function<void()> onClose) {
    closeCbk = std::move(onClose);
    curRank = rank;
    if (txtRank)
        txtRank->text(LocalizationHelper::GetWord("您在此次活动中的排名为") + " " + std::to_string(rank));
    RefreshRankReward();
    if (btnClaim) {
        btnClaim->interactable(true);
        btnClaim->onClick().RemoveAllListeners();
        engine::Ref<UI_IMActivityReward> self(this);
        btnClaim->onClick().AddListener([self] {
            if (self) self->ClaimAllReward();
        });
    }
    RefreshBPReward();
}

void UI_IMActivityReward::RefreshRankReward() {
    std::optional<std::vector<RewardConfig>> list =
        IMActivityManager::Instance()->GetRankRewardConfig(curRank);
    if (!list || list->empty() || !RewardGroup) {
        SettlementShow(RewardGroup.get(), false);
        SettlementShow(noRewardTip_Rank.get(), true);
        return;
    }
    SettlementShow(RewardGroup.get(), true);
    CustomExtension::DestroyAllChildren(RewardGroup->transform());
    auto cell = engine::Resources::Load<engine::GameObject>(kRankCell);
    for (const RewardConfig& reward : *list) {
        if (!cell) break;
        engine::GameObject* clone = engine::Instantiate(cell.get(), RewardGroup->transform());
        if (auto* item = clone->GetComponentInChildren<Item_Reward>()) item->SetWithIMRank(reward, true);
    }
    SettlementShow(noRewardTip_Rank.get(), false);
}

std::vector<RewardConfig> UI_IMActivityReward::GetUnClaimBPConfig(BattlePassType type,
                                                                  std::vector<int>& levels) const {
    levels.clear();
    std::vector<RewardConfig> merged;  // first-seen order, one entry per kind
    IMActivityManager* im = IMActivityManager::Instance();
    std::shared_ptr<IMActivityData> record = im->ActivityData();
    if (!record || !im->BattlePassConfig) return merged;
    for (const IMBattlePassMission& row : im->BattlePassConfig->BattlePassMissions) {
        if (row.level > record->unlockBPLevel) break;
        if (!im->CanClaimBPReward(row.level, type)) continue;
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

void UI_IMActivityReward::FillPassCells(engine::Transform* parent, const std::vector<RewardConfig>& list) {
    if (!parent || !itemReward) return;
    for (const RewardConfig& reward : list) {
        engine::GameObject* clone = engine::Instantiate(itemReward.get(), parent);
        clone->SetActive(true);
        if (auto* item = clone->GetComponentInChildren<Item_Reward>()) item->SetWithIMRank(reward, true);
    }
}

void UI_IMActivityReward::RefreshBPReward() {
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

void UI_IMActivityReward::ClaimAllReward() {
    if (btnClaim) btnClaim->interactable(false);
    IMActivityManager* im = IMActivityManager::Instance();
    std::vector<RewardConfig> rankList =
        im->GetRankRewardConfig(curRank).value_or(std::vector<RewardConfig>{});
    std::vector<RewardConfig> passList = freeConfigs;
    const bool gold = SettlementOwnsGold();
    if (gold) passList.insert(passList.end(), goldConfigs.begin(), goldConfigs.end());
    engine::Ref<UI_IMActivityReward> self(this);
    RewardH::ConfirmChoiceReward(rankList, [self, passList, gold](std::vector<RewardConfig> rankPicked) {
        RewardH::ConfirmChoiceReward(
            passList, [self, rankPicked, gold](std::vector<RewardConfig> passPicked) {
                IMActivityManager::ReceiveIMRankReward(
                    IMActivityManager::kActivityId, [self, rankPicked, passPicked, gold](bool ok) {
                        if (!self) return;
                        if (!ok) {
                            if (self->btnClaim) self->btnClaim->interactable(true);
                            return;
                        }
                        IMActivityManager* manager = IMActivityManager::Instance();
                        RewardH::GainMulti(rankPicked, kRankGetType, true);
                        RewardH::GainMulti(passPicked, kPassGetType, false);
                        for (int level : self->normalIds) {
                            manager->ClaimBPReward(level, BattlePassType::Free);
                            manager->SendIMCounter("完成任务", "完成任务-征战令", level);
                        }
                        if (gold)
                            for (int level : self->goldIds) {
                                manager->ClaimBPReward(level, BattlePassType::Gold);
                                manager->SendIMCounter("完成任务", "完成任务-黄金征战令", level);
                            }
                        if (std::shared_ptr<IMActivityData> record = manager->ActivityData())
                            record->SetDirty();
                        std::vector<RewardConfig> shown = rankPicked;
                        shown.insert(shown.end(), passPicked.begin(), passPicked.end());
                        shown = RewardH::GetCombineRewardList(shown);
                        UIMgr::TryAsyncOpen<UI_RewardShow>("", [self, shown](UI_RewardShow* show) {
                            auto done = [self] {
                                if (!self) return;
                                std::function<void()> callback = self->closeCbk;
                                UIMgr::Instance()->DisposeUI(UI_IMActivityReward::kUIName);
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
