/*
 * Loads the top-up tiers, paints a row for each and carries a claim through to its rewards. A
 * claim goes from ReceiveReward, by way of OpenChoiceGiant and ChoiceOver when the tier holds a
 * card choice, to RewardPost. The members awardID, rewardConfigs and duplicatePoints_ carry it
 * between those steps. The grant itself is made by the journal handler registered at the top,
 * which works from the submitted data alone and needs no open panel; the panel only shows the
 * result and reloads.
 */
#include "shop/UI_RechargePanel.h"

#include <algorithm>

#include "cards/CardUtils.h"
#include "data/LocalizationHelper.h"
#include "economy/RewardH.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/MonoExtension.h"
#include "shop/Purchaser.h"
#include "shop/UI_ChoiceCard.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"
#include "ui/UI_RewardShow.h"

namespace {

bool IsChoice(const RewardConfig& r) {
    return r.type == GameRewardType::GodChoice || r.type == GameRewardType::SSRChoice;
}

// Submit and RegisterAction must use the same name, or the journal couldn't match a claim to its
// handler.
constexpr const char* kTierAction = "rechargeTier";

// Registered during static initialisation, so the handler is there before a panel is opened.
[[maybe_unused]] const bool kTierRegistered = ChangeJournal::RegisterAction(
    kTierAction, [](const PendingChange& change, const HttpEnvelope&, bool claimed) {
        if (!claimed) return true;
        std::vector<RewardConfig> credited;
        if (change.part.contains("credited"))
            (void)engine::json::Read(change.part["credited"], credited, "tier");
        // The duplicate's points go through Gain without the flag that the server-credited rows
        // carry below.
        if (const int extra = change.part.value("extra", 0); extra > 0)
            RewardH::Gain(RewardConfig(GameRewardType::GiantPoint, extra), UI_RechargePanel::kGetType);
        RewardH::GainMulti(credited, UI_RechargePanel::kGetType, true);
        // Pushed after both gains so that the save holds them together.
        if (AccountManager* accounts = AccountManager::Instance())
            accounts->PushSaveData(true, nullptr, UI_RechargePanel::kGetType);
        return true;
    });

}  // namespace

void UI_RechargePanel::OnView() {
    UIBase::OnView();
    GetInfo();
}

void UI_RechargePanel::GetInfo() {
    // The list and tip stay hidden until the reply. An empty reply leaves them so, and
    // rechargeInfo keeps its earlier value.
    if (tip) tip->SetActive(false);
    if (scroll) scroll->SetActive(false);
    Purchaser::DropRechargeInfo();
    engine::Ref<UI_RechargePanel> self(this);
    Purchaser::RequestRechargeInfo([self](const std::optional<RechargeInfo>& info) {
        if (!self || !info) return;
        self->rechargeInfo = info;
        self->RefreshView();
    });
}

// Tiers are read from the highest threshold down, so the next entry is the lower one and the last
// tier starts from 0. With thresholds 300 and 100 and an experience of 150, tier 0 gives (150 -
// 100) / (300 - 100) = 0.25, and tier 1 gives 1.5, clamped to 1.
float UI_RechargePanel::RateOf(const RechargeInfo& info, int index) {
    if (index < 0 || index >= static_cast<int>(info.accumulatConfigs.size())) return 0;
    const auto& tiers = info.accumulatConfigs;
    const int own = tiers[static_cast<size_t>(index)].exp;
    const int next =
        index + 1 < static_cast<int>(tiers.size()) ? tiers[static_cast<size_t>(index) + 1].exp : 0;
    // Equal thresholds would divide by zero below.
    if (own == next) return info.exp >= own ? 1.0f : 0.0f;
    const float rate = static_cast<float>(info.exp - next) / static_cast<float>(own - next);
    return std::clamp(rate, 0.0f, 1.0f);
}

void UI_RechargePanel::RefreshView() {
    if (!rechargeInfo) return;
    if (scroll) scroll->SetActive(true);
    engine::Ref<UI_RechargePanel> self(this);
    // The first child is the template for further rows, so an empty content can't be filled.
    if (content && content->childCount() > 0) {
        engine::Transform* rows = content.get();
        const int count = static_cast<int>(rechargeInfo->accumulatConfigs.size());
        while (rows->childCount() < count) engine::Instantiate(rows->GetChild(0)->gameObject(), rows);
        for (int i = 0; i < rows->childCount(); ++i) {
            engine::GameObject* row = rows->GetChild(i)->gameObject();
            // Surplus rows are hidden, not destroyed, and serve again when a later list is longer.
            row->SetActive(i < count);
            if (i >= count) continue;
            auto* item = row->GetComponent<Item_RechargeReward>();
            if (!item) continue;
            item->Set(
                rechargeInfo->accumulatConfigs[static_cast<size_t>(i)], IsReceived(i), IsCanReceive(i),
                [self](const RewardConfig& config, engine::Transform* at) {
                    if (self) self->ShowRewardTip(config, at);
                },
                [self](int id) {
                    if (self) self->ReceiveReward(id);
                },
                RateOf(*rechargeInfo, i));
        }
    }
    if (expCount) expCount->text(std::to_string(rechargeInfo->exp));
    if (hintCount)
        hintCount->text(LocalizationHelper::GetWord(
            "累计奖励", engine::NetFormat::Format("<color=red>{0}</color>", rechargeInfo->nextExp)));
}

bool UI_RechargePanel::IsReceived(int index) const {
    return rechargeInfo && index >= 0 && index < static_cast<int>(rechargeInfo->accumulatConfigs.size()) &&
           rechargeInfo->accumulatConfigs[static_cast<size_t>(index)].received;
}

