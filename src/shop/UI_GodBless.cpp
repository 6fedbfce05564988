/*
 * Fills the reward rows from values handed in by the caller and holds a claimed reward's grant
 * until the player confirms or closes. The day and last setters each keep their own claimable
 * flag; the one claim button shows while either is set, and finalGain tells the click which reward
 * to ask for. UpdateFrame sizes the frame by the rows still active, so it has to follow the row
 * setters. The grant waits in panelAction_ and is taken out of the field before it is called, so
 * it cannot run twice.
 */
#include "shop/UI_GodBless.h"

#include <utility>

#include "core/CustomExtension.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "hub/UI_Main.h"
#include "net/NetTime.h"
#include "shop/GodBlessHelper.h"
#include "shop/Purchaser.h"
#include "shop/SubsidyItem.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_RewardTips.h"

namespace {

// Adds a listener without clearing earlier ones, so a caller that binds the same button again must
// remove them first, as FillRow does.
void BlessBind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    engine::Ref<engine::Button> ref(button);
    button->onClick().AddListener([ref, action = std::move(action)] {
        if (ref) CustomExtension::ShowScaleEffect(ref.get(), action);
    });
}

}  // namespace

void UI_GodBless::Awake() {
    UIBase::Awake();
    if (rewardPanel) rewardPanel->SetActive(false);
    engine::Ref<UI_GodBless> self(this);
    BlessBind(gain_btn.get(), [self] {
        // finalGain is read at the click, not at binding, so the latest setter call decides.
        if (self) GodBlessHelper::Instance()->GainGodBlessReward(self->finalGain);
    });
    BlessBind(buy_btn.get(), [self] {
        // The id is empty until SetBuy has stored one, and clicks before that do nothing.
        if (self && !self->productId_.empty()) Purchaser::OnPurchaseClick(self->productId_);
    });
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self) self->OnClose();
        });
    if (confirm_btn)
        confirm_btn->onClick().AddListener([self] {
            if (self) self->OnConfirm();
        });
}

void UI_GodBless::Update() {
    const double now = NetTime::realtimeSinceStartup();
    // The start value of -1 lets the first frame through. After a refresh at 10.0 s, a frame at
    // 10.6 returns and one at 11.0 refreshes.
    if (lastSecond_ >= 0 && now - lastSecond_ < 1) return;
    lastSecond_ = now;
    SetBuyTimeLimit(GodBlessHelper::Instance()->getRestShowTime());
}

void UI_GodBless::FillRow(Item_EmailReward* row, const std::vector<RewardConfig>& rewards) {
    if (!row) return;
    row->Set(rewards, false);
    engine::Transform* t = row->transform();
    // Child i is paired with reward i, up to the shorter of the two: five cells and three rewards
    // bind three cells.
    for (int i = 0; i < t->childCount() && i < static_cast<int>(rewards.size()); ++i) {
        engine::Button* cell = t->GetChild(i)->gameObject()->GetComponent<engine::Button>();
        if (!cell) continue;
        // Rows are filled again on later refreshes; without this each refill would add another
        // tips pop-up per click.
        cell->onClick().RemoveAllListeners();
        engine::Ref<engine::Transform> anchor(t->GetChild(i));
        // A copy, because the click comes long after the caller's list may be gone.
        const RewardConfig config = rewards[static_cast<size_t>(i)];
        BlessBind(cell, [anchor, config] {
            UIMgr::TryAsyncOpen<UI_RewardTips>("", [anchor, config](UI_RewardTips* tips) {
                if (!anchor || !tips) return;
                // The sign follows the cell's side: x = -120 passes -1, while 0 or more passes 1.
                tips->Set(config, anchor->position().x < 0 ? -1 : 1, anchor.get(), {-50, -60}, 2.5f, nullptr);
            });
        });
    }
}

void UI_GodBless::SetBuyReward(const std::vector<RewardConfig>& rewards, bool bought) {
    if (frame) frame->gameObject()->SetActive(true);
    FillRow(buyRewards.get(), rewards);
    if (buyRow) buyRow->SetActive(!bought);
}

void UI_GodBless::SetDayReward(const std::vector<RewardConfig>& rewards, bool canGain, int day_idx) {
    const int count = GodBlessHelper::Instance()->GetDayRewardsCount();
    FillRow(dayRewards.get(), rewards);
    if (dayCount_txt) dayCount_txt->text(engine::NetFormat::Format("{0}/{1}", day_idx, count));
    if (dayRow) dayRow->SetActive(day_idx < count);
    // Only cleared when the day reward is claimable, so an unclaimable day leaves the final claim
    // selected. If both are claimable, the setter called last wins.
    if (canGain) finalGain = false;
    canGianDay = canGain;
    RefreshGainButton();
}

