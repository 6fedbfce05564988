/*
 * Draws the event pass, with its level rows, progress bar and buttons, and claims its rewards.
 * RefreshBattlePass is the central redraw: it fills the rows, works out canClaim, updates the
 * bottom buttons and the bar, then refreshes the main screen and the store badge. Claims go
 * through the shared BattlePassPanels code, which is given this event's behaviour by PassRules.
 * Ownership of the gold pass and the unlocked level are read afresh from the activity record on
 * each redraw.
 */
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
#include "events/passes/BattlePassPanels.h"
#include "events/passes/UI_ActivityTips.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"
#include "shop/SubsidyItem.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips.h"

namespace {

// Without an activity record the gold pass counts as not owned, and UnlockedLevel likewise falls
// back to 0, so the page can still be drawn.
bool GoldOwned() {
    std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData();
    return record && record->isGoldBP;
}

int UnlockedLevel() {
    std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData();
    return record ? record->unlockBPLevel : 0;
}

// Null while no pass table is loaded; callers check it before use.
IMBattlePassConfig* Table() {
    return IMActivityManager::Instance()->BattlePassConfig.get();
}

const ProductConfig* GoldPassProduct() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs && configs->ShoppingConfig
               ? configs->ShoppingConfig->getConfigByName(ShopProduct::活动发展基金)
               : nullptr;
}

// Built once and kept for the whole run. The callbacks capture nothing and look up the manager,
// record and page at each call, so they cannot hold on to a record or page that has since been
// replaced.
const BattlePassPanels::Rules& PassRules() {
    static const BattlePassPanels::Rules rules = BattlePassPanels::RulesOf<IMActivityManager>(
        [](BattlePassType type, int level) {
            IMActivityManager::Instance()->SendIMCounter("完成任务", BattlePassPanels::TaskName(type), level);
        },
        [] {
            if (std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData())
                record->SetDirty();
        },
        "IM征战令获取",
        [] {
            if (UI_IMStore_BattlePassPanel* page = UI_IMStore_BattlePassPanel::Find())
                page->RefreshBattlePass();
        });
    return rules;
}

}  // namespace

// ---- reward cell

void IMItem_BattlePassReward::Refresh(int level, BattlePassType type) {
    curLevel = level;
    curType = type;
    IMActivityManager* im = IMActivityManager::Instance();
    const IMBattlePassMission* row = Table() ? Table()->GetBattlePassMission(level) : nullptr;
    // A level missing from the table gets an empty reward, which also clears what a reused cell
    // held before. Any type other than Free reads the gold column.
    curReward = row ? (type == BattlePassType::Free ? row->reward_free : row->reward_gold) : RewardConfig{};
    const bool claimed = im->HasClaimBOReward(level, type);
    // Only a claimed cell is disabled; a locked one still takes taps.
    if (reward_btn) reward_btn->interactable(!claimed);
    const bool god = BattlePassPanels::DrawCell(*this, type, UnlockedLevel() >= level, claimed, GoldOwned());
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    // The resting depth is recorded on the first drawing, before any offset is applied. Recording
    // it later could take an already raised depth as the base.
    if (rect && !baseZKnown_) {
        baseZ_ = rect->anchoredPosition3D().z;
        baseZKnown_ = true;
    }
    // Set from the base, not added: a reused cell would otherwise creep forward on each drawing.
    if (rect) {
        engine::Vector3 at = rect->anchoredPosition3D();
        rect->anchoredPosition3D({at.x, at.y, god ? baseZ_ + kGodFrameZ : baseZ_});
    }
}

void IMItem_BattlePassReward::GainReward(BattlePassType type) {
    // Claims the level and reward stored by the last Refresh, so the cell must have been drawn
    // first.
    BattlePassPanels::ClaimOne(PassRules(), curLevel, type, curReward, reward_btn.get());
}

void IMItem_BattlePassReward::ShowTips(const RewardConfig& reward, BattlePassType type) {
    BattlePassPanels::ShowTips(reward, type, UI_IMStorePanel::kPassPage, this, reward_btn.get());
}

// ---- level row

void IMItem_BattlePass::Awake() {
    BattlePassPanels::LoadRowSprites(RewardLevel1, RewardLevel2, Line1, Line2);
}

void IMItem_BattlePass::Refresh(int level) {
    curLevel = level;
    const int rows = Table() ? static_cast<int>(Table()->BattlePassMissions.size()) : 0;
    BattlePassPanels::RefreshRow(*this, level, UnlockedLevel(), rows);
}

// ---- page

UI_IMStore_BattlePassPanel* UI_IMStore_BattlePassPanel::Find() {
    // The page is opened under its path key, so it is looked up by that key and not by its type
    // name. Null when there is no UI manager or no such page.
    UIMgr* ui = UIMgr::HeldInstance();
    return ui ? ui->FindUI<UI_IMStore_BattlePassPanel>(UI_IMStorePanel::kPassPage) : nullptr;
}

void UI_IMStore_BattlePassPanel::Awake() {
    // The template row is itself the first entry, so it shows the first level and copies are
    // needed only from the second on.
    rewardList.clear();
    if (obj_Reward) rewardList.push_back(obj_Reward);
    ReplaceClick(btnTips.get(), [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("基金规则说明")); });
}

void UI_IMStore_BattlePassPanel::OnView() {
    UIBase::OnView();
    RefreshBattlePass();
}

