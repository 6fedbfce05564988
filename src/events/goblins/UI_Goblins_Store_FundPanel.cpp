/*
 * Draws the event's pass from two inputs, the mission list and the saved record, and passes claims
 * on to the shared BattlePassPanels code. RefreshBattlePass is the full redraw: it refreshes the
 * rows, works out whether a reward can be claimed, then updates the bottom buttons and the
 * progress bar from that state. Claims go through FundRules, whose refresh callback leads back to
 * RefreshBattlePass if the tab is still shown. The cells and rows hold the level they were last
 * refreshed with, so Refresh must run before a claim.
 */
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

std::shared_ptr<GoblinsSaveData> FundRecord() {
    return GoblinsExtManager::Instance()->ActivityData();
}

// Without a record the pass counts as not owned, and UnlockedLevel gives 0, so the tab can still
// be drawn with its levels locked.
bool OwnsGoldPass() {
    std::shared_ptr<GoblinsSaveData> record = FundRecord();
    return record && record->isGoldBP;
}

int UnlockedLevel() {
    std::shared_ptr<GoblinsSaveData> record = FundRecord();
    return record ? record->unlockBPLevel : 0;
}

// Can be null, when the configs are not there or the lookup finds nothing, so callers test it
// before showing a price or starting a purchase.
const ProductConfig* GoldPassProduct() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs && configs->ShoppingConfig
               ? configs->ShoppingConfig->getConfigByName(UI_Goblins_Store_FundPanel::kGoldPassProduct)
               : nullptr;
}

// One table, built on first use and shared by single claims and claim-all. Its callbacks capture
// nothing and look up the manager and the tab when they run, so the table can outlive any one tab
// screen.
const BattlePassPanels::Rules& FundRules() {
    static const BattlePassPanels::Rules rules = BattlePassPanels::RulesOf<GoblinsExtManager>(
        [](BattlePassType type, int level) {
            GoblinsExtManager::Instance()->SendGoblinsCounter("完成任务", BattlePassPanels::TaskName(type),
                                                              level);
        },
        [] { GoblinsExtManager::Instance()->SaveData(); }, UI_Goblins_Store_FundPanel::kGetType,
        [] {
            if (UI_Goblins_Store_FundPanel* tab = UI_Goblins_Store_FundPanel::Live())
                tab->RefreshBattlePass();
        });
    return rules;
}

// The rewards merged by type: the first of a type copied, later ones add their amount.
std::vector<RewardConfig> MergeByType(const std::vector<RewardConfig>& rewards) {
    // For example, type A with amount 5, B with 1, then A with 3 gives A with 8 and B with 1. The
    // order of first appearance is kept, and fields other than the amount come from the first
    // reward of a type.
    std::vector<RewardConfig> merged;
    for (const RewardConfig& reward : rewards) {
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const RewardConfig& r) { return r.type == reward.type; });
        if (same != merged.end())
            same->amount += reward.amount;
        else
            merged.push_back(reward);
    }
    return merged;
}

}  // namespace

// ---- cell

void GblItem_BattlePassReward::Refresh(int level, BattlePassType type) {
    curLevel = level;
    curType = type;
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const GoblinsBattlePassMission* row = ext->GetBattlePassMission(level);
    // A level without a mission row gets an empty reward, so a reused cell does not keep the
    // reward of its earlier level.
    curReward = row ? (type == BattlePassType::Gold ? row->reward_gold : row->reward_free) : RewardConfig{};
    // Enabled again before drawing, since a reused cell may come with its button disabled.
    if (reward_btn) reward_btn->interactable(true);
    const bool god = BattlePassPanels::DrawCell(*this, type, UnlockedLevel() >= level,
                                                ext->HasClaimBOReward(level, type), OwnsGoldPass());
    // Set, not added: a reused cell crept forward on every refresh.
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    // Only z changes; x and y are read back and written unchanged, so the cell keeps its place in
    // the row.
    if (god && rect) {
        engine::Vector3 at = rect->anchoredPosition3D();
        rect->anchoredPosition3D({at.x, at.y, kGodFrameZ});
    }
}

// Claims the level and reward stored by the last Refresh, while the type comes from the caller;
// the two must match, since curReward was chosen for curType.
void GblItem_BattlePassReward::GainReward(BattlePassType type) {
    BattlePassPanels::ClaimOne(FundRules(), curLevel, type, curReward, reward_btn.get());
}

void GblItem_BattlePassReward::ShowTips(const RewardConfig& reward, BattlePassType type) {
    BattlePassPanels::ShowTips(reward, type, UI_Goblins_Store_FundPanel::kUIName, this, reward_btn.get());
}

// ---- row

void GblItem_BattlePass::Awake() {
    LoadSprites();
}

void GblItem_BattlePass::LoadSprites() {
    // RewardLevel1 stands for all four sprites: once it is set, nothing is loaded again. Both
    // Awake and Refresh call this, so a row refreshed before its Awake still has its sprites.
    if (!RewardLevel1) BattlePassPanels::LoadRowSprites(RewardLevel1, RewardLevel2, Line1, Line2);
}

void GblItem_BattlePass::Refresh(int level) {
    LoadSprites();
    curLevel = level;
    // The total is handed over with the level, as a row cannot tell from its own level how many
    // rows there are.
    const int rows = static_cast<int>(GoblinsExtManager::Instance()->GetBattlePassMissionList().size());
    BattlePassPanels::RefreshRow(*this, level, UnlockedLevel(), rows);
}