void UI_GodBless::SetLastReward(const std::vector<RewardConfig>& rewards, int day_idx, int last_day_idx) {
    FillRow(lastRewards.get(), rewards);
    if (lastCount_txt) lastCount_txt->text(engine::NetFormat::Format("{0}/{1}", day_idx, last_day_idx));
    if (lastRow) lastRow->SetActive(day_idx < GodBlessHelper::kFinalTaken);
    // With last_day_idx 7, day 6 is too early and day 7 qualifies. kFinalTaken needs its own test,
    // since the first comparison alone would accept it whenever it is not below last_day_idx.
    canGianLast = day_idx >= last_day_idx && day_idx != GodBlessHelper::kFinalTaken;
    if (canGianLast) finalGain = true;
    RefreshGainButton();
}

void UI_GodBless::RefreshGainButton() {
    if (gain_btn) gain_btn->gameObject()->SetActive(canGianDay || canGianLast);
}

void UI_GodBless::SetBuy(bool show, const std::string& id, const std::string& addition) {
    // Stored even when the button is hidden, so the click handler never keeps an older product.
    productId_ = id;
    if (buy_btn) buy_btn->gameObject()->SetActive(show);
    if (!show) return;
    if (price_txt) {
        price_txt->text(Purchaser::getProductPrice(id));
        SubsidyItem::AddOrRefreshComp(price_txt.get(), id);
    }
    if (addition_txt) addition_txt->text(LocalizationHelper::GetWord("ShopAddition", addition));
}

void UI_GodBless::SetBuyTimeLimit(float resetTime) {
    if (!timeLimit_txt) return;
    const bool unbought = GodBlessHelper::Instance()->GetGodBlessState() == E_GodBlessState::Unbought;
    // Zero still shows the line; a negative time hides it.
    const bool show = unbought && resetTime >= 0;
    timeLimit_txt->gameObject()->SetActive(show);
    if (show)
        timeLimit_txt->text(LocalizationHelper::GetWord("祝福购买时间限制") + ": " +
                            TimeUtils::GetTimeStr(resetTime));
}

void UI_GodBless::UpdateFrame() {
    int visible = 0;
    for (const auto& row : {buyRow, dayRow, lastRow})
        if (row && row->activeSelf()) ++visible;
    Fennick::LogMgr::LogNormal("UpdateFrame => " + std::to_string(visible));
    // With no row or all three active, the frame keeps the size it had.
    if (!frame || (visible != 1 && visible != 2)) return;
    if (frameLayout) frameLayout->spacing(visible == 2 ? 40.0f : 0.0f);
    // Two rows give a height of 770 with spacing 40, one row 470 with none; the width is kept.
    frame->sizeDelta({frame->sizeDelta().x, visible == 2 ? 770.0f : 470.0f});
    frame->anchoredPosition({frame->anchoredPosition().x, 0});
}

// Shows the reward but does not grant it: cb waits for OnConfirm or OnClose, and HasPendingGrant
// is true meanwhile.
void UI_GodBless::ShowRewardPanel(const std::vector<RewardConfig>& rewards, std::function<void()> cb) {
    // A panel still showing an earlier claim pays it before it is replaced.
    if (panelAction_) std::exchange(panelAction_, nullptr)();
    panelList_ = rewards;
    panelAction_ = std::move(cb);
    if (panelRewards) panelRewards->Set(rewards, false);
    if (rewardPanel) rewardPanel->SetActive(true);
}

// Leaves panelAction_ alone, so callers take the callback out themselves.
void UI_GodBless::HideRewardPanel() {
    if (rewardPanel) rewardPanel->SetActive(false);
}

void UI_GodBless::OnConfirm() {
    const bool allReceived = GodBlessHelper::Instance()->GetGodBlessState() == E_GodBlessState::AllRecieving;
    UI_Main* main = UI_Main::Find();
    for (size_t i = 0; i < panelList_.size(); ++i) {
        if (panelList_[i].type != GameRewardType::Diamond) continue;
        engine::Transform* list = panelRewards ? panelRewards->transform() : nullptr;
        // The icons start from the diamond's own cell, or from the screen itself when the list has
        // no such child.
        engine::Transform* start = list && static_cast<int>(i) < list->childCount()
                                       ? list->GetChild(static_cast<int>(i))
                                       : transform();
        if (main && main->diamond_txt)
            UI_RewardPanel::ShowRewardEffects(RewardObject::Diamond, start, main->diamond_txt->transform(),
                                              kDiamondFlightIcons, nullptr, 1.0f, false);
        // One flight is enough, even if the list holds several diamond rewards.
        break;
    }
    // Moved to a local so that it can still run after the screen has been closed below.
    auto action = std::exchange(panelAction_, nullptr);
    if (allReceived)
        CloseSelf();
    else
        HideRewardPanel();
    if (action) action();
}

void UI_GodBless::OnClose() {
    UI_RewardTips::Close();
    // The server booked the claim already: closing must not drop its local half.
    if (auto action = std::exchange(panelAction_, nullptr)) action();
    HideRewardPanel();
    CloseSelf();
}
