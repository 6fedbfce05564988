/*
 * Draws a seasonal pass from its model and turns taps into collecting, buying or explaining. The
 * screen's Awake wires the buttons and starts a coroutine that copies one row per table level; the
 * buy, claim and upgrade buttons are settled once the last row exists. Rows read score and
 * collected levels from the model when they refresh, so a change in the model shows only after
 * RefreshInUI or a row's own Refresh. The buy dialog gets its numbers through SetInfo and pays
 * through the model.
 */
#include "events/passes/SeasonalPassScreens.h"

#include <algorithm>

#include "cards/UI_CardPreview.h"
#include "core/GameUtils.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "events/passes/UI_ActivityTips.h"
#include "shop/Purchaser.h"
#include "shop/RechargeTip.h"
#include "shop/SubsidyItem.h"
#include "ui/ButtonClick.h"
#include "ui/RewardHelper.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips.h"

namespace {

void ShowGo(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Gives a null Ref when the root, the child or its component is missing, so a prefab lacking a
// part still binds; the drawing code tests a part before using it.
template <class T>
engine::Ref<T> Part(engine::Transform* root, const char* name) {
    engine::Transform* found = root ? root->Find(name) : nullptr;
    return engine::Ref<T>(found ? found->GetComponent<T>() : nullptr);
}

engine::Ref<engine::GameObject> PartGo(engine::Transform* root, const char* name) {
    engine::Transform* found = root ? root->Find(name) : nullptr;
    return engine::Ref<engine::GameObject>(found ? found->gameObject() : nullptr);
}

// The text of a reward's tip bubble.
std::string TipText(const RewardConfig& reward) {
    if (reward.type == GameRewardType::AvatarFrame) {
        // With no config or no such frame the key is built from `param` itself: an unknown frame
        // "7" asks for AvatarFrame_7_des.
        std::string name = reward.param;
        ConfigManager* configs = ConfigManager::Instance();
        if (configs && configs->AvatarFrameConfig)
            if (const AvatarFrame* frame =
                    configs->AvatarFrameConfig->GetAvatarFrameById(std::atoi(reward.param.c_str())))
                name = frame->name;
        return LocalizationHelper::GetWord("AvatarFrame_" + name + "_des");
    }
    if (reward.type == GameRewardType::Decorate)
        return LocalizationHelper::GetWord("Decorate_" + reward.param + "_des");
    return RewardHelper::GetDes(reward.type, reward.param);
}

}  // namespace

void SingleRewardItem::Bind(engine::Transform* root) {
    reward_btn = Part<engine::Button>(root, "reward_btn");
    reward_img = Part<engine::Image>(root, "reward_img");
    tick_img = PartGo(root, "tick_img");
    lock_img = PartGo(root, "lock_img");
    amount_txt = Part<engine::Text>(root, "amount_txt");
    redPoint = PartGo(root, "redPoint");
    avatarMask = PartGo(root, "avatarMask");
}

// Keeps both pointers, so the model and the texts must outlive the row. Must come before Init:
// without a pass Refresh returns at once and the row stays undrawn.
void SeasonalBPRewardItem::Bind(SeasonalPassModel* pass, const SeasonalPassTexts* texts) {
    pass_ = pass;
    texts_ = texts;
    freeSlot.Bind(freeRewardItem.get());
    goldSlot.Bind(goldRewardItem.get());
}

void SeasonalBPRewardItem::Init(int level) {
    curLevel = level;
    if (level_txt) level_txt->text(std::to_string(level));
    Refresh();
}

// Also renews PassLevel, which RefreshBuyLevelBtn reads afterwards. A level the table lacks leaves
// the row as it was.
void SeasonalBPRewardItem::Refresh() {
    if (!pass_) return;
    const HalloweenBPInfo* info = pass_->GetBPInfoByLevel(curLevel);
    if (!info) return;
    const int score = pass_->Score();
    if (curLevel == 1) {
        ShowGo(lineUp_img.get(), false);
        ShowGo(line1.get(), false);
    } else if (const HalloweenBPInfo* previous = pass_->GetBPInfoByLevel(curLevel - 1)) {
        // The same test lights the lower line of the row above, so the two halves change together.
        // With levels at 10 and 25 points and a score of 12, row 2 has its upper line lit while
        // its level mark stays dark.
        ShowGo(lineUp_img.get(), score >= previous->score);
    }
    PassLevel = score >= info->score;
    ShowGo(lineDown_img.get(), PassLevel);
    ShowGo(level_img.get(), PassLevel);
    ShowGo(bg_img.get(), PassLevel);
    ShowGo(line2.get(), curLevel < pass_->GetBPMaxLevel());
    DrawSlot(freeSlot, info->normalReward, false);
    DrawSlot(goldSlot, info->goldReward, true);
}

void SeasonalBPRewardItem::DrawSlot(SingleRewardItem& slot, const RewardConfig& reward, bool gold) {
    ShowGo(slot.avatarMask.get(), reward.type == GameRewardType::God);
    if (slot.reward_img) slot.reward_img->sprite(RewardH::GetIcon(reward, UISystemType::BattlePass));
    const bool got = pass_->IsRewardGot(curLevel, gold);
    ShowGo(slot.tick_img.get(), got);
    ShowGo(slot.redPoint.get(), !got && pass_->CanRewardGet(curLevel, gold));
    ShowGo(slot.lock_img.get(), gold && !pass_->IsGold());
    if (slot.amount_txt) {
        // Frames and decorations show no amount; a coin amount is followed by the word for
        // minutes.
        const bool noAmount =
            reward.type == GameRewardType::AvatarFrame || reward.type == GameRewardType::Decorate;
        slot.amount_txt->gameObject()->SetActive(!noAmount);
        if (reward.type == GameRewardType::Coin)
            slot.amount_txt->text(std::to_string(reward.amount) + LocalizationHelper::GetWord("分钟"));
        else if (!noAmount)
            slot.amount_txt->text(std::to_string(reward.amount));
    }
    if (slot.reward_btn) {
        // Runs at each redraw; without the removal the listeners would pile up and one tap would
        // run OnSlot several times.
        slot.reward_btn->onClick().RemoveAllListeners();
        engine::Ref<SeasonalBPRewardItem> self(this);
        // Points into this row, so it is valid just as long as `self`, which the click tests
        // first.
        SingleRewardItem* target = gold ? &goldSlot : &freeSlot;
        slot.reward_btn->onClick().AddListener([self, target, reward, gold] {
            if (self) self->OnSlot(*target, reward, gold);
        });
    }
}

// A tap has three outcomes, tried in this order: collect when the model allows it, preview the
// card of a God reward, otherwise show the text bubble. So a slot that cannot be collected still
// explains itself.
void SeasonalBPRewardItem::OnSlot(SingleRewardItem& slot, const RewardConfig& reward, bool gold) {
    if (pass_->CanRewardGet(curLevel, gold)) {
        // Marked before the grant, so that the slot's flag lands in the grant's commit. The mark
        // redraws the rows, which replaces the click that holds `reward`: copies go on.
        const RewardConfig granted = reward;
        const std::string reason = texts_->collectReason;
        pass_->GainReward(curLevel, gold);
        RewardH::Gain(granted, reason, false);
        SaveDataMgr::Instance()->WriteDirtyNow();
        std::vector<RewardConfig> list{granted};
        UIMgr::TryAsyncOpen<UI_RewardShow>("", [list](UI_RewardShow* show) {
            if (show) show->Set(list, UISystemType::BattlePass, nullptr);
        });
        return;
    }
    if (reward.type == GameRewardType::God) {
        UI_CardPreview::Open(reward.param, true);
        return;
    }
    // The bubble opens asynchronously and the row may be gone by then, so the anchor is a Ref that
    // the callback tests. A slot without a button anchors to the row.
    engine::Ref<engine::Transform> anchor(slot.reward_btn ? slot.reward_btn->transform() : transform());
    const std::string text = TipText(reward);
    UIMgr::TryAsyncOpen<UI_RewardTips>("", [anchor, text](UI_RewardTips* tips) {
        if (!tips || !anchor) return;
        const int dir = anchor->position().x < 0 ? -1 : 1;
        tips->Set(text, dir, anchor.get(), {-50, -60}, 2.5f, nullptr);
    });
}

void UI_SeasonalBattlePass::Awake() {
    UIBase::Awake();
    ShowGo(claimBtn ? claimBtn->gameObject() : nullptr, false);
    ShowGo(upgradeBtn ? upgradeBtn->gameObject() : nullptr, false);
    engine::Ref<UI_SeasonalBattlePass> self(this);
    if (closeBtn)
        closeBtn->onClick().AddListener([self] {
            if (!self) return;
            if (self->Texts().disposeOnClose)
                self->Dispose();
            else
                self->CloseSelf(true);
        });
    if (buyLevelBtn)
        buyLevelBtn->onClick().AddListener([self] {
            if (self) self->OpenBuyLevel();
        });
    // The bubble is placed against a slot, which scrolling would move away from it.
    if (scrollView) scrollView->onValueChanged().AddListener([](engine::Vector2) { UI_RewardTips::Close(); });
    if (claimBtn)
        claimBtn->onClick().AddListener([self] {
            if (self) self->Pass().GainAllReward();
        });
    if (tipBtn)
        tipBtn->onClick().AddListener([self] {
            if (self) UI_ActivityTips::Show(LocalizationHelper::GetWord(self->Texts().rulesKey));
        });
    // Child 0 is the template that BuildRows copies; it stays hidden and must remain the first
    // child.
    if (rewardContent && rewardContent->childCount() > 0)
        rewardContent->GetChild(0)->gameObject()->SetActive(false);
    StartCoroutine(BuildRows(self));
    DrawProgress();
}

// Adds the rows one at a time with a pause after each, which spreads the work of a long table. The
// screen may be destroyed during a pause, so the coroutine is static, holds it as a Ref and tests
// it again before each row.
engine::Routine UI_SeasonalBattlePass::BuildRows(engine::Ref<UI_SeasonalBattlePass> self) {
    const SeasonalPassModel::Table table = self ? self->Pass().Rewards() : SeasonalPassModel::Table{};
    const size_t rows = table.level ? table.level->size() : 0;
    for (size_t i = 0; i < rows; ++i) {
        if (!self || !self->rewardContent || self->rewardContent->childCount() == 0) co_return;
        engine::GameObject* copy =
            engine::Instantiate(self->rewardContent->GetChild(0)->gameObject(), self->rewardContent.get());
        SeasonalBPRewardItem* row = self->MakeRow(copy);
        if (row) {
            row->Bind(&self->Pass(), &self->Texts());
            row->Init(static_cast<int>(i) + 1);
            self->rewardItemList.emplace_back(row);
        }
        copy->SetActive(true);
        co_yield nullptr;
    }
    if (!self) co_return;
    self->rowsBuilt_ = true;
    self->RefreshBuyLevelBtn();
    self->RefreshBottomBtns();
}

// The order matters: the rows renew PassLevel first, then RefreshBuyLevelBtn picks the first row
// without it. While rows are still being added the buttons are left alone, since a partial list of
// reached rows would look like a finished pass.
void UI_SeasonalBattlePass::RefreshInUI() {
    DrawProgress();
    for (auto& row : rewardItemList)
        if (row) row->Refresh();
    if (!rowsBuilt_) return;
    RefreshBuyLevelBtn();
    RefreshBottomBtns();
}

// Counts the leading thresholds at or below the score, so `exp` must rise from level to level. The
// bar covers just the step from the last reached threshold to the next: with thresholds 10 and 25
// and a score of 12 it shows levels 1 and 2, the text 2/15 and a fill of about 0.13.
void UI_SeasonalBattlePass::DrawProgress() {
    const SeasonalPassModel::Table table = Pass().Rewards();
    if (!table.exp) return;
    const std::vector<int>& exp = *table.exp;
    const int score = Pass().Score();
    const int n = static_cast<int>(exp.size());
    int i = 0;
    while (i < n && exp[static_cast<size_t>(i)] <= score) ++i;
    auto setText = [](engine::Text* text, const std::string& value) {
        if (text) text->text(value);
    };
    if (i < n) {
        const int prev = i == 0 ? 0 : exp[static_cast<size_t>(i - 1)];
        const int span = exp[static_cast<size_t>(i)] - prev;
        setText(curLevelText.get(), std::to_string(i));
        setText(nextLevelText.get(), std::to_string(i + 1));
        setText(scoreText.get(), std::to_string(score - prev) + "/" + std::to_string(span));
        if (scoreProgress)
            scoreProgress->fillAmount(span > 0 ? static_cast<float>(score - prev) / span : 1.0f);
        return;
    }
    // Every level is reached: the last step stays on show with a full bar, and the plain score
    // replaces the fraction. A table of 50 levels reads 49 and 50.
    setText(curLevelText.get(), std::to_string(n - 1));
    setText(nextLevelText.get(), std::to_string(n));
    setText(scoreText.get(), std::to_string(score));
    if (scoreProgress) scoreProgress->fillAmount(1);
}

// Moves the one buy button under the first row not reached and prices that level. With rows 1 to 3
// reached, buyLevel ends at 4; if row 4 needs 25 points and the score is 12, buyLevelAdd is 13 and
// buyLevelCost is 520, at 40 diamonds a point. With no such row the button hides.
void UI_SeasonalBattlePass::RefreshBuyLevelBtn() {
    if (!buyLevelBtn) return;
    buyLevel = 1;
    for (auto& row : rewardItemList) {
        if (!row) continue;
        if (row->PassLevel) {
            ++buyLevel;
            continue;
        }
        const HalloweenBPInfo* info = Pass().GetBPInfoByLevel(row->curLevel);
        if (!info) break;
        engine::Transform* button = buyLevelBtn->transform();
        button->SetParent(row->level_txt ? row->level_txt->transform() : row->transform(), false);
        button->localPosition({0, -50, 0});
        buyLevelBtn->gameObject()->SetActive(true);
        buyLevelAdd = info->score - Pass().Score();
        buyLevelCost = buyLevelAdd * SeasonalPassModel::diamondPerScore;
        if (button->childCount() > 0)
            if (auto* text = button->GetChild(0)->GetComponent<engine::Text>())
                text->text(std::to_string(buyLevelCost));
        return;
    }
    buyLevelBtn->gameObject()->SetActive(false);
}

// The claim button is settled at once. The upgrade button stays hidden until the pack list
// arrives, and an empty answer leaves it so.
void UI_SeasonalBattlePass::RefreshBottomBtns() {
    if (claimBtn) claimBtn->gameObject()->SetActive(Pass().HaveCanGainRewards());
    if (!upgradeBtn) return;
    upgradeBtn->gameObject()->SetActive(false);
    if (Pass().IsGold() || !Fennick::GameUtils::Instance()->CheckOpenShopping(false)) return;
    engine::Ref<UI_SeasonalBattlePass> self(this);
    Purchaser::getGiftBag([self](std::optional<std::vector<GiftBag>> bags) {
        if (self && bags) self->ShowUpgrade(*bags);
    });
}

void UI_SeasonalBattlePass::ShowUpgrade(const std::vector<GiftBag>& bags) {
    // The gold pass is sold as the shop pack of the pass's own name; without it the button hides.
    const std::string name = Texts().packName;
    auto bag = std::find_if(bags.begin(), bags.end(), [&](const GiftBag& b) { return b.bagName == name; });
    ConfigManager* configs = ConfigManager::Instance();
    const ProductConfig* product =
        configs && configs->ShoppingConfig ? configs->ShoppingConfig->getConfigByName(name) : nullptr;
    // The gold state is asked again because the pass may have been bought while the pack list was
    // on its way.
    if (bag == bags.end() || !product || !upgradeBtn || Pass().IsGold()) return;
    const std::string id = product->getId();
    if (priceText) {
        priceText->text(Purchaser::getProductPrice(id));
        SubsidyItem::AddOrRefreshComp(priceText.get(), id);
    }
    if (rechargeTip)
        if (auto* tip = rechargeTip->GetComponent<RechargeTip>()) tip->SetTip(bag->exp);
    if (additionText) additionText->text(LocalizationHelper::GetWord("ShopAddition", product->addition));
    // Each refresh comes through here; a listener left from before would make one tap call the
    // purchase twice.
    upgradeBtn->onClick().RemoveAllListeners();
    upgradeBtn->onClick().AddListener([id] { Purchaser::OnPurchaseClick(id); });
    upgradeBtn->gameObject()->SetActive(true);
}

void UI_Seasonal_BP_BuyLevel::Awake() {
    UIBase::Awake();
    // Cancel leaves the dialog before its numbers came too.
    engine::Ref<UI_Seasonal_BP_BuyLevel> self(this);
    ReplaceClick(CancelBtn.get(), [self] {
        if (self) self->CloseSelf(true);
    });
}

void UI_Seasonal_BP_BuyLevel::SetInfo(int lowLevel, int highLevel, int points, int cost) {
    if (LowLevelText) LowLevelText->text(std::to_string(lowLevel));
    if (HighLevelText) HighLevelText->text(std::to_string(highLevel));
    if (CostText) CostText->text(std::to_string(cost));
    if (TipText) TipText->text(LocalizationHelper::GetWord("征战令点数换取提示", cost, points));
    engine::Ref<UI_Seasonal_BP_BuyLevel> self(this);
    if (ConfirmBtn) {
        ConfirmBtn->interactable(true);
        ConfirmBtn->onClick().RemoveAllListeners();
        ConfirmBtn->onClick().AddListener([self, cost, points] {
            if (!self) return;
            // Off before the request goes out, so that a second tap cannot send another; BuyLevel
            // turns it on again after a failure.
            if (self->ConfirmBtn) self->ConfirmBtn->interactable(false);
            self->BuyLevel(cost, points);
        });
    }
}

void UI_Seasonal_BP_BuyLevel::BuyLevel(int cost, int points) {
    engine::Ref<UI_Seasonal_BP_BuyLevel> self(this);
    // The points come with the server's success, in the journal; this only closes or re-enables.
    Pass().BuyBattlePassScore(cost, points, Reason(), [self](bool ok) {
        // The answer may come after Cancel closed the dialog; the purchase goes on without it.
        if (!self) return;
        if (!ok) {
            if (self->ConfirmBtn) self->ConfirmBtn->interactable(true);
            return;
        }
        self->CloseSelf(true);
    });
}
