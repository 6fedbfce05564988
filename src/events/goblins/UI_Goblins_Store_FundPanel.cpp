#include "events/goblins/UI_Goblins_Store_FundPanel.h"

#include <algorithm>
#include <string>

#include "boot/AssetsLoaderMgr.h"
#include "cards/CardUtils.h"
#include "cards/UI_CardPreview.h"
#include "core/GameUtils.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Material.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/passes/UI_ActivityTips.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "shop/SubsidyItem.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips.h"

namespace {

void FundShow(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

std::shared_ptr<GoblinsSaveData> FundRecord() {
    return GoblinsExtManager::Instance()->ActivityData();
}

bool OwnsGoldPass() {
    std::shared_ptr<GoblinsSaveData> record = FundRecord();
    return record && record->isGoldBP;
}

int UnlockedLevel() {
    std::shared_ptr<GoblinsSaveData> record = FundRecord();
    return record ? record->unlockBPLevel : 0;
}

const std::shared_ptr<engine::Material>& GodFrameMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>(nullptr);
        m->name = GblItem_BattlePassReward::kGodFrameMaterial;
        return m;
    }();
    return material;
}

const ProductConfig* GoldPassProduct() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs && configs->ShoppingConfig
               ? configs->ShoppingConfig->getConfigByName(UI_Goblins_Store_FundPanel::kGoldPassProduct)
               : nullptr;
}

const char* TaskText(BattlePassType type) {
    return type == BattlePassType::Gold ? "完成任务-黄金征战令" : "完成任务-征战令";
}

void ShowPassRewards(const std::vector<RewardConfig>& list) {
    UIMgr::TryAsyncOpen<UI_RewardShow>("", [list](UI_RewardShow* show) {
        if (show) show->Set(list, UISystemType::BattlePass, nullptr);
    });
}

// A reward merged into the list by type: the first of a type copied, later ones add their amount.
void MergeByType(std::vector<RewardConfig>& merged, const RewardConfig& reward) {
    auto same = std::find_if(merged.begin(), merged.end(),
                             [&](const RewardConfig& r) { return r.type == reward.type; });
    if (same != merged.end())
        same->amount += reward.amount;
    else
        merged.push_back(reward);
}

}  // namespace

// ---- cell

void GblItem_BattlePassReward::Refresh(int level, BattlePassType type) {
    curLevel = level;
    curType = type;
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const GoblinsBattlePassMission* row = ext->GetBattlePassMission(level);
    curReward = row ? (type == BattlePassType::Gold ? row->reward_gold : row->reward_free) : RewardConfig{};
    const bool reached = UnlockedLevel() >= level;
    const bool claimed = ext->HasClaimBOReward(level, type);
    const bool gold = type == BattlePassType::Gold;
    const bool owned = OwnsGoldPass();
    if (reward_img) reward_img->sprite(RewardH::GetIcon(curReward, UISystemType::BattlePass));
    if (amount_txt) amount_txt->text(RewardH::GetAmount(curReward, false));
    switch (curReward.type) {
        case GameRewardType::God:
            FundShow(giantFrame_img.get(), true);
            if (giantFrame_img) {
                giantFrame_img->sprite(CardUtils::getSuperCardFrame());
                giantFrame_img->material(GodFrameMaterial());
            }
            // Set, not added: a reused cell crept forward on every refresh.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
                engine::Vector3 at = rect->anchoredPosition3D();
                rect->anchoredPosition3D({at.x, at.y, kGodFrameZ});
            }
            break;
        case GameRewardType::Giant:
            FundShow(giantFrame_img.get(), true);
            if (giantFrame_img) {
                giantFrame_img->material(nullptr);
                CardUtils* cards = CardUtils::Instance();
                if (const GodCard* card = cards->GetCardByID(curReward.param, false))
                    giantFrame_img->sprite(cards->GetCardFrame(card->maxLevel));
            }
            break;
        default:
            FundShow(giantFrame_img.get(), false);
            if (giantFrame_img) giantFrame_img->material(nullptr);
            break;
    }
    FundShow(mask_img.get(), false);
    FundShow(tick_img.get(), claimed);
    FundShow(lock_img.get(), gold && !owned);
    if (reward_btn) {
        reward_btn->interactable(true);
        reward_btn->enabled(!claimed);
    }
    const bool claimable = !claimed && reached && (!gold || owned);
    if (redPoint) redPoint->SetActive(claimable);
    engine::Ref<GblItem_BattlePassReward> self(this);
    const RewardConfig reward = curReward;
    ReplaceClick(reward_btn.get(), [self, claimable, type, reward] {
        if (!self) return;
        if (claimable)
            self->GainReward(type);
        else
            self->ShowTips(reward);
    });
}

