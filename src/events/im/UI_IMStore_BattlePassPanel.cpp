#include "events/im/UI_IMStore_BattlePassPanel.h"

#include <map>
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
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/im/UI_IMStorePanel.h"
#include "events/passes/UI_ActivityTips.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "shop/SubsidyItem.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips.h"

namespace {

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

bool GoldOwned() {
    std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData();
    return record && record->isGoldBP;
}

int UnlockedLevel() {
    std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData();
    return record ? record->unlockBPLevel : 0;
}

IMBattlePassConfig* Table() {
    return IMActivityManager::Instance()->BattlePassConfig.get();
}

const ProductConfig* GoldPassProduct() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs && configs->ShoppingConfig
               ? configs->ShoppingConfig->getConfigByName(ShopProduct::活动发展基金)
               : nullptr;
}

const std::shared_ptr<engine::Material>& GodFrameMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>(nullptr);
        m->name = "Sprites/Card/Card_FX/Mat_Card_cardframe_sssr";
        return m;
    }();
    return material;
}

void Report(BattlePassType type, int level) {
    IMActivityManager::Instance()->SendIMCounter(
        "完成任务", type == BattlePassType::Free ? "完成任务-征战令" : "完成任务-黄金征战令", level);
}

void ShowRewards(const std::vector<RewardConfig>& list) {
    UIMgr::TryAsyncOpen<UI_RewardShow>("", [list](UI_RewardShow* show) {
        if (show) show->Set(list, UISystemType::BattlePass, nullptr);
    });
}

}  // namespace

// ---- reward cell

void IMItem_BattlePassReward::Refresh(int level, BattlePassType type) {
    curLevel = level;
    curType = type;
    IMActivityManager* im = IMActivityManager::Instance();
    const IMBattlePassMission* row = Table() ? Table()->GetBattlePassMission(level) : nullptr;
    curReward = row ? (type == BattlePassType::Free ? row->reward_free : row->reward_gold) : RewardConfig{};
    const bool reached = UnlockedLevel() >= level;
    const bool claimed = im->HasClaimBOReward(level, type);
    const bool gold = GoldOwned();
    if (reward_img) reward_img->sprite(RewardH::GetIcon(curReward, UISystemType::BattlePass));
    if (amount_txt) amount_txt->text(RewardH::GetAmount(curReward, false));
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect && !baseZKnown_) {
        baseZ_ = rect->anchoredPosition3D().z;
        baseZKnown_ = true;
    }
    float z = baseZ_;
    if (curReward.type == GameRewardType::God) {
        Show(giantFrame_img.get(), true);
        if (giantFrame_img) {
            giantFrame_img->sprite(CardUtils::getSuperCardFrame());
            giantFrame_img->material(GodFrameMaterial());
        }
        // Set from the base, not added: a reused cell would otherwise creep forward on each drawing.
        z = baseZ_ + kGodFrameZ;
    } else if (curReward.type == GameRewardType::Giant) {
        Show(giantFrame_img.get(), true);
        if (giantFrame_img) {
            giantFrame_img->material(nullptr);
            CardUtils* cards = CardUtils::Instance();
            if (const GodCard* card = cards->GetCardByID(curReward.param, false))
                giantFrame_img->sprite(cards->GetCardFrame(card->maxLevel));
        }
    } else {
        Show(giantFrame_img.get(), false);
        if (giantFrame_img) giantFrame_img->material(nullptr);
    }
    if (rect) {
        engine::Vector3 at = rect->anchoredPosition3D();
        rect->anchoredPosition3D({at.x, at.y, z});
    }
    Show(mask_img.get(), false);
    Show(tick_img.get(), claimed);
    Show(lock_img.get(), type == BattlePassType::Gold && !gold);
    if (reward_btn) {
        reward_btn->interactable(!claimed);
        reward_btn->enabled(!claimed);
    }
    const bool claimable = reached && !claimed && (type == BattlePassType::Free || gold);
    Show(redPoint.get(), claimable);
    engine::Ref<IMItem_BattlePassReward> self(this);
    const RewardConfig reward = curReward;
    ReplaceClick(reward_btn.get(), [self, claimable, type, reward] {
        if (!self) return;
        if (claimable)
            self->GainReward(type);
        else
            self->ShowTips(reward, type);
    });
}

void IMItem_BattlePassReward::GainReward(BattlePassType type) {
    if (reward_btn) reward_btn->enabled(false);
    if (!IMActivityManager::Instance()->CanClaimBPReward(curLevel, type)) {
        if (reward_btn) reward_btn->enabled(true);
        return;
    }
    const int level = curLevel;
    engine::Ref<IMItem_BattlePassReward> self(this);
    RewardH::ConfirmChoiceReward({curReward}, [self, level, type](std::vector<RewardConfig> resolved) {
        // Marked once the card is chosen, with the grant: one commit holds the flag, the local
        // kinds and the journal's entry of the ledger's.
        if (!IMActivityManager::Instance()->ClaimBPReward(level, type)) {
            if (self && self->reward_btn) self->reward_btn->enabled(true);
            return;
        }
        RewardH::GainMulti(resolved, "IM征战令获取", false);
        SaveDataMgr::Instance()->WriteDirtyNow();
        if (UI_IMStore_BattlePassPanel* page = UI_IMStore_BattlePassPanel::Find()) page->RefreshBattlePass();
        ShowRewards(resolved);
        Report(type, level);
    });
}