// ---- tab

UI_Goblins_Store_FundPanel* UI_Goblins_Store_FundPanel::Live() {
    auto* tab = UIMgr::Find<UI_Goblins_Store_FundPanel>(kUIName);
    // Tests activeInHierarchy rather than activeSelf, so a tab whose parent is hidden also counts
    // as not shown.
    return tab && tab->gameObject()->activeInHierarchy() ? tab : nullptr;
}

void UI_Goblins_Store_FundPanel::Awake() {
    // The template is itself the first row, so the list starts with it and clones are made from
    // the second row on.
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
    // Starts from false and is raised by any claimable level, so a claim that took the last reward
    // makes the button go away.
    canClaim = false;
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const bool owned = OwnsGoldPass();
    const auto& rows = ext->GetBattlePassMissionList();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are made the first time their index is needed and reused afterwards. With 30 levels
        // the first refresh makes 29 clones beside the template, and the next makes none.
        if (i >= rewardList.size()) {
            if (!obj_Reward) break;
            engine::Transform* parent =
                rewardContainer ? rewardContainer.get() : obj_Reward->transform()->parent();
            rewardList.emplace_back(engine::Instantiate(obj_Reward.get(), parent, false));
        }
        const int level = rows[i].level;
        // A gold reward counts only when the gold pass is owned; a free one counts either way.
        if (ext->CanClaimBPReward(level, BattlePassType::Free) ||
            (owned && ext->CanClaimBPReward(level, BattlePassType::Gold)))
            canClaim = true;
        if (rewardList[i]) rewardList[i]->Refresh(level);
    }
    // Must come after the loop, because it reads the canClaim just worked out.
    RefreshBottom();
    RefreshProgress();
}

void UI_Goblins_Store_FundPanel::RefreshBottom() {
    const bool owned = OwnsGoldPass();
    BattlePassPanels::Show(btnBuy.get(), !owned && Fennick::GameUtils::Instance()->CheckOpenShopping(false));
    BattlePassPanels::Show(btnClaimAll.get(), canClaim);
    // The scroll area gives up 170 at the bottom while the pass is not owned or something can be
    // claimed. An owner with nothing left to claim gets the smaller inset of 30.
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
    // Row n, counted from 0, is the next level to unlock when n levels are unlocked. The test also
    // keeps that index inside the list.
    if (n < count) {
        if (txtLevel) txtLevel->text(engine::NetFormat::Format("{0}", n));
        if (txtNextLevel) txtNextLevel->text(engine::NetFormat::Format("{0}", n + 1));
        const double s = ext->GetGoblinsScore();
        const int next = rows[static_cast<size_t>(n)].UpgradeTask;
        // UpgradeTask is a running total, so the bar shows the part between two thresholds. With
        // thresholds 100 and 250, one level unlocked and a score of 180, prev is 100 and next is
        // 250: the text reads 80/150 and the bar is about 0.53 full. Before the first level prev
        // is 0.
        const int prev = n >= 1 ? rows[static_cast<size_t>(n - 1)].UpgradeTask : 0;
        BattlePassPanels::Show(txtProgress.get(), true);
        if (txtProgress) txtProgress->text(engine::NetFormat::Format("{0}/{1}", s - prev, next - prev));
        if (imgProgress)
            imgProgress->fillAmount(static_cast<float>(s - prev) / static_cast<float>(next - prev));
        return;
    }
    // With every level unlocked there is no next threshold, so the last two levels are shown with
    // a full bar and no numbers: 30 of 30 gives 29 and 30.
    if (txtLevel) txtLevel->text(engine::NetFormat::Format("{0}", n - 1));
    if (txtNextLevel) txtNextLevel->text(engine::NetFormat::Format("{0}", n));
    BattlePassPanels::Show(txtProgress.get(), false);
    if (imgProgress) imgProgress->fillAmount(1);
}

void UI_Goblins_Store_FundPanel::ClaimAll() {
    engine::Ref<UI_Goblins_Store_FundPanel> self(this);
    // The shared code works out what to claim and returns it through the callback; the claim
    // itself happens in GetAllReward. MergeByType is passed so that rewards of one type can be
    // joined into one entry.
    BattlePassPanels::ClaimAll(
        FundRules(), GoblinsExtManager::Instance()->GetBattlePassMissionList(), UnlockedLevel(),
        OwnsGoldPass(), MergeByType,
        [self](const std::vector<RewardConfig>& chosen, const std::vector<int>& freeLevels,
               const std::vector<int>& goldLevels) {
            if (self) self->GetAllReward(chosen, freeLevels, goldLevels);
        });
}

void UI_Goblins_Store_FundPanel::GetAllReward(const std::vector<RewardConfig>& list,
                                              const std::vector<int>& freeLevels,
                                              const std::vector<int>& goldLevels) {
    BattlePassPanels::ClaimLevels(FundRules(), list, freeLevels, goldLevels);
    // Redrawn after ClaimLevels, so that the cells and canClaim are read from the state it leaves.
    RefreshBattlePass();
}

void UI_Goblins_Store_FundPanel::BuyBP() {
    if (const ProductConfig* product = GoldPassProduct()) Purchaser::OnPurchaseClick(product->iOSId);
}