void GblItem_BattlePassReward::GainReward(BattlePassType type) {
    if (reward_btn) reward_btn->enabled(false);
    const int level = curLevel;
    if (!GoblinsExtManager::Instance()->CanClaimBPReward(level, type)) {
        if (reward_btn) reward_btn->enabled(true);
        return;
    }
    const RewardConfig reward = curReward;
    engine::Ref<GblItem_BattlePassReward> self(this);
    RewardH::ConfirmChoiceReward({reward}, [self, level, type](std::vector<RewardConfig> confirmed) {
        // Marked once the card is chosen, with the grant of the chosen list (a choice reward is
        // not asked for again): one commit holds the flag, the local kinds and the journal's
        // entry of the ledger's.
        if (!GoblinsExtManager::Instance()->ClaimBPReward(level, type)) {
            if (self && self->reward_btn) self->reward_btn->enabled(true);
            return;
        }
        RewardH::GainMulti(confirmed, UI_Goblins_Store_FundPanel::kGetType, false);
        SaveDataMgr::Instance()->WriteDirtyNow();
        if (UI_Goblins_Store_FundPanel* tab = UI_Goblins_Store_FundPanel::Live()) tab->RefreshBattlePass();
        ShowPassRewards(confirmed);
        GoblinsExtManager::Instance()->SendGoblinsCounter("完成任务", TaskText(type), level);
    });
}

void GblItem_BattlePassReward::ShowTips(const RewardConfig& reward) {
    if (reward.type == GameRewardType::God || reward.type == GameRewardType::Giant) {
        UI_CardPreview::Open(reward.param, reward.type == GameRewardType::God);
        return;
    }
    engine::Ref<GblItem_BattlePassReward> self(this);
    const int dir = curType == BattlePassType::Free ? -1 : 1;
    UIMgr::Instance()->TryAsyncOpenUI2<UI_RewardTips>(
        "", UI_Goblins_Store_FundPanel::kUIName, transform()->parent(),
        [self, reward, dir](UI_RewardTips* tips) {
            if (!tips || !self) return;
            engine::Transform* anchor = self->reward_btn ? self->reward_btn->transform() : self->transform();
            tips->Set(reward, dir, anchor, {-60, -40}, 2.5f, nullptr);
        });
}

// ---- row

void GblItem_BattlePass::Awake() {
    LoadSprites();
}

void GblItem_BattlePass::LoadSprites() {
    if (RewardLevel1) return;
    AssetsLoaderMgr* assets = AssetsLoaderMgr::Instance();
    RewardLevel1 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_level_img1");
    RewardLevel2 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_level_img2");
    Line1 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_line_img1");
    Line2 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_line_img2");
}

void GblItem_BattlePass::Refresh(int level) {
    LoadSprites();
    curLevel = level;
    const int unlocked = UnlockedLevel();
    const bool reached = unlocked >= level;
    const int rows = static_cast<int>(GoblinsExtManager::Instance()->GetBattlePassMissionList().size());
    if (level_txt) level_txt->text(std::to_string(level));
    if (level_img) level_img->sprite(reached ? RewardLevel1 : RewardLevel2);
    FundShow(bg_img.get(), reached);
    FundShow(lineUp_img.get(), level != 1);
    if (lineUp_img) lineUp_img->sprite(reached ? Line1 : Line2);
    FundShow(lineDown_img.get(), level < rows);
    if (lineDown_img) lineDown_img->sprite(level < unlocked ? Line1 : Line2);
    if (freeRewardItem) freeRewardItem->Refresh(level, BattlePassType::Free);
    if (goldRewardItem) goldRewardItem->Refresh(level, BattlePassType::Gold);
}

// ---- tab

UI_Goblins_Store_FundPanel* UI_Goblins_Store_FundPanel::Live() {
    auto* tab = UIMgr::Find<UI_Goblins_Store_FundPanel>(kUIName);
    return tab && tab->gameObject()->activeInHierarchy() ? tab : nullptr;
}

void UI_Goblins_Store_FundPanel::Awake() {
    rewardList.clear();
    if (obj_Reward) rewardList.push_back(obj_Reward);
    ReplaceClick(btnTips.get(),
                 [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("帝国军事援助说明")); });
    engine::Ref<UI_Goblins_Store_FundPanel> self(this);
    ReplaceClick(btnClaimAll.get(), [self] {
        if (self) self->ClaimAll();
    });
    ReplaceClick(btnBuy.get(), [self] {
        if (self) self->BuyBP();
    });
}

void UI_Goblins_Store_FundPanel::OnView() {
    UIBase::OnView();
    RefreshBattlePass();
}

void UI_Goblins_Store_FundPanel::RefreshBattlePass() {
    canClaim = false;
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const bool owned = OwnsGoldPass();
    const auto& rows = ext->GetBattlePassMissionList();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i >= rewardList.size()) {
            if (!obj_Reward) break;
            engine::Transform* parent =
                rewardContainer ? rewardContainer.get() : obj_Reward->transform()->parent();
            rewardList.emplace_back(engine::Instantiate(obj_Reward.get(), parent, false));
        }
        const int level = rows[i].level;
        if (ext->CanClaimBPReward(level, BattlePassType::Free) ||
            (owned && ext->CanClaimBPReward(level, BattlePassType::Gold)))
            canClaim = true;
        if (rewardList[i]) rewardList[i]->Refresh(level);
    }
    RefreshBottom();
    RefreshProgress();
}