void IMItem_BattlePassReward::ShowTips(const RewardConfig& reward, BattlePassType type) {
    if (reward.type == GameRewardType::Giant || reward.type == GameRewardType::God) {
        UI_CardPreview::Open(reward.param, reward.type == GameRewardType::God);
        return;
    }
    engine::Ref<IMItem_BattlePassReward> self(this);
    engine::Ref<engine::Transform> under(transform()->parent());
    UIMgr::Instance()->TryAsyncOpenUI2<UI_RewardTips>(
        "", UI_IMStorePanel::kPassPage, under.get(), [self, reward, type](UI_RewardTips* tips) {
            if (!tips || !self) return;
            engine::Transform* anchor = self->reward_btn ? self->reward_btn->transform() : self->transform();
            tips->Set(reward, type == BattlePassType::Free ? -1 : 1, anchor, {-60, -40}, 2.5f, nullptr);
        });
}

// ---- level row

void IMItem_BattlePass::Awake() {
    AssetsLoaderMgr* assets = AssetsLoaderMgr::Instance();
    RewardLevel1 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_level_img1");
    RewardLevel2 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_level_img2");
    Line1 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_line_img1");
    Line2 = assets->LoadSpriteOrPlaceholder("Sprites/BattlePass/battlePass_reward_line_img2");
}

void IMItem_BattlePass::Refresh(int level) {
    curLevel = level;
    const int unlocked = UnlockedLevel();
    const bool reached = unlocked >= level;
    const int rows = Table() ? static_cast<int>(Table()->BattlePassMissions.size()) : 0;
    if (level_txt) level_txt->text(std::to_string(level));
    if (level_img) level_img->sprite(reached ? RewardLevel1 : RewardLevel2);
    Show(bg_img.get(), reached);
    Show(lineUp_img.get(), level != 1);
    if (lineUp_img) lineUp_img->sprite(reached ? Line1 : Line2);
    Show(lineDown_img.get(), level < rows);
    if (lineDown_img) lineDown_img->sprite(level < unlocked ? Line1 : Line2);
    if (freeRewardItem) freeRewardItem->Refresh(level, BattlePassType::Free);
    if (goldRewardItem) goldRewardItem->Refresh(level, BattlePassType::Gold);
}

// ---- page

UI_IMStore_BattlePassPanel* UI_IMStore_BattlePassPanel::Find() {
    UIMgr* ui = UIMgr::HeldInstance();
    return ui ? ui->FindUI<UI_IMStore_BattlePassPanel>(UI_IMStorePanel::kPassPage) : nullptr;
}

void UI_IMStore_BattlePassPanel::Awake() {
    rewardList.clear();
    if (obj_Reward) rewardList.push_back(obj_Reward);
    ReplaceClick(btnTips.get(), [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("基金规则说明")); });
}

void UI_IMStore_BattlePassPanel::OnView() {
    UIBase::OnView();
    RefreshBattlePass();
}

void UI_IMStore_BattlePassPanel::RefreshBattlePass() {
    canClaim = false;
    IMActivityManager* im = IMActivityManager::Instance();
    IMBattlePassConfig* table = Table();
    const bool gold = GoldOwned();
    if (table)
        for (size_t i = 0; i < table->BattlePassMissions.size(); ++i) {
            const int level = table->BattlePassMissions[i].level;
            if (rewardList.size() < i + 1 && obj_Reward && rewardContainer) {
                engine::GameObject* copy =
                    engine::Instantiate(obj_Reward->gameObject(), rewardContainer.get());
                rewardList.emplace_back(copy->GetComponent<IMItem_BattlePass>());
            }
            if (im->CanClaimBPReward(level, BattlePassType::Free)) canClaim = true;
            if (gold && im->CanClaimBPReward(level, BattlePassType::Gold)) canClaim = true;
            if (i < rewardList.size() && rewardList[i]) rewardList[i]->Refresh(level);
        }
    RefreshBottom();
    RefreshProgress();
    if (UI_IMMainPanel* main = UIMgr::Instance()->FindUI<UI_IMMainPanel>()) main->RefreshAll();
    if (auto* store = UIMgr::Instance()->FindUI<UI_IMStorePanel>()) store->RefreshRedPoint();
}