bool UI_RechargePanel::IsCanReceive(int index) const {
    // Compares experience only, so it stays true for a tier already received; the row gets both
    // answers.
    return rechargeInfo && index >= 0 && index < static_cast<int>(rechargeInfo->accumulatConfigs.size()) &&
           rechargeInfo->exp >= rechargeInfo->accumulatConfigs[static_cast<size_t>(index)].exp;
}

void UI_RechargePanel::ShowRewardTip(const RewardConfig& rewardConfig, engine::Transform* tf) {
    RewardH::ShowRewardTip(this, tip.get(), rewardConfig, tf);
}

void UI_RechargePanel::ReceiveReward(int id) {
    if (!rechargeInfo) return;
    const auto& tiers = rechargeInfo->accumulatConfigs;
    auto tier =
        std::find_if(tiers.begin(), tiers.end(), [id](const RechargeItemInfo& t) { return t.id == id; });
    // The threshold is tested again here, and an id that is no longer in the list ends the claim
    // silently.
    if (tier == tiers.end() || rechargeInfo->exp < tier->exp) return;
    rewardConfigs = tier->GetConfig();
    awardID = id;
    // Clears what an earlier choice left behind if its claim was not posted.
    duplicatePoints_ = 0;
    auto choice = std::find_if(rewardConfigs.begin(), rewardConfigs.end(), IsChoice);
    // With a choice in the tier nothing is posted yet; ChoiceOver posts once the card is picked.
    if (choice != rewardConfigs.end()) {
        OpenChoiceGiant(choice->type == GameRewardType::GodChoice);
        return;
    }
    RewardPost();
}

void UI_RechargePanel::OpenChoiceGiant(bool isGod) {
    std::vector<GodCard> cards = UI_ChoiceCard::ChoiceCards(isGod);
    engine::Ref<UI_RechargePanel> self(this);
    UIMgr::TryAsyncOpen<UI_ChoiceCard>("", [self, cards](UI_ChoiceCard* screen) {
        // Nothing has been sent at this point, so a screen that fails to open leaves the tier
        // unclaimed.
        if (!screen) return;
        screen->SetCards(cards, [self](const std::string& id) {
            if (self) self->ChoiceOver(id);
        });
    });
}

// Puts the picked card in place of the choice row. If an owned giant worth 30 points is picked in
// a tier that also gives 20, the card row goes, the points row shows 50 and duplicatePoints_ keeps
// the 30 for RewardPost.
void UI_RechargePanel::ChoiceOver(const std::string& cardid) {
    auto choice = std::find_if(rewardConfigs.begin(), rewardConfigs.end(), IsChoice);
    if (choice == rewardConfigs.end()) return;
    // Read before the row is overwritten, since the new row no longer has the choice type.
    const bool god = choice->type == GameRewardType::GodChoice;
    *choice = RewardConfig(god ? GameRewardType::God : GameRewardType::Giant, 1, cardid);
    CardUtils* cards = CardUtils::Instance();
    if (!god && cards->OwnGiant(cardid)) {
        rewardConfigs.erase(choice);
        duplicatePoints_ = cards->GetTransGiantPoint(cardid);
        // The search comes after the erase, which invalidates iterators from the erased row on.
        auto points = std::find_if(rewardConfigs.begin(), rewardConfigs.end(), [](const RewardConfig& r) {
            return r.type == GameRewardType::GiantPoint;
        });
        if (points != rewardConfigs.end())
            points->amount += duplicatePoints_;
        else
            rewardConfigs.emplace_back(GameRewardType::GiantPoint, duplicatePoints_);
    }
    RewardPost();
}

void UI_RechargePanel::RewardPost() {
    // Taken before the claim is sent, because the later reload replaces rechargeInfo. With three
    // tiers received, this claim is the one that restarts them.
    const bool resets = rechargeInfo && rechargeInfo->SuccessCount() == kTiersBeforeReset;
    const std::vector<RewardConfig> shown = rewardConfigs;
    // The server credits the tier's own rows: those go flagged; a chosen owned giant's duplicate
    // value is a gain the server never heard of, so it is booked on its own. Both are the
    // device's part of the claim, applied by the journal when the claim succeeds.
    std::vector<RewardConfig> credited = shown;
    const int extra = duplicatePoints_;
    if (extra > 0) {
        auto points = std::find_if(credited.begin(), credited.end(), [](const RewardConfig& c) {
            return c.type == GameRewardType::GiantPoint;
        });
        if (points != credited.end()) {
            // Undoes the merge made for display: 50 shown less 30 extra leaves 20 credited. A row
            // made of the duplicate alone falls to 0 and is removed.
            points->amount -= extra;
            if (points->amount <= 0) credited.erase(points);
        }
    }
    duplicatePoints_ = 0;
    engine::Ref<UI_RechargePanel> self(this);
    ChangeJournal::Instance()->Submit(
        ApiService::PostRechargeReward, {{"awardId", awardID}}, kTierAction,
        {{"credited", engine::json::Write(credited)}, {"extra", extra}},
        [self, shown, resets](bool made, const HttpEnvelope&) {
            // A claim that was not made shows nothing and leaves the page as it is.
            if (!self || !made) return;
            UIMgr::TryAsyncOpen<UI_RewardShow>("", [self, shown, resets](UI_RewardShow* show) {
                if (!show) return;
                show->Set(shown, UISystemType::BattlePass, [self, resets] {
                    if (!self) return;
                    // The page reloads when the reward screen reports back, or after the reset
                    // notice if this claim restarted the tiers.
                    if (!resets) {
                        self->GetInfo();
                        return;
                    }
                    UI_Message::Show(LocalizationHelper::GetWord("累计奖励重置提示"), [self](bool) {
                        if (self) self->GetInfo();
                    });
                });
            });
        });
}