void UI_Goblins_Store_FundPanel::RefreshBottom() {
    const bool owned = OwnsGoldPass();
    FundShow(btnBuy.get(), !owned && Fennick::GameUtils::Instance()->CheckOpenShopping(false));
    FundShow(btnClaimAll.get(), canClaim);
    if (scrollTransform) scrollTransform->offsetMin({0, !owned || canClaim ? kInsetWithBottom : kInsetBare});
    if (const ProductConfig* product = GoldPassProduct()) {
        if (txtPrice) {
            txtPrice->text(Purchaser::getProductPrice(product->iOSId));
            SubsidyItem::AddOrRefreshComp(txtPrice.get(), product->iOSId);
        }
        if (additonText) additonText->text(LocalizationHelper::GetWord("ShopAddition", product->addition));
    }
}

void UI_Goblins_Store_FundPanel::RefreshProgress() {
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const auto& rows = ext->GetBattlePassMissionList();
    const int n = UnlockedLevel();
    const int count = static_cast<int>(rows.size());
    if (n < count) {
        if (txtLevel) txtLevel->text(engine::NetFormat::Format("{0}", n));
        if (txtNextLevel) txtNextLevel->text(engine::NetFormat::Format("{0}", n + 1));
        const double s = ext->GetGoblinsScore();
        const int next = rows[static_cast<size_t>(n)].UpgradeTask;
        const int prev = n >= 1 ? rows[static_cast<size_t>(n - 1)].UpgradeTask : 0;
        FundShow(txtProgress.get(), true);
        if (txtProgress) txtProgress->text(engine::NetFormat::Format("{0}/{1}", s - prev, next - prev));
        if (imgProgress)
            imgProgress->fillAmount(static_cast<float>(s - prev) / static_cast<float>(next - prev));
        return;
    }
    if (txtLevel) txtLevel->text(engine::NetFormat::Format("{0}", n - 1));
    if (txtNextLevel) txtNextLevel->text(engine::NetFormat::Format("{0}", n));
    FundShow(txtProgress.get(), false);
    if (imgProgress) imgProgress->fillAmount(1);
}

void UI_Goblins_Store_FundPanel::ClaimAll() {
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const int unlocked = UnlockedLevel();
    const bool owned = OwnsGoldPass();
    std::vector<RewardConfig> merged;
    std::vector<int> freeLevels, goldLevels;
    for (const GoblinsBattlePassMission& row : ext->GetBattlePassMissionList()) {
        if (row.level > unlocked) break;
        if (ext->CanClaimBPReward(row.level, BattlePassType::Free)) {
            freeLevels.push_back(row.level);
            MergeByType(merged, row.reward_free);
        }
        if (owned && ext->CanClaimBPReward(row.level, BattlePassType::Gold)) {
            goldLevels.push_back(row.level);
            MergeByType(merged, row.reward_gold);
        }
    }
    engine::Ref<UI_Goblins_Store_FundPanel> self(this);
    RewardH::ConfirmChoiceReward(merged, [self, freeLevels, goldLevels](std::vector<RewardConfig> confirmed) {
        if (self) self->GetAllReward(confirmed, freeLevels, goldLevels);
    });
}

void UI_Goblins_Store_FundPanel::GetAllReward(const std::vector<RewardConfig>& list,
                                              const std::vector<int>& freeLevels,
                                              const std::vector<int>& goldLevels) {
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    // Every level still open, or none: a level claimed meanwhile would be paid twice.
    for (int level : freeLevels)
        if (!ext->CanClaimBPReward(level, BattlePassType::Free)) return RefreshBattlePass();
    for (int level : goldLevels)
        if (!ext->CanClaimBPReward(level, BattlePassType::Gold)) return RefreshBattlePass();
    // The flags first, so that the grant's commit holds them with its local kinds and the
    // journal's entry of the ledger's.
    for (int level : freeLevels) {
        ext->ClaimBPReward(level, BattlePassType::Free);
        ext->SendGoblinsCounter("完成任务", TaskText(BattlePassType::Free), level);
    }
    for (int level : goldLevels) {
        ext->ClaimBPReward(level, BattlePassType::Gold);
        ext->SendGoblinsCounter("完成任务", TaskText(BattlePassType::Gold), level);
    }
    ext->SaveData();
    RewardH::GainMulti(list, kGetType, false);
    SaveDataMgr::Instance()->WriteDirtyNow();
    ShowPassRewards(list);
    RefreshBattlePass();
}

void UI_Goblins_Store_FundPanel::BuyBP() {
    if (const ProductConfig* product = GoldPassProduct()) Purchaser::OnPurchaseClick(product->iOSId);
}