void UI_IMStore_BattlePassPanel::RefreshBattlePass() {
    // Cleared first because the loop only ever sets it; otherwise the claim button would remain
    // after the last reward was taken.
    canClaim = false;
    IMActivityManager* im = IMActivityManager::Instance();
    IMBattlePassConfig* table = Table();
    const bool gold = GoldOwned();
    if (table)
        for (size_t i = 0; i < table->BattlePassMissions.size(); ++i) {
            const int level = table->BattlePassMissions[i].level;
            // Adds a row only where the list is too short. With 5 levels the first pass makes 4
            // copies, and later passes reuse all 5 rows.
            if (rewardList.size() < i + 1 && obj_Reward && rewardContainer) {
                engine::GameObject* copy =
                    engine::Instantiate(obj_Reward->gameObject(), rewardContainer.get());
                rewardList.emplace_back(copy->GetComponent<IMItem_BattlePass>());
            }
            if (im->CanClaimBPReward(level, BattlePassType::Free)) canClaim = true;
            // Gold rewards count only for an owner, so the claim button does not appear for
            // rewards the player cannot take yet.
            if (gold && im->CanClaimBPReward(level, BattlePassType::Gold)) canClaim = true;
            if (i < rewardList.size() && rewardList[i]) rewardList[i]->Refresh(level);
        }
    // Has to follow the loop, since it shows or hides the claim button and sets the list's margin
    // from canClaim.
    RefreshBottom();
    RefreshProgress();
    if (UI_IMMainPanel* main = UIMgr::Instance()->FindUI<UI_IMMainPanel>()) main->RefreshAll();
    if (auto* store = UIMgr::Instance()->FindUI<UI_IMStorePanel>()) store->RefreshRedPoint();
}

void UI_IMStore_BattlePassPanel::RefreshBottom() {
    const bool gold = GoldOwned();
    // Once the pass is owned the button is hidden without asking whether the shop is open.
    BattlePassPanels::Show(btnBuy.get(), !gold && Fennick::GameUtils::Instance()->CheckOpenShopping(false));
    BattlePassPanels::Show(btnClaimAll.get(), canClaim);
    if (scrollTransform) {
        engine::Vector2 min = scrollTransform->offsetMin();
        // Raises the bottom edge of the list to 170 to leave room for the buttons, and lowers it
        // to 30 when the pass is owned and nothing is claimable. The left edge is kept.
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
    // The product id is captured by value, so a tap buys the product whose price this refresh
    // displayed.
    ReplaceClick(btnBuy.get(), [productId] { Purchaser::OnPurchaseClick(productId); });
}

// The record holds a running total of finished missions, so the tasks used up by unlocked levels
// are subtracted to get progress within the current level. With tasks of 3, 4 and 5, level 2
// unlocked and 9 missions done, spent is 7; the label reads 2/5 and the bar fills to 0.4.
void UI_IMStore_BattlePassPanel::RefreshProgress() {
    std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData();
    IMBattlePassConfig* table = Table();
    if (!record || !table) return;
    const int done = static_cast<int>(record->finishMissionIdList.size());
    const int unlocked = record->unlockBPLevel;
    int spent = 0;
    for (const IMBattlePassMission& row : table->BattlePassMissions) {
        // Stopping at the first locked level relies on the table being sorted by ascending level.
        if (row.level > unlocked) break;
        spent += row.UpgradeTask;
    }
    if (unlocked < table->maxLevel) {
        const IMBattlePassMission* next = table->GetBattlePassMission(unlocked + 1);
        const int need = next ? next->UpgradeTask : 0;
        if (txtLevel) txtLevel->text(std::to_string(unlocked));
        if (txtNextLevel) txtNextLevel->text(std::to_string(unlocked + 1));
        if (txtProgress) {
            // Shown again explicitly, because the branch for the top level hides it.
            txtProgress->gameObject()->SetActive(true);
            txtProgress->text(engine::NetFormat::Format("{0}/{1}", done - spent, need));
        }
        // A next level that needs no tasks, or has no row, shows a full bar and avoids dividing by
        // zero.
        if (imgProgress)
            imgProgress->fillAmount(need > 0 ? static_cast<float>(done - spent) / static_cast<float>(need)
                                             : 1.f);
    } else {
        // At the top there is no next level, so the labels show the last step taken: with a
        // maximum of 30 they read 29 and 30 beside a full bar.
        if (txtLevel) txtLevel->text(std::to_string(unlocked - 1));
        if (txtNextLevel) txtNextLevel->text(std::to_string(unlocked));
        BattlePassPanels::Show(txtProgress.get(), false);
        if (imgProgress) imgProgress->fillAmount(1.f);
    }
}

void UI_IMStore_BattlePassPanel::ClaimAll() {
    IMBattlePassConfig* table = Table();
    if (!table) return;
    engine::Ref<UI_IMStore_BattlePassPanel> self(this);
    // Cards and other kinds that are never summed stay one entry each, as in every other merge.
    BattlePassPanels::ClaimAll(
        PassRules(), table->BattlePassMissions, UnlockedLevel(), GoldOwned(),
        [](const std::vector<RewardConfig>& claimed) { return RewardConfigEx::Combine(claimed); },
        [self](const std::vector<RewardConfig>& chosen, const std::vector<int>& freeLevels,
               const std::vector<int>& goldLevels) {
            // The shared code calls back with the selected rewards and the levels they came from,
            // split by track, and the page may be gone by then.
            if (self) self->GetAllReward(chosen, freeLevels, goldLevels);
        });
}

void UI_IMStore_BattlePassPanel::GetAllReward(const std::vector<RewardConfig>& rewards,
                                              const std::vector<int>& freeLevels,
                                              const std::vector<int>& goldLevels) {
    // Claim first and redraw second, so that the cells, canClaim and the badges reflect the levels
    // just claimed.
    BattlePassPanels::ClaimLevels(PassRules(), rewards, freeLevels, goldLevels);
    RefreshBattlePass();
}