void UI_IMStore_BattlePassPanel::RefreshBottom() {
    const bool gold = GoldOwned();
    Show(btnBuy.get(), !gold && Fennick::GameUtils::Instance()->CheckOpenShopping(false));
    Show(btnClaimAll.get(), canClaim);
    if (scrollTransform) {
        engine::Vector2 min = scrollTransform->offsetMin();
        scrollTransform->offsetMin({min.x, !gold || canClaim ? 170.f : 30.f});
    }
    const ProductConfig* product = GoldPassProduct();
    const std::string productId = product ? product->getId() : std::string();
    if (txtPrice) {
        txtPrice->text(Purchaser::getProductPrice(productId));
        SubsidyItem::AddOrRefreshComp(txtPrice.get(), productId);
    }
    if (txtAddition)
        txtAddition->text(
            LocalizationHelper::GetWord("ShopAddition", product ? product->addition : std::string()));
    engine::Ref<UI_IMStore_BattlePassPanel> self(this);
    ReplaceClick(btnClaimAll.get(), [self] {
        if (self) self->ClaimAll();
    });
    ReplaceClick(btnBuy.get(), [productId] { Purchaser::OnPurchaseClick(productId); });
}

void UI_IMStore_BattlePassPanel::RefreshProgress() {
    std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData();
    IMBattlePassConfig* table = Table();
    if (!record || !table) return;
    const int done = static_cast<int>(record->finishMissionIdList.size());
    const int unlocked = record->unlockBPLevel;
    int spent = 0;
    for (const IMBattlePassMission& row : table->BattlePassMissions) {
        if (row.level > unlocked) break;
        spent += row.UpgradeTask;
    }
    if (unlocked < table->maxLevel) {
        const IMBattlePassMission* next = table->GetBattlePassMission(unlocked + 1);
        const int need = next ? next->UpgradeTask : 0;
        if (txtLevel) txtLevel->text(std::to_string(unlocked));
        if (txtNextLevel) txtNextLevel->text(std::to_string(unlocked + 1));
        if (txtProgress) {
            txtProgress->gameObject()->SetActive(true);
            txtProgress->text(engine::NetFormat::Format("{0}/{1}", done - spent, need));
        }
        if (imgProgress)
            imgProgress->fillAmount(need > 0 ? static_cast<float>(done - spent) / static_cast<float>(need)
                                             : 1.f);
    } else {
        if (txtLevel) txtLevel->text(std::to_string(unlocked - 1));
        if (txtNextLevel) txtNextLevel->text(std::to_string(unlocked));
        Show(txtProgress.get(), false);
        if (imgProgress) imgProgress->fillAmount(1.f);
    }
}

void UI_IMStore_BattlePassPanel::ClaimAll() {
    IMActivityManager* im = IMActivityManager::Instance();
    IMBattlePassConfig* table = Table();
    if (!table) return;
    const int unlocked = UnlockedLevel();
    const bool gold = GoldOwned();
    std::vector<int> freeLevels, goldLevels;
    std::vector<RewardConfig> claimed;
    for (const IMBattlePassMission& row : table->BattlePassMissions) {
        if (row.level > unlocked) break;
        if (im->CanClaimBPReward(row.level, BattlePassType::Free)) {
            freeLevels.push_back(row.level);
            claimed.push_back(row.reward_free);
        }
        if (gold && im->CanClaimBPReward(row.level, BattlePassType::Gold)) {
            goldLevels.push_back(row.level);
            claimed.push_back(row.reward_gold);
        }
    }
    // Cards and other kinds that are never summed stay one entry each, as in every other merge.
    const std::vector<RewardConfig> merged = RewardConfigEx::Combine(claimed);
    engine::Ref<UI_IMStore_BattlePassPanel> self(this);
    RewardH::ConfirmChoiceReward(merged, [self, freeLevels, goldLevels](std::vector<RewardConfig> resolved) {
        if (self) self->GetAllReward(resolved, freeLevels, goldLevels);
    });
}

void UI_IMStore_BattlePassPanel::GetAllReward(const std::vector<RewardConfig>& rewards,
                                              const std::vector<int>& freeLevels,
                                              const std::vector<int>& goldLevels) {
    IMActivityManager* im = IMActivityManager::Instance();
    // Every level still open, or none: a level claimed meanwhile would be paid twice.
    for (int level : freeLevels)
        if (!im->CanClaimBPReward(level, BattlePassType::Free)) return RefreshBattlePass();
    for (int level : goldLevels)
        if (!im->CanClaimBPReward(level, BattlePassType::Gold)) return RefreshBattlePass();
    // The flags first, so that the grant's commit holds them with its local kinds and the
    // journal's entry of the ledger's.
    for (int level : freeLevels) {
        im->ClaimBPReward(level, BattlePassType::Free);
        Report(BattlePassType::Free, level);
    }
    for (int level : goldLevels) {
        im->ClaimBPReward(level, BattlePassType::Gold);
        Report(BattlePassType::Gold, level);
    }
    if (std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData())
        record->SetDirty();
    RewardH::GainMulti(rewards, "IM征战令获取", false);
    SaveDataMgr::Instance()->WriteDirtyNow();
    ShowRewards(rewards);
    RefreshBattlePass();
}
